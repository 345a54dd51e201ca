// The table-driven replacers a font builder attaches to a font's glyph store: each proposes the
// one code point its table maps a character to.
#pragma once

#include <unordered_map>

#include "text/fontsources/data/CharacterReplacerBase.h"

namespace Quiren {

// Proposes the mapped code point of a character in the table, nothing for one outside it. The
// table is shared, built once per process and only read afterwards, so one replacer may serve any
// number of fonts and threads.
class TableCharacterReplacer : public CharacterReplacerBase {
public:
    using Table = std::unordered_map<int32_t, int32_t>;

    void Replace(int32_t charCode, std::vector<int32_t>& candidates) const override;

protected:
    // `table` outlives every replacer (a function-local static).
    explicit TableCharacterReplacer(const Table& table) noexcept : table_(&table) {}

private:
    const Table* table_ = nullptr;  // not owned
};

// The widths of space U+2000-U+200A look like a normal space.
class ControlCharacterReplacer final : public TableCharacterReplacer {
public:
    ControlCharacterReplacer();
};

// Characters written on Windows that the fonts of Unix-like systems draw under a plainer code:
// the private-use bullet, U+0000, and two set operators.
class LinuxCharacterReplacer final : public TableCharacterReplacer {
public:
    LinuxCharacterReplacer();
};

// Symbol fonts keep their glyphs at U+F020-U+F0FF: U+0020-U+00FF and those codes map both ways.
class SymbolCharacterReplacer final : public TableCharacterReplacer {
public:
    SymbolCharacterReplacer();
};

// Text that went through Windows-1252 holds typographic characters a symbol font stores at the
// private-use position of their byte (U+20AC at U+F080).
class Win1252PuaCharacterReplacer final : public TableCharacterReplacer {
public:
    Win1252PuaCharacterReplacer();
};

}  // namespace Quiren
