/*
 * Copies parts of the screen into Images through GDI. Both kinds of picture, desktop and window,
 * reduce to a rectangle in virtual screen coordinates that capture copies. The variants that wait
 * hand settled a function that takes a fresh picture, and it repeats this until the picture stops
 * changing or the time runs out.
 */
#include "tests/support/Screenshot.h"

#include "tests/support/PngWriter.h"

#include <chrono>
#include <functional>

namespace testing_support {

namespace {

Image capture(const RECT& area)
{
    Image image;
    const int width = area.right - area.left, height = area.bottom - area.top;
    // An empty area gives an empty Image; windowArea relies on this for a window that is gone or
    // wholly off the screen.
    if (width <= 0 || height <= 0) return image;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT)) {
            // GDI may queue drawing calls, so the copy has to be flushed before the bits are read
            // directly.
            GdiFlush();
            const auto* p = static_cast<const std::uint32_t*>(bits);
            image.width = width;
            image.height = height;
            // At 32 bits per pixel the rows have no padding, so the whole picture is one block.
            image.pixels.assign(p, p + static_cast<size_t>(width) * height);
            // The top byte carries no colour and may hold anything; cleared, it cannot make equal
            // pictures differ.
            for (auto& px : image.pixels) px &= 0x00FFFFFFu;
        }
        SelectObject(memory, old);
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

RECT desktopArea()
{
    // The origin can be negative: with a left edge of -1920 and a width of 3840, the area runs
    // from -1920 to 1920.
    return RECT{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The window's rectangle, cut to the screen.
RECT windowArea(HWND window)
{
    RECT r{}, shown{};
    RECT desktop = desktopArea();
    if (!GetWindowRect(window, &r) || !IntersectRect(&shown, &r, &desktop)) return RECT{};
    return shown;
}

// Settled: the same picture for a tenth of a second, which covers Wine's
// delay in putting what a program drew on the screen.
Image settled(const std::function<Image()>& take, milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    Image last = take();
    auto sameSince = Clock::now();
    waitFor(
        [&] {
            Image current = take();
            if (current.width != last.width || current.height != last.height || current.pixels != last.pixels) {
                // Each change restarts the 100 ms and becomes the new reference. If the picture
                // last changes at 40 ms, the first equal one taken at 140 ms or later ends the
                // wait; if time runs out, last holds the newest state seen.
                last = std::move(current);
                sameSince = Clock::now();
                return false;
            }
            return Clock::now() - sameSince >= milliseconds(100);
        },
        timeout);
    return last;
}

}  // namespace

Image Screenshot::ofDesktop() { return capture(desktopArea()); }

Image Screenshot::ofWindow(HWND window) { return capture(windowArea(window)); }

Image Screenshot::ofWindowWhenSettled(HWND window, milliseconds timeout)
{
    // The window's rectangle is read anew for each picture, so a window that is still being
    // resized does not count as settled.
    return settled([window] { return ofWindow(window); }, timeout);
}

Image Screenshot::ofDesktopWhenSettled(milliseconds timeout)
{
    return settled([] { return ofDesktop(); }, timeout);
}

bool Screenshot::save(const Image& image, const std::wstring& pngPath) { return writePng(image, pngPath); }

}  // namespace testing_support
