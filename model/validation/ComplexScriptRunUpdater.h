// Splits a run at the borders between a few scripts that need special treatment (Sinhala, Thai,
// Mongolian, Ethiopic, Runic, Khmer, the word joiner and a block of emoji) and forces attributes
// on each piece: the complex-script flag with matching complex-script size, bold and italic, the
// complex-script language, and a font that has the characters when the run's font lacks them.
// The document builder runs it on every run it inserts; the pre-save pass on every run when the
// save asks to update ambiguous text fonts. Its changes stay.
//
// Whether a font lacks a character is read from the document's font table when its entry carries
// Unicode ranges, else asked of the registered validation fonts (none registered: lacking).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel {

class Run;

class ComplexScriptRunUpdater final {
public:
    ComplexScriptRunUpdater() = delete;

    struct CharacterInfo {
        int32_t FromCharCode;
        int32_t ToCharCode;  // inclusive
        int32_t Language;    // Windows language identifier, 0 for none
        const char16_t* FontName;
        bool SetComplexScript;
    };

    // The run must be in a paragraph: split pieces are inserted before it, and the run keeps the
    // last piece. The run is cut in one pass over its text.
    static void DoProcess(Run& run);

    // The entry of the script table holding the code unit, or null.
    [[nodiscard]] static const CharacterInfo* FindScript(char16_t ch) noexcept;
    // The entry of the emoji table holding the code point, or null.
    [[nodiscard]] static const CharacterInfo* FindEmoji(int32_t codePoint) noexcept;
};

}  // namespace Quiren::Tarnel
