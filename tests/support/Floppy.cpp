/*
 * Plays a floppy drive by mounting and unmounting a tmpfs on the drive's folder with commands run
 * in the host's shell, and reads the files back with Windows calls. The object holds only the
 * drive letter; whether there is a disk is seen from the folder itself, so the state outlives the
 * object and is shared by all objects for the same drive. That is why both constructor and
 * destructor eject.
 */
#include "tests/support/Floppy.h"

#include "tests/support/HostShell.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cwctype>

namespace testing_support {

namespace {

std::string floppyRoot()
{
    // The environment says where it linked the drives; the build tree is the default.
    wchar_t value[MAX_PATH];
    // Returns 0 for an unset variable and the size needed, at least MAX_PATH, for one too long;
    // the buffer holds a usable value only in between.
    DWORD n = GetEnvironmentVariableW(L"TESTENV_FLOPPY_DIR", value, MAX_PATH);
    if (n > 0 && n < MAX_PATH) return toUtf8(value);
    return unixBuildDir() + "/floppy";
}

::testing::AssertionResult hostStep(const std::string& what, const std::string& command)
{
    HostCommandResult r = HostShell::run(command);
    if (r.succeeded()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " failed (status " << r.status
                                         << (r.finished ? "" : ", stopped") << "): " << r.output;
}

// Descends into folders and carries the path so far in the prefix, so X.INF in folder SUB is
// listed as "SUB\X.INF". A folder that cannot be searched adds nothing.
void collectFiles(const std::wstring& folder, const std::wstring& prefix, std::vector<DiskFile>& out)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        // Following these two entries would make the recursion run in circles.
        if (name == L"." || name == L"..") continue;
        std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            collectFiles(path, prefix + name + L"\\", out);
            continue;
        }
        DiskFile file;
        file.name = prefix + name;
        file.lastWrite = found.ftLastWriteTime;
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        // A file that cannot be opened is still listed, with empty contents.
        if (h != INVALID_HANDLE_VALUE) {
            char buffer[65536];
            DWORD got = 0;
            while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) file.contents.append(buffer, got);
            CloseHandle(h);
        }
        out.push_back(std::move(file));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

Floppy::Floppy(char drive) : drive_(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))))
{
    // A test that died may have left a disk in the drive.
    eject();
}

Floppy::~Floppy() { eject(); }

bool Floppy::mountingPermitted()
{
    // Tries a real mount instead of asking for the user's rights, once per process. The status is
    // saved in rc because rmdir would overwrite it.
    static const bool permitted = HostShell::run(
        "d=$(mktemp -d) || exit 1\n"
        "mount -t tmpfs -o size=4k tmpfs \"$d\" 2>/dev/null && umount \"$d\"\n"
        "rc=$?\n"
        "rmdir \"$d\"\n"
        "exit $rc").succeeded();
    return permitted;
}

std::string Floppy::whyNotPermitted()
{
    return "this machine does not let the tests mount file systems (they need root): "
           "no floppy disks can be inserted";
}

std::string Floppy::unixFolder() const
{
    return floppyRoot() + "/" + static_cast<char>(std::tolower(static_cast<unsigned char>(drive_)));
}

std::wstring Floppy::hostFolder() const { return windowsPath(unixFolder()); }

std::wstring Floppy::root() const { return std::wstring(1, static_cast<wchar_t>(drive_)) + L":\\"; }

::testing::AssertionResult Floppy::insertBlank(unsigned kilobytes, bool writeProtected)
{
    // Without this a second tmpfs would be stacked on the first, which would reappear when the new
    // one is unmounted.
    if (auto ejected = eject(); !ejected) return ejected;
    const std::string folder = HostShell::quote(unixFolder());
    // 1440 gives "size=1440k,mode=0777"; the mode lets users other than root write to the disk.
    std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
    if (writeProtected) options += ",ro";
    return hostStep("inserting a " + std::to_string(kilobytes) + "k disk into " + std::string(1, drive_) + ":",
                    "mkdir -p " + folder + " && mount -t tmpfs -o " + options + " tmpfs " + folder);
}

::testing::AssertionResult Floppy::setWriteProtected(bool writeProtected)
{
    if (!hasDisk()) return ::testing::AssertionFailure() << "no disk in " << drive_ << ":";
    // A remount changes the flag in place, which is what keeps the files.
    return hostStep("write-protecting the disk", "mount -o remount," + std::string(writeProtected ? "ro " : "rw ") +
                                                     HostShell::quote(unixFolder()));
}

::testing::AssertionResult Floppy::eject()
{
    // The loop takes off stacked mounts one by one; a busy one is detached lazily with -l. If that
    // fails too, the exit keeps rm -rf from running on a disk still mounted. An empty drive passes
    // straight through and counts as success.
    const std::string folder = HostShell::quote(unixFolder());
    // The folder goes too: a link to nothing is a drive without a disk.
    return hostStep("ejecting the disk from " + std::string(1, drive_) + ":",
                    "while mountpoint -q " + folder + "; do umount " + folder + " || umount -l " + folder +
                        " || exit 1; done\n"
                        "rm -rf " + folder);
}

bool Floppy::hasDisk() const
{
    // Tests for the folder and not for a mount, so it relies on eject() removing the folder.
    return GetFileAttributesW(hostFolder().c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<DiskFile> Floppy::files() const
{
    std::vector<DiskFile> out;
    collectFiles(hostFolder(), L"", out);
    // A directory search promises no order; DriverCd::holdsCopies() compares this list with a
    // sorted one.
    std::sort(out.begin(), out.end(), [](const DiskFile& a, const DiskFile& b) { return a.name < b.name; });
    return out;
}

}  // namespace testing_support
