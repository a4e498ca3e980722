// A file as a stream of bytes, opened or created by path, with the run
// time's open modes and its errors: EFOpenError when a file cannot be
// opened, EFCreateError when it cannot be created, EReadError when fewer
// bytes are read than asked for, EWriteError when fewer are written (as on
// a full disk). The file is closed when the stream goes.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <windows.h>

#include <cstdint>

namespace cl {

// An open mode is one access mode combined with one sharing mode (what
// others who open the file meanwhile may do), as the DOS open byte has them.
// fmCreate stands alone: it creates a normal file, truncating one that
// exists, open for reading and writing by this stream only.
enum : std::uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,  // as fmShareExclusive on Win32
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFFFF,
};

class TFileStream {
public:
    // An access or sharing value outside the table raises EFOpenError.
    TFileStream(const ShortString& fileName, std::uint16_t mode);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    const ShortString& FileName() const { return fileName_; }
    HANDLE Handle() const { return handle_; }
    std::int64_t Size() const;

    // Up to count bytes at the current position; returns how many came.
    std::int32_t Read(void* buffer, std::int32_t count);
    std::int32_t Write(const void* buffer, std::int32_t count);
    // Exactly count bytes, or EReadError / EWriteError.
    void ReadBuffer(void* buffer, std::int32_t count);
    void WriteBuffer(const void* buffer, std::int32_t count);
    // Reads count bytes from the source's current position and writes them
    // here, through a buffer of the stream's own; returns count.
    std::int64_t CopyFrom(TFileStream& source, std::int64_t count);

private:
    ShortString fileName_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace cl
