/*
 * Checks TFileStream on real files: opening, creating, sharing, full and short transfers, and
 * copying between streams. The helpers write and read each open a stream and close it on return,
 * so a test must not hold the same file in a conflicting mode when it calls them. raised turns the
 * outcome of an action into text, so one comparison covers both the kind of error and its message.
 */
#include "classlib/runtime/FileStream.h"

#include "classlib/runtime/Exceptions.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using cl::ShortString;
using cl::TFileStream;

namespace {

class FileStream : public ::testing::Test {
protected:
    ShortString path(const wchar_t* name) const
    {
        return ShortString::fromWide(folder.file(name), cl::CodePage::System);
    }
    void write(const wchar_t* name, const std::string& data) const
    {
        TFileStream out(path(name), cl::fmCreate);
        out.WriteBuffer(data.data(), static_cast<std::int32_t>(data.size()));
    }
    std::string read(const wchar_t* name) const
    {
        TFileStream in(path(name), cl::fmOpenRead);
        std::string data(static_cast<std::size_t>(in.Size()), '\0');
        // ReadBuffer raises unless all the bytes arrive, so a short read cannot pass for a match.
        in.ReadBuffer(data.data(), static_cast<std::int32_t>(data.size()));
        return data;
    }
    // The message of what `action` raises, with its kind checked.
    template <class E>
    std::wstring raised(const std::function<void()>& action) const
    {
        // The handler for E must come before the one for the base class, which would otherwise
        // catch it. The two fallback texts differ from the expected messages, so a wrong or absent
        // error shows up in the comparison.
        try {
            action();
        } catch (const E& e) {
            return e.message();
        } catch (const cl::Exception& e) {
            return L"(another error) " + e.message();
        }
        return L"(nothing raised)";
    }

    // Destroyed after the test body has ended, so streams local to the body are closed by then.
    testing_support::TemporaryFolder folder;
};

// Bytes that depend on their position: i * 7 alone repeats every 256 bytes, and i / 251 shifts
// each round. Byte 0 is 0 but byte 256 is 1, so a block copied to the wrong place is noticed.
std::string pattern(std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

}  // namespace

TEST_F(FileStream, CreateWritesANewFileAndTruncatesAnOldOne)
{
    write(L"a.bin", pattern(5000));
    EXPECT_EQ(read(L"a.bin"), pattern(5000));
    write(L"a.bin", "xy");
    EXPECT_EQ(read(L"a.bin"), "xy");
    // The right-hand side comes to 0: with the archive bit masked off, no other attribute may be
    // left.
    EXPECT_EQ(GetFileAttributesW(folder.file(L"a.bin").c_str()) & ~FILE_ATTRIBUTE_ARCHIVE,
              static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL) & ~FILE_ATTRIBUTE_NORMAL)
        << "a normal file";

    TFileStream empty(path(L"empty"), cl::fmCreate);
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_NE(empty.Handle(), INVALID_HANDLE_VALUE);
}

TEST_F(FileStream, ReadsStopAtTheEndAndExactReadsRaise)
{
    write(L"a.bin", "12345");
    TFileStream in(path(L"a.bin"), cl::fmOpenRead | cl::fmShareDenyWrite);
    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 3), 3);
    // Two of the five bytes remain, so Read reports 2 and does not fail. ReadBuffer then finds
    // none and turns the shortfall into an error.
    EXPECT_EQ(in.Read(buffer, 8), 2) << "fewer bytes at the end";
    EXPECT_EQ(raised<cl::EReadError>([&] { in.ReadBuffer(buffer, 1); }), L"ストリーム読み込みエラー");
}

TEST_F(FileStream, WritesThatDoNotGoThroughRaise)
{
    write(L"a.bin", "12345");
    {
        TFileStream in(path(L"a.bin"), cl::fmOpenRead);
        // The stream is open for reading only: Write reports 0 bytes written, and WriteBuffer
        // raises for the same shortfall.
        EXPECT_EQ(in.Write("x", 1), 0);
        EXPECT_EQ(raised<cl::EWriteError>([&] { in.WriteBuffer("x", 1); }), L"ストリーム書き込みエラー");
    }
    EXPECT_EQ(read(L"a.bin"), "12345");
}

TEST_F(FileStream, OpenAndCreateFailuresNameThePath)
{
    const ShortString missing = path(L"missing.bin");
    const ShortString inMissingFolder = path(L"no-folder\\a.bin");
    EXPECT_EQ(raised<cl::EFOpenError>([&] { TFileStream s(missing, cl::fmOpenRead); }),
              L"ファイル " + missing.toWide() + L" は開けません");
    EXPECT_EQ(raised<cl::EFOpenError>([&] { TFileStream s(missing, cl::fmOpenWrite); }),
              L"ファイル " + missing.toWide() + L" は開けません")
        << "opening for writing never creates";
    EXPECT_EQ(GetFileAttributesW(missing.toWide().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(raised<cl::EFCreateError>([&] { TFileStream s(inMissingFolder, cl::fmCreate); }),
              L"ファイル " + inMissingFolder.toWide() + L" を作成できません");

    write(L"a.bin", "1");
    // The file exists here, so the refusal comes from the mode and not from the path.
    for (std::uint16_t badMode : {std::uint16_t{0x0003}, std::uint16_t{0x0050}, std::uint16_t{0x0120}}) {
        SCOPED_TRACE(badMode);
        EXPECT_EQ(raised<cl::EFOpenError>([&] { TFileStream s(path(L"a.bin"), badMode); }),
                  L"ファイル " + path(L"a.bin").toWide() + L" は開けません");
    }
}

TEST_F(FileStream, SharingModesDecideWhatOthersMayOpen)
{
    write(L"a.bin", "data");
    struct Case {
        std::uint16_t held;
        std::uint16_t second;  // fmCreate: create over it
        bool opens;
    };
    using namespace cl;
    // The second open succeeds only if both sides agree: the first must share the access the
    // second wants, and the second must share the access the first already has. Two readers that
    // both deny writing get along; a holder that denies reading lets a writer in but no reader.
    const Case cases[] = {
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyWrite, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenWrite, false},
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyWrite, fmCreate, false},
        {fmOpenRead | fmShareExclusive, fmOpenRead | fmShareDenyNone, false},
        {fmOpenWrite, fmOpenRead | fmShareDenyNone, false},  // compatibility mode: alone
        {fmOpenRead | fmShareDenyNone, fmOpenWrite | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyRead, fmOpenWrite | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyRead, fmOpenRead | fmShareDenyNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "held 0x" << c.held << ", then 0x" << c.second);
        // Held until the end of the round, so the second open is tried against it.
        TFileStream first(path(L"a.bin"), c.held);
        bool opened = true;
        try {
            TFileStream second(path(L"a.bin"), c.second);
        } catch (const cl::Exception&) {
            opened = false;
        }
        EXPECT_EQ(opened, c.opens);
    }
    EXPECT_EQ(read(L"a.bin"), "data") << "a refused create truncates nothing";
}

TEST_F(FileStream, CopyFromMovesExactlyTheCountAcrossBufferBounds)
{
    // The sizes lie at, just past and well past 0xF000 (61440) bytes. Copying in blocks of that
    // size would give one full block, then a remainder of 1 byte, and for 200000 three blocks and
    // 15680 bytes.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{0xF000}, std::size_t{0xF001},
                             std::size_t{200000}}) {
        SCOPED_TRACE(size);
        write(L"src.bin", pattern(size));
        {
            TFileStream source(path(L"src.bin"), cl::fmOpenRead | cl::fmShareDenyWrite);
            TFileStream dest(path(L"dst.bin"), cl::fmCreate);
            EXPECT_EQ(dest.CopyFrom(source, source.Size()), static_cast<std::int64_t>(size));
            EXPECT_EQ(dest.Size(), static_cast<std::int64_t>(size));
        }
        EXPECT_EQ(read(L"dst.bin"), pattern(size));
    }

    // More than the source holds: what came is written, then the read fails.
    write(L"src.bin", pattern(100));
    TFileStream source(path(L"src.bin"), cl::fmOpenRead);
    TFileStream dest(path(L"dst.bin"), cl::fmCreate);
    // The call is made on dest, yet the error is a read error because the source is what ran
    // short.
    EXPECT_EQ(raised<cl::EReadError>([&] { dest.CopyFrom(source, 101); }), L"ストリーム読み込みエラー");
}
