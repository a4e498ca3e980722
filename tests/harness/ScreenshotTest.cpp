// Screenshots and the PNG files made of them. The files are checked by an
// independent decoder (Python's zlib on the host), which verifies the chunk
// CRCs, the deflate stream and its Adler-32, and gives back the pixels.
#include "tests/harness/TestWindow.h"
#include "tests/support/HostShell.h"
#include "tests/support/PngWriter.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using namespace testing_support;

namespace {

// Reads the PNG named by the first argument and writes its bare RGB rows to the second. It accepts
// only 8-bit RGB without interlace and with filter 0 on each row, so a writer that starts to use
// filters needs a change here too. A row takes 1 + 3 * w bytes, the filter byte and the pixels:
// 202 for a width of 67.
const char kDecoder[] = R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'signature'
pos, idat, header, kinds = 8, b'', None, []
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    crc, = struct.unpack('>I', data[pos + 8 + n:pos + 12 + n])
    assert zlib.crc32(kind + body) == crc, 'CRC of ' + kind.decode()
    kinds.append(kind.decode())
    if kind == b'IHDR': header = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    pos += 12 + n
assert kinds[0] == 'IHDR' and kinds[-1] == 'IEND', kinds
w, h, depth, colour, _, _, interlace = header
assert (depth, colour, interlace) == (8, 2, 0), header
raw = zlib.decompress(idat)
stride = 1 + 3 * w
assert len(raw) == h * stride, 'size of the image data'
rows = []
for y in range(h):
    assert raw[y * stride] == 0, 'filter of row %d' % y
    rows.append(raw[y * stride + 1:(y + 1) * stride])
open(sys.argv[2], 'wb').write(b''.join(rows))
print(w, h)
)";

std::string readAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A pixel is 0xRRGGBB and the casts keep the low byte: 0x123456 becomes 12 34 56, the order of the
// decoder's rows.
std::string rgbBytes(const Image& image)
{
    std::string out;
    for (std::uint32_t p : image.pixels) {
        out += static_cast<char>(p >> 16);
        out += static_cast<char>(p >> 8);
        out += static_cast<char>(p);
    }
    return out;
}

// Decodes folder\<png> with the host's decoder and compares its pixels.
::testing::AssertionResult decodesTo(const Image& expected, const std::string& png, const TemporaryFolder& folder)
{
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // the disk before the host runs it.
    std::ofstream(folder.file(L"decode.py").c_str(), std::ios::binary) << kDecoder;
    HostCommandResult r = HostShell::run("cd " + HostShell::quote(folder.unixPath()) +
                                         " && python3 decode.py " + HostShell::quote(png) +
                                         " pixels.rgb");
    if (!r.succeeded()) return ::testing::AssertionFailure() << "decoder: " << r.output;
    std::string size = std::to_string(expected.width) + " " + std::to_string(expected.height) + "\n";
    // The rows are joined without a mark between them, so the bytes alone couldn't tell 2 by 3
    // from 3 by 2; the size is compared first.
    if (r.output != size) return ::testing::AssertionFailure() << "size " << r.output << " instead of " << size;
    if (readAll(folder.file(L"pixels.rgb")) != rgbBytes(expected))
        return ::testing::AssertionFailure() << "the pixels differ";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PngWriter, KnownChecksums)
{
    const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // These sums are known from outside this code, so a mistake shared by writer and test can't
    // hide here.
    EXPECT_EQ(crc32(text, 9), 0xCBF43926u);
    const std::uint8_t wiki[] = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};
    EXPECT_EQ(adler32(wiki, 9), 0x11E60398u);
}

TEST(PngWriter, ImagesSurviveAnIndependentDecoder)
{
    // Flat areas (long matches), noise (literals), repeats far apart (long
    // distances), and sizes of one pixel and of odd widths.
    std::mt19937 random(7);
    auto make = [](int w, int h, auto pixel) {
        Image image{w, h, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.pixels.push_back(pixel(x, y) & 0xFFFFFFu);
        return image;
    };
    std::vector<std::uint32_t> tile;
    // The tile is 97 pixels wide and 13 high. Its rows are taken in the order y * 7 % 13, which
    // returns to the same row after 13 lines, so the start of a line last occurred 13 * 2401 =
    // 31213 bytes back, just inside deflate's window of 32768.
    for (int i = 0; i < 97 * 13; ++i) tile.push_back(random());
    struct Case {
        const char* what;
        Image image;
    };
    Case cases[] = {
        {"one pixel", make(1, 1, [](int, int) { return 0x123456u; })},
        {"flat", make(300, 200, [](int, int) { return 0xC0C0C0u; })},
        {"noise", make(67, 45, [&](int, int) { return static_cast<std::uint32_t>(random()); })},
        {"stripes", make(257, 130, [](int x, int y) { return ((x / 3 + y) % 5) * 0x335577u; })},
        {"tiles far apart", make(800, 60, [&](int x, int y) { return tile[(x % 97) + 97 * ((y * 7) % 13)]; })},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writePng(c.image, folder.file(L"image.png")));
        EXPECT_TRUE(decodesTo(c.image, "image.png", folder));
    }
}

TEST(Screenshot, DesktopIsTheVirtualDesktop)
{
    Image desktop = Screenshot::ofDesktop();
    EXPECT_EQ(desktop.width, 800);
    EXPECT_EQ(desktop.height, 600);
}

TEST(Screenshot, WindowPictureShowsWhatItDrew)
{
    TestWindow window(240, 120, RGB(255, 0, 0), RGB(0, 0, 255));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(window.handle()); }));
    Image shot = Screenshot::ofWindowWhenSettled(window.handle());

    RECT frame = WindowDriver::screenRect(window.handle());
    ASSERT_EQ(shot.width, frame.right - frame.left);
    ASSERT_EQ(shot.height, frame.bottom - frame.top);
    POINT client{0, 0};
    ClientToScreen(window.handle(), &client);
    // The picture includes the frame, so the client area's offset is added to each point probed.
    // The colours meet at x = 120; 60 and 180 are the middles of the halves.
    const int x0 = client.x - frame.left, y0 = client.y - frame.top;
    // RGB(255, 0, 0) is 0x0000FF as a COLORREF; the picture holds red in the highest of the three
    // bytes instead.
    EXPECT_EQ(shot.at(x0 + 60, y0 + 60), 0xFF0000u);
    EXPECT_EQ(shot.at(x0 + 180, y0 + 60), 0x0000FFu);
    EXPECT_EQ(shot.at(x0 + 1, y0 + 1), 0xFF0000u);
    EXPECT_EQ(shot.at(x0 + 238, y0 + 118), 0x0000FFu);

    TemporaryFolder folder;
    const std::wstring png = folder.file(L"window.png");
    ASSERT_TRUE(Screenshot::save(shot, png));
    const std::string bytes = readAll(png);
    // 8 bytes of signature and 25 of IHDR chunk: length 4, kind 4, body 13, CRC 4. The kind stands
    // at 8 + 4 = 12.
    ASSERT_GE(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_TRUE(decodesTo(shot, "window.png", folder));
    // Keep one for a person to look at.
    Screenshot::save(shot, windowsPath(unixBuildDir() + "/testenv-logs/harness-window.png"));
}
