/*
 * Wraps one Win32 file handle that the constructor opens and the destructor closes. Read and Write
 * turn a system failure into a count of 0; ReadBuffer and WriteBuffer build on them and raise when
 * the count falls short, and CopyFrom loops over those two. Both streams of a copy move on from
 * their current positions.
 */
#include "classlib/runtime/FileStream.h"

#include "classlib/runtime/Exceptions.h"

#include <algorithm>
#include <vector>

namespace cl {

namespace {

// The size of the buffer through which CopyFrom moves its bytes.
constexpr std::int32_t CopyBufferSize = 0xF000;

}  // namespace

TFileStream::TFileStream(const ShortString& fileName, std::uint16_t mode) : fileName_(fileName)
{
    const std::wstring path = fileName.toWide();
    // Tested before the mode is split: 0xFFFF taken apart would give access 15 and be refused as
    // an open error.
    if (mode == fmCreate) {
        handle_ = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) throw EFCreateError(fileName);
        return;
    }

    static const DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    static const DWORD sharing[] = {0, 0, FILE_SHARE_READ, FILE_SHARE_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE};
    // The low four bits index access, the next four index sharing: 0x0042 gives 2 and 4, reading
    // and writing with others allowed both. The sharing table lists what others may do, so
    // fmShareDenyWrite (index 2) maps to FILE_SHARE_READ.
    const unsigned accessMode = mode & 0x0F;
    const unsigned shareMode = (mode & 0xF0) >> 4;
    // Keeps both table lookups in range, and refuses modes with bits above the low byte.
    if (accessMode > 2 || shareMode > 4 || (mode & ~0xFFu) != 0) throw EFOpenError(fileName);
    handle_ = CreateFileW(path.c_str(), access[accessMode], sharing[shareMode], nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throw EFOpenError(fileName);
}

TFileStream::~TFileStream()
{
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::int64_t TFileStream::Size() const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) return 0;
    return size.QuadPart;
}

std::int32_t TFileStream::Read(void* buffer, std::int32_t count)
{
    if (count <= 0) return 0;
    DWORD got = 0;
    if (!ReadFile(handle_, buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
    return static_cast<std::int32_t>(got);
}

std::int32_t TFileStream::Write(const void* buffer, std::int32_t count)
{
    if (count <= 0) return 0;
    DWORD written = 0;
    if (!WriteFile(handle_, buffer, static_cast<DWORD>(count), &written, nullptr)) return 0;
    return static_cast<std::int32_t>(written);
}

void TFileStream::ReadBuffer(void* buffer, std::int32_t count)
{
    // A failed read arrives here as 0 bytes, so an error and an early end of file raise the same
    // exception.
    if (count > 0 && Read(buffer, count) != count) throw EReadError();
}

void TFileStream::WriteBuffer(const void* buffer, std::int32_t count)
{
    if (count > 0 && Write(buffer, count) != count) throw EWriteError();
}

std::int64_t TFileStream::CopyFrom(TFileStream& source, std::int64_t count)
{
    if (count <= 0) return 0;
    // A copy smaller than CopyBufferSize allocates only what it needs.
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, CopyBufferSize)));
    for (std::int64_t left = count; left > 0;) {
        const auto chunk = static_cast<std::int32_t>(std::min<std::int64_t>(left, CopyBufferSize));
        // For 100000 bytes the chunks are 61440 and 38560. When one raises, the chunks before it
        // stay written.
        source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.data(), chunk);
        left -= chunk;
    }
    return count;
}

}  // namespace cl
