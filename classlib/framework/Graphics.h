// Colours, fonts and pictures as the forms use them.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace cl {

// Colour values: RGB as 0x00BBGGRR, or a system colour as 0x80000000 + its index.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0x80000000u | COLOR_BTNFACE);
constexpr TColor clWindowText = static_cast<TColor>(0x80000000u | COLOR_WINDOWTEXT);
constexpr TColor clWindow = static_cast<TColor>(0x80000000u | COLOR_WINDOW);

COLORREF colorToRGB(TColor color);
// A solid brush for the colour, kept for the life of the program.
HBRUSH brushFor(TColor color);

// A font by name and character height in pixels. The owner control is told
// of every change so that it can redraw.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const ShortString& Name() const { return name_; }
    int Height() const { return height_; }
    TColor Color() const { return color_; }
    bool Bold() const { return bold_; }

    void setName(const ShortString& name);
    void setHeight(int pixels);
    void setColor(TColor color);
    void setBold(bool bold);
    void Assign(const TFont& other);

    // The GDI font, shared between all fonts of the same name, height and weight.
    HFONT Handle() const;

    std::function<void()> onChange;

private:
    void changed();
    ShortString name_{"System"};
    int height_ = 13;
    TColor color_ = clWindowText;
    bool bold_ = false;
};

// A bitmap picture. Copies share the bitmap, as assigning one image's picture
// to another does.
class TPicture {
public:
    TPicture() = default;
    // Loads the BITMAP resource of that name from the program file; an unknown
    // name raises cl::Exception.
    static TPicture fromResource(const ShortString& name);

    bool Empty() const { return !bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const ShortString& Name() const { return name_; }
    HBITMAP Handle() const { return bitmap_ ? bitmap_.get() : nullptr; }
    // The colour of the bottom-left pixel, which glyphs treat as transparent.
    COLORREF cornerColor() const;

    // Draws the picture unscaled with its top-left corner at x, y.
    void draw(HDC dc, int x, int y) const;
    // Draws it leaving out the pixels of the given colour.
    void drawTransparent(HDC dc, int x, int y, COLORREF transparent) const;

private:
    struct BitmapDeleter {
        void operator()(HBITMAP b) const { DeleteObject(b); }
    };
    std::shared_ptr<std::remove_pointer_t<HBITMAP>> bitmap_;
    int width_ = 0;
    int height_ = 0;
    ShortString name_;
};

}  // namespace cl
