#include "classlib/runtime/ProfileSection.h"

#include "classlib/runtime/Paths.h"
#include "classlib/runtime/Profile.h"

#include <windows.h>

#include <vector>

namespace cl {

namespace {

// What the profile functions take off around keys and values: ASCII blanks
// and the DOS end-of-file mark, not a no-break space.
bool isProfileBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x1a; }

std::wstring trimmed(std::wstring_view text)
{
    std::size_t start = 0, end = text.size();
    while (start < end && isProfileBlank(text[start])) ++start;
    while (end > start && isProfileBlank(text[end - 1])) --end;
    return std::wstring(text.substr(start, end - start));
}

// Names compare as the profile functions compare them: the letter case of
// a to z ignored, other letters as they are.
std::wstring nameKey(std::wstring name)
{
    for (wchar_t& c : name)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return name;
}

// A value as a single-key read hands it back: quotes of the same kind at
// both ends removed, cut to fit the 255-character buffer. As the system does
// it, the closing quote is taken off after the cut, so a quoted value of
// exactly 255 characters within its quotes loses its last character.
std::wstring bufferedValue(std::wstring_view value)
{
    bool quoted = false;
    if (value.size() > 1 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0]) {
        quoted = true;
        value.remove_prefix(1);
    }
    std::wstring out(value.substr(0, ProfileValueBufferChars - 1));
    if (quoted && value.size() <= ProfileValueBufferChars) out.pop_back();
    return out;
}

// The whole section, each line "key=value" or "key" ended by a null, the
// list by a second one. The buffer grows until the section fits: the system
// says it did not by filling it to two characters short of its end.
std::wstring sectionText(const std::wstring& file, const std::wstring& section)
{
    std::vector<wchar_t> buffer(32768);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetPrivateProfileSectionW(section.c_str(), buffer.data(), size, file.c_str());
        if (length + 2 < size) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

ProfileSection::ProfileSection(const ShortString& file, const ShortString& section)
    : file_(file), section_(section)
{
    requireProfileTextFits(file, L"ファイル名");
    requireProfileTextFits(section, L"セクション名");
    // A name without a folder reads as a missing file (ReadPrivateProfile).
    if (ExtractFilePath(file).empty()) return;
    fileRead_ = true;

    // A single-key read ignores blanks around the section's name.
    const std::wstring text = sectionText(file.toWide(), trimmed(section.toWide()));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\0', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring_view line(text.data() + start, end - start);
        start = end + 1;

        const std::size_t equals = line.find(L'=');
        std::optional<std::wstring> value;
        if (equals != std::wstring_view::npos) value = trimmed(line.substr(equals + 1));
        // The first line of a key is the one a single-key read finds.
        keys_.emplace(nameKey(trimmed(line.substr(0, equals))), std::move(value));
    }
}

ShortString ProfileSection::value(const ShortString& key, const ShortString& defaultValue) const
{
    requireProfileTextFits(key, L"キー名");
    requireProfileTextFits(defaultValue, L"既定値");

    // What the section's text cannot answer goes to the single-key read: a
    // file name that was not read, and the comment lines and lines without
    // a name, which the text leaves out but a single-key read may find.
    const std::wstring name = trimmed(key.toWide());
    if (!fileRead_ || name.empty() || name[0] == L';') return ReadPrivateProfile(file_, section_, key, defaultValue);

    const auto found = keys_.find(nameKey(name));
    if (found != keys_.end() && found->second)
        return ShortString::fromWide(bufferedValue(*found->second), CodePage::System);

    // The system drops blanks at the end of a default before it uses it.
    std::wstring fallback = defaultValue.toWide();
    while (!fallback.empty() && fallback.back() == L' ') fallback.pop_back();
    return ShortString::fromWide(bufferedValue(fallback), CodePage::System);
}

}  // namespace cl
