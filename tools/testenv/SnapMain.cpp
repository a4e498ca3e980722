// SNAP.EXE out.png [caption]: a PNG of the whole desktop, or of the top-level
// window with this caption (waiting up to 10 s for it to appear). A path
// that starts with '/' is a Unix one. Exit code 0 when the file is written.
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

using namespace testing_support;

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: SNAP out.png [window caption]\n");
        return 2;
    }
    std::wstring out = argv[1];
    if (!out.empty() && out[0] == L'/') out = windowsPath(toUtf8(out));

    Image image;
    if (argc == 3) {
        HWND window = WindowDriver::waitForWindow(0, argv[2], milliseconds(10000));
        if (!window) {
            std::fprintf(stderr, "SNAP: no window \"%s\"\n", toUtf8(argv[2]).c_str());
            return 1;
        }
        image = Screenshot::ofWindowWhenSettled(window);
    } else {
        image = Screenshot::ofDesktopWhenSettled();
    }
    if (image.empty() || !Screenshot::save(image, out)) {
        std::fprintf(stderr, "SNAP: cannot write %s\n", toUtf8(out).c_str());
        return 1;
    }
    std::printf("%s: %dx%d\n", toUtf8(out).c_str(), image.width, image.height);
    return 0;
}
