// The table-driven replacers a font builder attaches to a font's glyph store.
#pragma once

#include "text/fontsources/data/CharacterReplacerBase.h"

namespace Quiren {

// FIXME: the replacement tables are filled by the font-sources work; until then each replacer
// offers nothing, so a missing character falls back to the missing glyph.
class SymbolCharacterReplacer final : public CharacterReplacerBase {
public:
    void Replace(int32_t, std::vector<int32_t>&) const override {}
};

class Win1252PuaCharacterReplacer final : public CharacterReplacerBase {
public:
    void Replace(int32_t, std::vector<int32_t>&) const override {}
};

class ControlCharacterReplacer final : public CharacterReplacerBase {
public:
    void Replace(int32_t, std::vector<int32_t>&) const override {}
};

}  // namespace Quiren
