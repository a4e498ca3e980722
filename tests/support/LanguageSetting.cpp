/*
 * Swaps one registry value of the current user for the life of an object. The constructor takes a
 * named mutex and then reads the value; set and remove write straight to the registry; the
 * destructor writes the first reading back before it gives up the mutex. An empty optional stands
 * for a missing value in both directions, so a setting that was absent ends up absent again.
 */
#include "tests/support/LanguageSetting.h"

#include <windows.h>

#include <stdexcept>

namespace testing_support {

namespace {

const wchar_t* const internationalKey = L"Control Panel\\International";
const wchar_t* const languageValue = L"sLanguage";

HKEY openInternational()
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, internationalKey, 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot open HKCU\\Control Panel\\International");
    return key;
}

std::optional<std::wstring> readLanguage()
{
    HKEY key = openInternational();
    wchar_t data[256] = {};
    // One character is held back from the size, so the zero-filled buffer stays terminated even if
    // the stored string has no terminator.
    DWORD size = sizeof(data) - sizeof(wchar_t);
    DWORD type = 0;
    LONG rc = RegQueryValueExW(key, languageValue, nullptr, &type, reinterpret_cast<BYTE*>(data),
                               &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    return std::wstring(data, size / sizeof(wchar_t)).c_str();  // without the terminator
}

void writeLanguage(const std::optional<std::wstring>& value)
{
    HKEY key = openInternational();
    if (value) {
        RegSetValueExW(key, languageValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
    } else {
        RegDeleteValueW(key, languageValue);
    }
    RegCloseKey(key);
}

}  // namespace

ScopedLanguageSetting::ScopedLanguageSetting()
{
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"DriverCdTests.LanguageSetting");
    if (!mutex) throw std::runtime_error("cannot create the language setting lock");
    DWORD wait = WaitForSingleObject(mutex, 60000);
    // An abandoned mutex, left by a process that ended without releasing it, is owned by this
    // thread just like a free one.
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
        CloseHandle(mutex);
        throw std::runtime_error("the language setting stayed locked for 60 s");
    }
    lock_ = mutex;
    kept_ = readLanguage();
}

ScopedLanguageSetting::~ScopedLanguageSetting()
{
    writeLanguage(kept_);
    // Windows lets only the owning thread release a mutex, so the object must go on the thread
    // that made it.
    ReleaseMutex(static_cast<HANDLE>(lock_));
    CloseHandle(static_cast<HANDLE>(lock_));
}

void ScopedLanguageSetting::set(const std::wstring& value) { writeLanguage(value); }

void ScopedLanguageSetting::remove() { writeLanguage(std::nullopt); }

}  // namespace testing_support
