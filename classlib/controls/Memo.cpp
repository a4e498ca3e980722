/*
 * Keeps a memo's text as a list of lines, wraps and paints them itself, and mirrors them into the
 * window text. Line edits go through linesChanged, which does nothing until a window exists, so
 * lines added or loaded earlier reach the window at WM_CREATE. Painting reads the list directly
 * and not the window text.
 */
#include "classlib/controls/Memo.h"

#include "classlib/framework/Layout.h"

namespace cl {

TMemo::TMemo(TComponent* owner) : TControl(owner)
{
    setTabStop(true);
    setColor(clWindow);
    registerControlClass(L"TMemo", nullptr, 0);
}

TControl::WindowSpec TMemo::windowSpec() const
{
    return {L"TMemo", 0, static_cast<DWORD>(borderStyle_ == bsSingle ? WS_EX_CLIENTEDGE : 0)};
}

void TMemo::AddLine(const ShortString& line)
{
    lines_.push_back(line);
    linesChanged();
}

void TMemo::ClearLines()
{
    lines_.clear();
    linesChanged();
}

void TMemo::linesChanged()
{
    if (!hwnd_) return;
    std::wstring text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += L"\r\n";
        text += lines_[i].toWide();
    }
    SetWindowTextW(hwnd_, text.c_str());
    invalidate();
}

// WM_CREATE can already call linesChanged because TControl::windowProc stores hwnd_ at
// WM_NCCREATE, which comes first. Returning false lets the base procedure see the message too.
bool TMemo::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    switch (msg) {
    case WM_CREATE:
        linesChanged();
        return false;
    case WM_ERASEBKGND:
        result = 1;  // paint() draws everything there is
        return true;
    default:
        return TControl::handleMessage(msg, wp, lp, result);
    }
}

void TMemo::paint(HDC dc, const RECT& client)
{
    FillRect(dc, &client, brushFor(effectiveColor()));
    HGDIOBJ old = SelectObject(dc, Font.Handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The font was selected only to read its metrics; drawText selects it again for itself.
    SelectObject(dc, old);
    const UINT flags = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
    int y = 0;
    for (const ShortString& line : lines_) {
        if (y >= client.bottom) break;
        std::wstring text = line.toWide();
        int height = metrics.tmHeight;  // an empty line is one line high
        if (!text.empty()) {
            // DT_CALCRECT draws nothing and rewrites the rectangle to fit the wrapped text, so
            // drawing gets a fresh one. With 16-pixel rows, a line that wraps into three moves y
            // down by 48.
            RECT measure{client.left + 1, y, client.right - 1, client.bottom};
            drawText(dc, text, measure, flags | DT_CALCRECT);
            height = measure.bottom - measure.top;
            RECT r{client.left + 1, y, client.right - 1, client.bottom};
            drawText(dc, text, r, flags);
        }
        y += height;
    }
}

bool TMemo::setLayoutProperty(const std::string& name, const LayoutValue& value,
                              LayoutContext& context)
{
    if (name == "Lines") {
        lines_ = value.asTextList();
    } else if (name == "BorderStyle") {
        const std::string& style = value.asIdentifier();
        if (style == "bsNone") borderStyle_ = bsNone;
        else if (style == "bsSingle") borderStyle_ = bsSingle;
        else value.fail("unknown memo border " + style);
    } else if (name == "WordWrap") {
        if (!value.asBoolean()) value.fail("memos always wrap their lines");
    } else if (name == "ScrollBars") {
        if (value.asIdentifier() != "ssNone") value.fail("memos have no scroll bars");
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
