// The disk routines of the utility that need no floppy: the free-space rule,
// paths, the file copy between folders of the build tree, the fields of a
// comma list and the timer test.
#include "flopkit/DiskTools.h"
#include "flopkit/Main.h"
#include "tests/support/flopkit/FlopkitTexts.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileStream.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using cl::ShortString;
using flopkit_tests::currentErrorMode;

namespace {

// Runs functions posted to it when the thread's pending messages run.
class MessagePoint {
public:
    // A window class can be registered once per process. When a second test builds a MessagePoint
    // the registration fails, and that result is ignored because the window can still be made from
    // the class that is already there.
    MessagePoint()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"DiskToolsMessagePoint";
        RegisterClassW(&wc);
        // A message-only window is never shown, yet messages posted to it go through the thread's
        // ordinary message loop. The posted work therefore runs only if the routine under test
        // handles pending messages.
        window_ = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        // The messages sent during creation come before this line, so proc must cope with a null
        // pointer. The window keeps the address of this object, which must not be copied or moved
        // while the window lives.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // The destructor body runs before the members are destroyed, so proc can still be called while
    // the window goes and finds work_ intact.
    ~MessagePoint() { DestroyWindow(window_); }

    void post(std::function<void()> work)
    {
        // The function is stored first and the message carries its index, not its address, so a
        // growing vector does not upset messages still waiting. The first post sends 0, the second
        // 1. Entries are never removed, which keeps the indexes valid.
        work_.push_back(std::move(work));
        PostMessageW(window_, WM_APP, work_.size() - 1, 0);
    }
    int ran() const { return ran_; }

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        auto* self = reinterpret_cast<MessagePoint*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (msg == WM_APP && self) {
            // Counted before the work is called, so ran() includes a function that throws or is
            // still running.
            ++self->ran_;
            self->work_.at(wp)();
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    HWND window_ = nullptr;
    std::vector<std::function<void()>> work_;
    int ran_ = 0;
};

// The structure starts as zeros, so a file that cannot be looked up gives a zero time, which never
// equals sourceDate().
FILETIME lastWriteOf(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// Compares both halves, that is, to the full 100-nanosecond step of a FILETIME. A date that was
// rounded on the way does not pass.
bool sameTime(const FILETIME& a, const FILETIME& b)
{
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

class CopyFileKeepDateTest : public ::testing::Test {
protected:
    // CopyFileKeepDate copies nothing while this global flag is false, so each test of the fixture
    // starts with it on.
    void SetUp() override { ContinueCopy = true; }
    void TearDown() override
    {
        // The flag and the error mode both belong to the whole process and would carry over into
        // later tests.
        ContinueCopy = false;
        SetErrorMode(0);
    }

    std::wstring file(const wchar_t* name) const { return folder.file(name); }
    ShortString path(const wchar_t* name) const { return ShortString::fromWide(file(name)); }
    void write(const wchar_t* name, const std::string& data, const FILETIME* date = nullptr) const
    {
        // The unnamed stream closes at the end of this statement. The file has to be closed before
        // it is opened again below with no sharing, and the date must come after the last write,
        // which would otherwise replace it.
        std::ofstream(std::filesystem::path(file(name)), std::ios::binary) << data;
        if (!date) return;
        HANDLE h = CreateFileW(file(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetFileTime(h, nullptr, nullptr, date);
        CloseHandle(h);
    }
    std::string read(const wchar_t* name) const
    {
        // A missing file reads as an empty string, just like an empty one. Where that difference
        // matters, a test also needs exists() or the file's date.
        std::ifstream in(std::filesystem::path(file(name)), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const wchar_t* name) const { return GetFileAttributesW(file(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    testing_support::TemporaryFolder folder;
};

FILETIME sourceDate()
{
    // The third field is the day of the week, which the conversion ignores, so this is 22 April
    // 1998, 13:30:01. DOS file times count in steps of two seconds, so a copy dated by way of one
    // would not match this time.
    SYSTEMTIME when{1998, 4, 0, 22, 13, 30, 1, 0};  // an odd second
    FILETIME stamp{};
    SystemTimeToFileTime(&when, &stamp);
    return stamp;
}

}  // namespace

TEST(FreeSpaceRule, EveryBoundOfTheThreeRules)
{
    // The cases show that the 720 KB and 1.2 MB rules leave out both of their bounds, while the
    // 1.44 MB rule includes its lower one: 730000 and 1210000 are refused, 1450000 is accepted.
    // The machine kind matters only when fdSizeFree is true.
    struct Case {
        std::int32_t free;
        bool fdSizeFree, is144Machine, accepted;
    };
    const Case cases[] = {
        // 720 KB rule, whatever the machine.
        {730000, false, true, false}, {730001, false, true, true}, {739999, false, true, true},
        {740000, false, true, false}, {730001, false, false, true}, {740000, false, false, false},
        {1474560, false, true, false},
        // 1.2 MB rule.
        {1210000, true, false, false}, {1210001, true, false, true}, {1259999, true, false, true},
        {1260000, true, false, false}, {1474560, true, false, false},
        // 1.44 MB rule: no upper bound.
        {1449999, true, true, false}, {1450000, true, true, true}, {1474560, true, true, true},
        {2147483647, true, true, true},
        // A failed read under every rule.
        {-1, false, false, false}, {-1, false, true, false}, {-1, true, false, false}, {-1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free << (c.fdSizeFree ? " free" : " 720") << " rule, "
                                        << (c.is144Machine ? "1.44" : "1.2") << " machine");
        EXPECT_EQ(FreeSpaceAccepted(c.free, c.fdSizeFree, c.is144Machine), c.accepted);
    }
}

TEST(AddBackslash, AppendsOneUnlessThePathEndsInOne)
{
    // A ShortString holds at most 255 bytes. With 254 there is room for the backslash; with 255
    // there is none, and the path comes back unchanged instead of losing its last character.
    const std::string long254(254, 'x');
    const std::string long255(255, 'x');
    struct Case {
        ShortString path;
        std::string result;
    };
    const Case cases[] = {
        {ShortString(""), "\\"},
        {ShortString("A:"), "A:\\"},
        {ShortString("A:\\"), "A:\\"},
        {ShortString("Z:\\CD\\DISK1"), "Z:\\CD\\DISK1\\"},
        {ShortString(long254), long254 + "\\"},
        {ShortString(long255), long255},
        // 表 ends in the byte 0x5C, which is not a backslash there.
        {ShortString("D:\\\x95\x5C", cl::CodePage::Japanese), "D:\\\x95\x5C\\"},
        {ShortString("D:\\\x95\x5C\\", cl::CodePage::Japanese), "D:\\\x95\x5C\\"},
        {ShortString("C:\\\x95\x5C", cl::CodePage::Western), "C:\\\x95\x5C"},
    };
    // The last two kinds of case share the bytes 0x95 0x5C and differ only in code page. In
    // Japanese they are one character, so a backslash is added; in the Western page the second
    // byte is a real backslash, so nothing is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.bytes());
        EXPECT_EQ(AddBackslash(c.path).bytes(), c.result);
    }
}

TEST(FloppyTests, ADriveLetterOutsideAToZIsNeverAskedFor)
{
    // No drive chosen gives character 0; an empty root would mean the current drive.
    for (char letter : {'\0', '@', '[', 'a', 'z', '\xC1'}) {
        // The step through unsigned char keeps a letter above 127 from printing as a negative
        // number: '\xC1' shows as 193.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(letter)));
        // A mode other than the default, so that a routine which changes it and does not put it
        // back shows up in the last check of the loop.
        SetErrorMode(SEM_NOGPFAULTERRORBOX);
        EXPECT_FALSE(IsDiskReady(letter));
        EXPECT_FALSE(IsDiskWritable(letter));
        // The same -1 that FreeSpaceAccepted refuses under every rule, so a failed read cannot
        // pass for an empty disk.
        EXPECT_EQ(DriveFreeBytes(letter), -1);
        EXPECT_EQ(currentErrorMode(), static_cast<UINT>(SEM_NOGPFAULTERRORBOX));
    }
    SetErrorMode(0);
}

TEST_F(CopyFileKeepDateTest, CopiesDataAndTheExactDateAsANormalFile)
{
    const FILETIME date = sourceDate();
    // The pattern repeats every 253 bytes, which divides no power of two, so blocks lost, doubled
    // or swapped by a buffered copy change the data. Byte 65536, for instance, is 9 and not 0. The
    // size is odd so that the last block is a partial one.
    std::string big(200001, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 253);
    struct Case {
        const wchar_t* name;
        std::string data;
    };
    const Case cases[] = {{L"A.DRV", big}, {L"EMPTY.TXT", ""}, {L"READONLY.INF", "[Version]\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.name));
        write(c.name, c.data, &date);
        // Set only after write(), because a read-only file cannot be opened for writing to receive
        // its date.
        if (std::wstring(c.name) == L"READONLY.INF") SetFileAttributesW(file(c.name).c_str(), FILE_ATTRIBUTE_READONLY);
        const std::wstring copy = std::wstring(L"copy-") + c.name;
        // At 38 characters this is longer than the empty and the 11-byte source, so a copy that
        // wrote over the old file without cutting it short would leave a tail.
        write(copy.c_str(), "an older, longer file of the same name");  // replaced

        CopyFileKeepDate(path(c.name), path(copy.c_str()));
        EXPECT_EQ(read(copy.c_str()), c.data);
        EXPECT_TRUE(sameTime(lastWriteOf(file(copy.c_str())), date));
        EXPECT_EQ(GetFileAttributesW(file(copy.c_str()).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_TRUE(sameTime(lastWriteOf(file(c.name)), date)) << "the source is untouched";
        // A read-only file cannot be deleted, so the attribute goes before the folder is cleared
        // away.
        SetFileAttributesW(file(c.name).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(CopyFileKeepDateTest, PendingMessagesRunAfterTheDataWithTheCopyOpenAndOnlyTheOpenFileBoxOff)
{
    const FILETIME date = sourceDate();
    write(L"A.DRV", "driver", &date);
    // Neither of these flags is the one expected during the copy. The check inside the message
    // thus shows that the mode is replaced, not added to, and the check after the call that both
    // flags return.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);

    MessagePoint point;
    // The starting values are the opposite of what is expected, so the test also fails if the
    // posted function never runs.
    UINT modeThen = 0;
    bool copyOpen = false, dateSetThen = true;
    std::string dataThen;
    point.post([&] {
        modeThen = currentErrorMode();
        // The copy is still open for this stream alone, its date not yet set.
        HANDLE other = CreateFileW(file(L"A.COPY").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
        // The probe offers to share reading and writing, so a sharing violation can only come from
        // the way the copy itself was opened. GetLastError is asked straight after the open,
        // before another call can change it.
        copyOpen = other == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
        if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
        dateSetThen = sameTime(lastWriteOf(file(L"A.COPY")), date);
    });
    int ranAtTheEnd = -1;
    CopyFileKeepDate(path(L"A.DRV"), path(L"A.COPY"));
    // Read as soon as the copy returns, so the count holds only what ran during the call.
    ranAtTheEnd = point.ran();

    EXPECT_EQ(ranAtTheEnd, 1);
    EXPECT_EQ(modeThen, static_cast<UINT>(SEM_NOOPENFILEERRORBOX)) << "the critical-error box is on";
    EXPECT_TRUE(copyOpen);
    EXPECT_FALSE(dateSetThen);
    EXPECT_EQ(currentErrorMode(), static_cast<UINT>(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX));
    EXPECT_TRUE(sameTime(lastWriteOf(file(L"A.COPY")), date));
}

TEST_F(CopyFileKeepDateTest, AfterAConfirmedQuitNothingIsCopiedButMessagesStillRun)
{
    write(L"A.DRV", "driver");
    // The state a confirmed quit leaves behind. The posted message must still run once, although
    // no file is opened.
    ContinueCopy = false;
    MessagePoint point;
    point.post([] {});
    CopyFileKeepDate(path(L"A.DRV"), path(L"A.COPY"));
    EXPECT_EQ(point.ran(), 1);
    EXPECT_FALSE(exists(L"A.COPY"));
    // Not even a missing source is looked at.
    EXPECT_NO_THROW(CopyFileKeepDate(path(L"MISSING"), path(L"NO\\WHERE")));
}

TEST_F(CopyFileKeepDateTest, FailuresGoOnWithTheErrorModeBackAndNoPartialCopy)
{
    CreateDirectoryW(file(L"FOLDER").c_str(), nullptr);
    write(L"DONE.DRV", "copied before");
    // An old file stands here so that its absence at the end proves a removal, and not merely that
    // no copy was begun.
    write(L"PARTIAL.COPY", "an old copy");

    // A source that gives fewer bytes than its size says, as an unreadable
    // CD does: a file of the system's device tree, 4096 bytes by its size
    // and a few bytes by its contents. The copy is created and written first.
    const std::wstring shortSource = L"Z:\\sys\\devices\\system\\cpu\\online";
    const bool haveShortSource = GetFileAttributesW(shortSource.c_str()) != INVALID_FILE_ATTRIBUTES;

    // A good copy made before the failures, which they must leave alone.
    CopyFileKeepDate(path(L"DONE.DRV"), path(L"DONE.COPY"));
    struct Case {
        const char* what;
        const wchar_t* source;
        const wchar_t* dest;
        std::wstring message;
    };
    // The Japanese messages say that a file cannot be opened or cannot be created, and name the
    // one at fault: the source in the first two, the destination in the next two. The last is the
    // stream's own read error and names no file. A null source stands for shortSource.
    const Case cases[] = {
        {"missing source", L"MISSING.DRV", L"M.COPY", L"ファイル " + file(L"MISSING.DRV") + L" は開けません"},
        {"a folder as the source", L"FOLDER", L"F.COPY", L"ファイル " + file(L"FOLDER") + L" は開けません"},
        {"no folder for the copy", L"DONE.DRV", L"NO\\D.COPY", L"ファイル " + file(L"NO\\D.COPY") + L" を作成できません"},
        {"a folder where the copy goes", L"DONE.DRV", L"FOLDER", L"ファイル " + file(L"FOLDER") + L" を作成できません"},
        {"the source cannot be read whole", nullptr, L"PARTIAL.COPY", L"ストリーム読み込みエラー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.source && !haveShortSource) {
            // A machine without that file fails the test, so the case is not dropped unnoticed,
            // and the loop goes on to check the rest.
            ADD_FAILURE() << "no " << testing_support::toUtf8(shortSource) << " on this machine";
            continue;
        }
        // Set anew for each case, so that one failure to restore the mode does not spread to the
        // next.
        SetErrorMode(SEM_NOGPFAULTERRORBOX);
        std::wstring message = L"(nothing raised)";
        try {
            CopyFileKeepDate(c.source ? path(c.source) : ShortString::fromWide(shortSource), path(c.dest));
        } catch (const cl::Exception& e) {
            message = e.message();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(currentErrorMode(), static_cast<UINT>(SEM_NOGPFAULTERRORBOX));
    }
    EXPECT_FALSE(exists(L"PARTIAL.COPY")) << "a truncated copy would pass for a driver file";
    // The source is opened before the copy is created, so a missing source leaves nothing behind.
    EXPECT_FALSE(exists(L"M.COPY"));
    EXPECT_EQ(read(L"DONE.COPY"), "copied before") << "earlier copies stay";
    // The clean-up after a failed create must not touch what already stood at the destination.
    EXPECT_TRUE(GetFileAttributesW(file(L"FOLDER").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(GetListField, FieldsAreTakenUnchanged)
{
    // Fields count from 0. In "a,,c" the two commas enclose field 1, which is empty, and field 2
    // is "c". Blanks stay, and an index that is negative or past the end gives an empty string,
    // the same as a field that is empty.
    struct Case {
        const char* value;
        int field;
        const char* result;
    };
    const Case cases[] = {
        {"KAVRO Nimbra,flopkit.inf", 0, "KAVRO Nimbra"}, {"KAVRO Nimbra,flopkit.inf", 1, "flopkit.inf"},
        {"KAVRO Nimbra,flopkit.inf", 2, ""},             {"a,,c", 1, ""},
        {"a,,c", 2, "c"},                                {"whole", 0, "whole"},
        {"whole", 1, ""},                                {" a , b ", 1, " b "},
        {"", 0, ""},                                     {",", 0, ""},
        {",", 1, ""},                                    {"a,b,", 2, ""},
        {"a,b", -1, ""},                                 {"a,b,c,d,e,f,g,h,i", 8, "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.value << "] field " << c.field);
        EXPECT_EQ(GetListField(cl::ShortString(c.value), static_cast<std::int16_t>(c.field)).bytes(), c.result);
    }
    // A Shift-JIS name keeps its bytes.
    const cl::ShortString japanese("\x83\x76\x83\x8A\x83\x93\x83\x5E,A.INF", cl::CodePage::Japanese);
    EXPECT_EQ(GetListField(japanese, 0).toWide(), L"プリンタ");
    EXPECT_EQ(GetListField(japanese, 1).toWide(), L"A.INF");
}

TEST(TickReadings, OnlyACounterThatReadsZeroEveryTimeIsStopped)
{
    // What counts is a reading other than zero, not a change: six times 256 is a running counter.
    // 0x100000000 has 32 zero bits at its low end, so the whole 64-bit value has to be looked at.
    struct Case {
        std::array<std::uint64_t, 6> readings;
        bool running;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, false},
        {{0, 0, 0, 0, 0, 1}, true},
        {{256, 256, 256, 256, 256, 256}, true},  // a low byte of 0 on a running counter
        {{0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull}, true},
        {{17, 17, 17, 17, 17, 18}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(TickReadingsShowRunningTimer(c.readings), c.running);
    EXPECT_TRUE(IsBiosTimerRunning()) << "this machine's counter runs";
}
