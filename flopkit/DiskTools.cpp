#include "flopkit/DiskTools.h"

#include "classlib/runtime/DiskSpace.h"
#include "classlib/runtime/FileDates.h"
#include "classlib/runtime/FileStream.h"
#include "classlib/runtime/Profile.h"
#include "flopkit/Main.h"

#include <windows.h>

#include <memory>
#include <string>

namespace {

// Read(default) reads the key with that default.
template <typename Read>
ShortString InfValue(const Read& read, const ShortString& Default)
{
    ShortString value = read(ShortString());
    if (!value.empty()) return value;

    // The navy version label tells the maker that the INF lacks a value.
    if (FKForm && FKForm->lblVer) FKForm->lblVer->Font.setColor(cl::clNavy);
    value = read(Default);
    if (value.empty()) return ShortString("0", cl::CodePage::System);
    return value;
}

}  // namespace

ShortString ReadInfString(const ShortString& FileName, const ShortString& Section,
                          const ShortString& Key, const ShortString& Default)
{
    return InfValue([&](const ShortString& d) { return cl::ReadPrivateProfile(FileName, Section, Key, d); },
                    Default);
}

ShortString ReadInfString(const cl::ProfileSection& Section, const ShortString& Key, const ShortString& Default)
{
    return InfValue([&](const ShortString& d) { return Section.value(Key, d); }, Default);
}

ShortString GetListField(const ShortString& Value, std::int16_t FieldNo)
{
    if (FieldNo < 0) return ShortString("", Value.codePage());
    // A comma is never the second byte of a Shift-JIS character.
    const std::string& text = Value.bytes();
    std::size_t start = 0;
    for (std::int16_t n = 0; n < FieldNo; ++n) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) return ShortString("", Value.codePage());
        start = comma + 1;
    }
    std::size_t end = text.find(',', start);
    return ShortString(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                       Value.codePage());
}

// ---------------------------------------------------------------------------
// Floppy tests and file copy

namespace {

// The drive number of the disk services: 1 for A.
int DriveNumber(char Letter) { return static_cast<unsigned char>(Letter) - 64; }

bool IsDriveLetter(char Letter) { return Letter >= 'A' && Letter <= 'Z'; }

// A changed system error mode, set back when the scope ends.
class ErrorModeScope {
public:
    explicit ErrorModeScope(UINT Mode) : previous_(SetErrorMode(Mode)) {}
    ~ErrorModeScope() { SetErrorMode(previous_); }
    ErrorModeScope(const ErrorModeScope&) = delete;
    ErrorModeScope& operator=(const ErrorModeScope&) = delete;

private:
    UINT previous_;
};

// More probe names than the root of a floppy can hold entries (224 on a
// 1.44 MB disk), so one of them is always free there.
constexpr int ProbeNames = 256;

std::wstring ProbeName(int n) { return n == 0 ? L"e" : L"e" + std::to_wstring(n); }

}  // namespace

ShortString AddBackslash(const ShortString& Path)
{
    if (Path.length() >= ShortString::MaxLength) return Path;
    // Walk the characters: a trail byte 0x5C is not a backslash.
    bool endsInBackslash = false;
    for (std::size_t i = 0; i < Path.length(); ++i) {
        endsInBackslash = Path[i] == '\\';
        if (cl::isLeadByte(Path.codePage(), Path[i]) && i + 1 < Path.length()) ++i;
    }
    if (endsInBackslash) return Path;
    return Path + ShortString("\\", Path.codePage());
}

bool IsDiskReady(char Letter)
{
    ErrorModeScope mode(SEM_FAILCRITICALERRORS);
    return cl::DiskSize(DriveNumber(Letter)) != -1;
}

bool IsDiskWritable(char Letter)
{
    ErrorModeScope mode(SEM_FAILCRITICALERRORS);
    if (!IsDriveLetter(Letter) || cl::DiskSize(DriveNumber(Letter)) == -1) return false;

    const std::wstring root = {static_cast<wchar_t>(Letter), L':', L'\\'};
    for (int n = 0; n < ProbeNames; ++n) {
        const std::wstring probe = root + ProbeName(n);
        // A name that anything on the disk has, a folder too, is not used.
        if (GetFileAttributesW(probe.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            DeleteFileW(probe.c_str());
            return true;
        }
        // Taken between the look and the create: try the next name.
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
}

std::int32_t DriveFreeBytes(char Letter)
{
    if (!IsDriveLetter(Letter)) return -1;
    return cl::DiskFree(DriveNumber(Letter));
}

bool FreeSpaceAccepted(std::int32_t Free, bool FDSizeFree, bool Is144Machine)
{
    if (!FDSizeFree) return Free > 730000 && Free < 740000;
    if (!Is144Machine) return Free > 1210000 && Free < 1260000;
    return Free >= 1450000;
}

void CopyFileKeepDate(const ShortString& Source, const ShortString& Dest)
{
    if (!ContinueCopy) {
        cl::Application().ProcessMessages();
        return;
    }

    // The data: the source stays readable for others, the copy is new.
    auto source = std::make_unique<cl::TFileStream>(Source, cl::fmOpenRead | cl::fmShareDenyWrite);
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    std::unique_ptr<cl::TFileStream> dest;
    try {
        dest = std::make_unique<cl::TFileStream>(Dest, cl::fmCreate);
        try {
            dest->CopyFrom(*source, source->Size());
        } catch (...) {
            // A truncated copy would later pass for a good driver file.
            dest.reset();
            DeleteFileW(Dest.toWide().c_str());
            throw;
        }
        cl::Application().ProcessMessages();
        dest.reset();
        source.reset();
    } catch (...) {
        dest.reset();
        source.reset();
        SetErrorMode(previousMode);
        throw;
    }
    SetErrorMode(previousMode);

    // The date, through new openings of both files.
    {
        cl::TFileStream dateSource(Source, cl::fmOpenRead | cl::fmShareDenyWrite);
        cl::TFileStream dateDest(Dest, cl::fmOpenWrite);
        FILETIME lastWrite{};
        if (cl::FileGetDate(dateSource.Handle(), lastWrite)) cl::FileSetDate(dateDest.Handle(), lastWrite);
    }  // closes the copy, then the source
    cl::Application().ProcessMessages();
}
