/*
 * Measures, in pixels, how wide GDI would draw a line of text on the screen in a given font.
 */
#include "tests/support/TextWidth.h"

#include <windows.h>

namespace testing_support {

int textWidth(const std::wstring& text, const std::wstring& face, int characterHeight, bool bold)
{
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height would include.
    HFONT font = CreateFontW(-characterHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // A font must not be deleted while a device context still has it selected.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return size.cx;
}

}  // namespace testing_support
