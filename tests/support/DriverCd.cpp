/*
 * Fills a folder with made-up driver files and later compares a floppy's files with them. Contents
 * and dates follow from a running count of the files added, so a run that adds the same files in
 * the same order gets the same data, and neighbouring files differ in date. Nothing is remembered
 * about a file once it is written: the comparison reads the source again from the folder, so
 * sources must stay unchanged until the check is done.
 */
#include "tests/support/DriverCd.h"

#include "tests/support/TestPaths.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

std::string describe(const FILETIME& t)
{
    SYSTEMTIME s{};
    FileTimeToSystemTime(&t, &s);
    char text[64];
    snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute,
             s.wSecond, s.wMilliseconds);
    return text;
}

// Exact to the 100 ns unit, with no tolerance for coarser file systems. Only == is defined, which
// is why the caller negates it.
bool operator==(const FILETIME& a, const FILETIME& b)
{
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

}  // namespace

std::string filePattern(std::size_t size, unsigned seed)
{
    std::string data(size, '\0');
    // Unsigned arithmetic wraps, which is intended. The odd multiplier gives different seeds
    // different starting values; seed 0 starts at 1.
    unsigned x = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after a few steps.
        // For seed 0 the first x is 0x41C67EA6 and the first byte 0xC6.
        data[i] = static_cast<char>(x >> 16);
    }
    return data;
}

DriverCd::DriverCd(std::wstring folder) : folder_(std::move(folder)) {}

void DriverCd::addFolder(const std::wstring& name)
{
    // CreateDirectoryW makes one level at a time, so each parent comes first: for "A\B\C" the loop
    // makes "A" and "A\B", and the last call the whole path. A folder that already exists just
    // makes its call fail, which is ignored.
    std::size_t at = 0;
    while ((at = name.find(L'\\', at + 1)) != std::wstring::npos) CreateDirectoryW(path(name.substr(0, at)).c_str(), nullptr);
    CreateDirectoryW(path(name).c_str(), nullptr);
}

void DriverCd::addFile(const std::wstring& name, const std::string& data, DWORD attributes)
{
    const std::size_t slash = name.rfind(L'\\');
    if (slash != std::wstring::npos) addFolder(name.substr(0, slash));
    const std::wstring file = path(name);
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Marks the test as failed but lets it run on; the count does not advance, so the next
        // file gets this date.
        ADD_FAILURE() << "cannot create " << toUtf8(file);
        return;
    }
    DWORD written = 0;
    if (!data.empty()) WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    // 1998-04-22 10:00:01 UTC and on: odd seconds, which a DOS date could not hold.
    SYSTEMTIME base{1998, 4, 0, 22, 10, 0, 1, 0};
    FILETIME stamp{};
    SystemTimeToFileTime(&base, &stamp);
    ULARGE_INTEGER t{{stamp.dwLowDateTime, stamp.dwHighDateTime}};
    // A FILETIME counts 100 ns units, 10,000,000 to the second. At 61 seconds a step the files are
    // dated 10:00:01, 10:01:02, 10:02:03 and so on. The sum is done in 64 bits so that the low
    // half carries into the high one.
    t.QuadPart += static_cast<unsigned long long>(filesAdded_++) * 61 * 10000000ull;
    stamp = {t.LowPart, t.HighPart};
    // Stamped after the data is written, since writing would set the date to the present.
    SetFileTime(h, nullptr, nullptr, &stamp);
    CloseHandle(h);
    if (attributes) SetFileAttributesW(file.c_str(), attributes);
}

std::vector<std::wstring> DriverCd::addDriverFiles(const std::wstring& folder, const std::wstring& prefix, int count,
                                                   std::size_t totalBytes)
{
    // Sizes in the proportions of a driver set: many small files, a few large.
    static const wchar_t* const extensions[] = {L"DRV", L"DLL", L"HLP", L"INF", L"EXE", L"CNT", L"TXT", L"FON"};
    std::vector<std::size_t> weights;
    std::size_t sum = 0;
    for (int i = 0; i < count; ++i) {
        // Weights run from 1 to at most 61, beginning 1, 25, 41, 5. The added 1 keeps the sum
        // above zero even for a single file, as the division below needs.
        const std::size_t w = 1 + (static_cast<std::size_t>(i) * 37 % 11) * (static_cast<std::size_t>(i) * 13 % 7);
        weights.push_back(w);
        sum += w;
    }
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) {
        wchar_t name[64];
        swprintf(name, 64, L"%ls%02d.%ls", prefix.c_str(), i + 1, extensions[i % 8]);
        // Rounded down, so the set may fall a few bytes short of the total. Three files of 6700
        // bytes have a sum of 67 and get 100, 2500 and 4100.
        const std::size_t size = totalBytes * weights[static_cast<std::size_t>(i)] / sum;
        // The seed is the count before addFile() raises it, so it runs on over several calls and
        // sets do not repeat each other's contents.
        addFile(folder + L"\\" + name, filePattern(size, static_cast<unsigned>(filesAdded_)));
        names.push_back(name);
    }
    return names;
}

FILETIME DriverCd::dateOf(const std::wstring& name) const
{
    // Zeroed, so a missing file yields a zero date.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(path(name).c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

std::string DriverCd::contentsOf(const std::wstring& name) const
{
    // Binary mode keeps line ends as they are. A missing file reads as an empty string.
    std::ifstream in(path(name).c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

::testing::AssertionResult DriverCd::holdsCopies(const Floppy& floppy, const std::wstring& sourceFolder,
                                                 const std::vector<std::wstring>& names) const
{
    std::vector<std::wstring> expected = names;
    // Floppy::files() sorts by name in the same way, so the two lists can be compared directly,
    // whatever order the caller gave.
    std::sort(expected.begin(), expected.end());
    const std::vector<DiskFile> onDisk = floppy.files();
    std::vector<std::wstring> found;
    for (const DiskFile& f : onDisk) found.push_back(f.name);
    if (found != expected) {
        auto failure = ::testing::AssertionFailure() << "the disk holds:";
        for (const std::wstring& n : found) failure << " " << toUtf8(n);
        failure << "\nexpected:";
        for (const std::wstring& n : expected) failure << " " << toUtf8(n);
        return failure;
    }
    for (const DiskFile& f : onDisk) {
        const std::wstring source = sourceFolder + L"\\" + f.name;
        if (f.contents != contentsOf(source))
            return ::testing::AssertionFailure() << toUtf8(f.name) << ": " << f.contents.size()
                                                 << " bytes unlike its source's " << contentsOf(source).size();
        if (!(f.lastWrite == dateOf(source)))
            return ::testing::AssertionFailure() << toUtf8(f.name) << " dated " << describe(f.lastWrite)
                                                 << ", its source " << describe(dateOf(source));
        // Asked through the drive letter, while the contents came through the host folder. A
        // failed query returns all bits set and so fails the mask below too.
        const DWORD attributes = GetFileAttributesW((floppy.root() + f.name).c_str());
        if (attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL))
            return ::testing::AssertionFailure() << toUtf8(f.name) << " has attributes 0x" << std::hex << attributes;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
