#include "text/fontsources/data/CharacterReplacers.h"

#include <array>
#include <cstddef>

namespace Quiren {

namespace {

constexpr int32_t kSymbolAreaOffset = 0xF000;

const TableCharacterReplacer::Table& ControlTable() {
    static const TableCharacterReplacer::Table table = [] {
        TableCharacterReplacer::Table map;
        for (int32_t c = 0x2000; c <= 0x200A; ++c)
            map.emplace(c, 0x20);
        return map;
    }();
    return table;
}

const TableCharacterReplacer::Table& LinuxTable() {
    static const TableCharacterReplacer::Table table = {
        {0xF0B7, 0x2022}, {0x0000, 0x0020}, {0x22C3, 0x222A}, {0x22C5, 0x2219}};
    return table;
}

const TableCharacterReplacer::Table& SymbolTable() {
    static const TableCharacterReplacer::Table table = [] {
        TableCharacterReplacer::Table map;
        for (int32_t c = 0x20; c <= 0xFF; ++c) {
            map.emplace(c, c + kSymbolAreaOffset);
            map.emplace(c + kSymbolAreaOffset, c);
        }
        return map;
    }();
    return table;
}

// The characters of Windows-1252's bytes 0x80-0x9F; 0 where the page defines none.
constexpr std::array<int32_t, 32> kWin1252HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const TableCharacterReplacer::Table& Win1252PuaTable() {
    static const TableCharacterReplacer::Table table = [] {
        TableCharacterReplacer::Table map;
        for (int32_t i = 0; i < static_cast<int32_t>(kWin1252HighControls.size()); ++i)
            if (kWin1252HighControls[static_cast<std::size_t>(i)] != 0)
                map.emplace(kWin1252HighControls[static_cast<std::size_t>(i)], kSymbolAreaOffset + 0x80 + i);
        return map;
    }();
    return table;
}

}  // namespace

void TableCharacterReplacer::Replace(int32_t charCode, std::vector<int32_t>& candidates) const {
    auto found = table_->find(charCode);
    if (found != table_->end())
        candidates.push_back(found->second);
}

ControlCharacterReplacer::ControlCharacterReplacer() : TableCharacterReplacer(ControlTable()) {}
LinuxCharacterReplacer::LinuxCharacterReplacer() : TableCharacterReplacer(LinuxTable()) {}
SymbolCharacterReplacer::SymbolCharacterReplacer() : TableCharacterReplacer(SymbolTable()) {}
Win1252PuaCharacterReplacer::Win1252PuaCharacterReplacer() : TableCharacterReplacer(Win1252PuaTable()) {}

}  // namespace Quiren
