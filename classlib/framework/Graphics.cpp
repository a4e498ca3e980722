/*
 * Turns colour values, font settings and bitmap resources into GDI objects and draws pictures with
 * them. Brushes and fonts come from caches that never release an entry, so callers borrow the
 * handles and must not delete them. A bitmap belongs to its pictures instead and is deleted with
 * the last copy. Each font setter stores its value and then fires onChange through changed().
 */
#include "classlib/framework/Graphics.h"

#include "classlib/runtime/Exceptions.h"

#include <map>
#include <tuple>

namespace cl {

COLORREF colorToRGB(TColor color)
{
    // Unsigned, so that the top bit can be tested: clBtnFace has it set and its low byte goes to
    // GetSysColor, while clNavy, 0x800000, passes through.
    auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
    return static_cast<COLORREF>(value & 0xFFFFFF);
}

HBRUSH brushFor(TColor color)
{
    static std::map<COLORREF, HBRUSH> brushes;
    // Keyed by the resolved RGB, so a system colour that changes later gets a brush of its own.
    COLORREF rgb = colorToRGB(color);
    auto it = brushes.find(rgb);
    if (it != brushes.end()) return it->second;
    HBRUSH brush = CreateSolidBrush(rgb);
    brushes.emplace(rgb, brush);
    return brush;
}

void TFont::setName(const ShortString& name)
{
    name_ = name;
    changed();
}

void TFont::setHeight(int pixels)
{
    height_ = pixels;
    changed();
}

void TFont::setColor(TColor color)
{
    color_ = color;
    changed();
}

void TFont::setBold(bool bold)
{
    bold_ = bold;
    changed();
}

void TFont::Assign(const TFont& other)
{
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    bold_ = other.bold_;
    changed();
}

void TFont::changed()
{
    if (onChange) onChange();
}

HFONT TFont::Handle() const
{
    using Key = std::tuple<std::wstring, int, bool>;
    static std::map<Key, HFONT> fonts;
    // Colour is left out of the key, since a GDI font carries none.
    Key key{name_.toWide(), height_, bold_};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;

    LOGFONTW lf{};
    lf.lfHeight = -height_;  // a negative height asks for the character height
    lf.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // At most 31 characters are copied; the zeroed structure supplies the terminator.
    std::wstring face = std::get<0>(key).substr(0, LF_FACESIZE - 1);
    face.copy(lf.lfFaceName, face.size());
    HFONT font = CreateFontIndirectW(&lf);
    fonts.emplace(key, font);
    return font;
}

TPicture TPicture::fromResource(const ShortString& name)
{
    std::wstring wide = name.toWide();
    auto bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), wide.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) throw Exception(L"ピクチャ " + wide + L" がリソースにありません");
    TPicture picture;
    picture.bitmap_.reset(bitmap, BitmapDeleter());
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    picture.width_ = info.bmWidth;
    picture.height_ = info.bmHeight;
    picture.name_ = name;
    return picture;
}

COLORREF TPicture::cornerColor() const
{
    if (Empty()) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, Handle());
    // Rows count from the top here, so height_ - 1 is the bottom one.
    COLORREF color = GetPixel(dc, 0, height_ - 1);
    SelectObject(dc, old);
    DeleteDC(dc);
    return color;
}

void TPicture::draw(HDC dc, int x, int y) const
{
    if (Empty()) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, Handle());
    BitBlt(dc, x, y, width_, height_, source, 0, 0, SRCCOPY);
    // The bitmap is deselected before the DC goes, as it can be selected into only one DC at a
    // time.
    SelectObject(source, old);
    DeleteDC(source);
}

void TPicture::drawTransparent(HDC dc, int x, int y, COLORREF transparent) const
{
    if (Empty()) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, Handle());
    // gdi32's own: msimg32, which also has it, is no system library of fixed place.
    GdiTransparentBlt(dc, x, y, width_, height_, source, 0, 0, width_, height_, transparent);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace cl
