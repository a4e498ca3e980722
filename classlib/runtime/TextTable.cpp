/*
 * Reads a language row from the program's resources and keeps it for later calls. resource looks
 * in its cache first, then hands the raw bytes to parse, which checks them while reading and
 * throws on a mismatch. find searches the finished entries in order, so the first of two equal
 * slots wins.
 */
#include "classlib/runtime/TextTable.h"

#include "classlib/runtime/Exceptions.h"

#include <windows.h>

#include <map>
#include <memory>

namespace cl {

namespace {

[[noreturn]] void damaged(const std::string& name)
{
    throw Exception(L"テキスト表 " + toWide(name, CodePage::Western) + L" が壊れています");
}

}  // namespace

// Layout: "TXT1", code page (u16), entry count (u16), then per entry the slot
// name's length (u8) and bytes, the text's length (u16) and bytes; numbers
// little-endian.
TextTable TextTable::parse(const std::string& bytes, const std::string& name)
{
    std::size_t pos = 0;
    // Called before bytes are read, so a length that points past the end throws instead of reading
    // beyond the data.
    auto need = [&](std::size_t n) {
        if (pos + n > bytes.size()) damaged(name);
    };
    auto u8 = [&]() -> unsigned {
        need(1);
        return static_cast<unsigned char>(bytes[pos++]);
    };
    auto u16 = [&]() -> unsigned {
        // The low byte is read in its own statement to fix the order: E4 04 gives 0xE4 + 0x0400 =
        // 1252.
        unsigned lo = u8();
        return lo | (u8() << 8);
    };
    auto take = [&](std::size_t n) {
        need(n);
        std::string out = bytes.substr(pos, n);
        pos += n;
        return out;
    };
    if (take(4) != "TXT1") damaged(name);
    TextTable table;
    unsigned cp = u16();
    if (cp != 1252 && cp != 932) damaged(name);
    table.codePage_ = static_cast<CodePage>(cp);
    unsigned count = u16();
    for (unsigned i = 0; i < count; ++i) {
        Entry entry;
        entry.slot = take(u8());
        entry.text = take(u16());
        // text() would cut a longer entry silently; 255 bytes pass, 256 are refused.
        if (entry.text.size() > ShortString::MaxLength) damaged(name);
        table.entries_.push_back(std::move(entry));
    }
    // Bytes left over mean that the entry count or a length is wrong.
    if (pos != bytes.size()) damaged(name);
    return table;
}

const TextTable& TextTable::resource(const std::string& name)
{
    // Entries are never removed and each table has its own allocation, so returned references stay
    // valid as more rows load.
    static std::map<std::string, std::unique_ptr<TextTable>> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return *it->second;
    std::wstring wide = toWide(name, CodePage::Western);
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC info = FindResourceW(module, wide.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!info) throw Exception(L"テキスト表 " + wide + L" がリソースにありません");
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, info)));
    // parse throws before anything is stored, so a damaged row is not cached.
    auto table = std::make_unique<TextTable>(parse(std::string(data, SizeofResource(module, info)), name));
    return *loaded.emplace(name, std::move(table)).first->second;
}

const TextTable::Entry* TextTable::find(const std::string& slot) const
{
    for (const Entry& entry : entries_)
        if (entry.slot == slot) return &entry;
    return nullptr;
}

}  // namespace cl
