// Pictures of the screen as a user sees it: the whole (virtual) desktop, or
// the part of it that a window covers, frame included.
#pragma once

#include "tests/support/ScreenImage.h"
#include "tests/support/Waiting.h"

#include <windows.h>

#include <string>

namespace testing_support {

class Screenshot {
public:
    static Image ofDesktop();
    static Image ofWindow(HWND window);

    // Programs draw into their window and Wine shows it on the screen a
    // little later: takes pictures until one stays the same for a tenth of
    // a second, or the time is up (then the last one).
    static Image ofWindowWhenSettled(HWND window, milliseconds timeout = milliseconds(3000));
    static Image ofDesktopWhenSettled(milliseconds timeout = milliseconds(3000));

    static bool save(const Image& image, const std::wstring& pngPath);
};

}  // namespace testing_support
