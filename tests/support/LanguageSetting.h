// The Windows language setting (WIN.INI [intl] sLanguage, kept in the
// registry under HKCU\Control Panel\International) changed for one test and
// put back afterwards. Test cases run in parallel processes, so the object
// holds a lock shared by all processes of the Wine server while it lives:
// no other test sees or changes the setting meanwhile.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

class ScopedLanguageSetting {
public:
    ScopedLanguageSetting();  // takes the lock and keeps the current value
    ~ScopedLanguageSetting(); // puts the kept value back and releases the lock
    ScopedLanguageSetting(const ScopedLanguageSetting&) = delete;
    ScopedLanguageSetting& operator=(const ScopedLanguageSetting&) = delete;

    void set(const std::wstring& value);
    void remove();

private:
    void* lock_ = nullptr;
    std::optional<std::wstring> kept_;
};

}  // namespace testing_support
