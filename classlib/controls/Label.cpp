/*
 * Draws a caption over a filled background and can size itself to the text. Each change of
 * caption, font, wrapping or AutoSize made through the methods ends in adjustSize, while layout
 * values are only stored until loaded() measures them. Measuring and painting use the same
 * wrapping flags, so the lines break alike.
 */
#include "classlib/controls/Label.h"

#include "classlib/framework/Layout.h"

namespace cl {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    registerControlClass(L"TLabel", nullptr, CS_DBLCLKS);
}

TControl::WindowSpec TLabel::windowSpec() const { return {L"TLabel", 0, 0}; }

void TLabel::setCaption(const ShortString& caption)
{
    TControl::setCaption(caption);
    adjustSize();
}

void TLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    adjustSize();
}

void TLabel::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    adjustSize();
}

void TLabel::fontChanged()
{
    TControl::fontChanged();
    adjustSize();
}

void TLabel::adjustSize()
{
    if (!autoSize_) return;
    // The screen's device context serves for measuring, so the label needs no window yet.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Font.Handle());
    std::wstring text = Caption().toWide();
    if (text.empty()) text = L" ";  // an empty label keeps the height of a line
    // With DT_CALCRECT nothing is drawn: the text is broken at the given width and the height
    // grows, or without wrapping the width grows from 0.
    RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_LEFT | DT_TOP | (wordWrap_ ? DT_WORDBREAK : 0));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    int width = wordWrap_ ? Width() : static_cast<int>(r.right);
    // The blank that stood in for an empty caption gave the height; its width must not count.
    if (Caption().empty() && !wordWrap_) width = 0;
    setBounds(Left(), Top(), width, static_cast<int>(r.bottom));
    invalidate();
}

void TLabel::paint(HDC dc, const RECT& client)
{
    FillRect(dc, &client, brushFor(effectiveColor()));
    RECT r = client;
    drawText(dc, Caption().toWide(), r, DT_LEFT | DT_TOP | (wordWrap_ ? DT_WORDBREAK : 0));
}

bool TLabel::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "AutoSize") {
        autoSize_ = value.asBoolean();
    } else if (name == "WordWrap") {
        wordWrap_ = value.asBoolean();
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
