// Cuts the text of runs into the pieces a writer emits: special characters become handler calls,
// the rest is gathered into text pieces that break where the font name (and, when asked, the
// language) of the next character's script changes. A piece may span scripts; it reports the
// script of its last character.
//
// The handler is borrowed and must outlive the writer. Text is walked by code point; an unpaired
// surrogate counts as one character of its own.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/Object.h"
#include "base/core/StringBuilder.h"
#include "model/formatting/CharacterCategory.h"

namespace Quiren::Tarnel {

namespace Settings {
class CompatibilityOptions;
}
class Font;
class Inline;
class IRunWriterHandler;

class RunWriter {
public:
    // Split flags.
    static constexpr int32_t kSplitOnFontName = 1;
    static constexpr int32_t kSplitOnLanguage = 2;

    // A null handler raises ArgumentNullException ("handler"). Null compatibility options read
    // as every switch off.
    RunWriter(IRunWriterHandler* handler, const Settings::CompatibilityOptions* compatibilityOptions,
              int32_t splitFlags, bool replaceBackslashWithYen);
    RunWriter(const RunWriter&) = delete;
    RunWriter& operator=(const RunWriter&) = delete;

    // The inline's text in its own font.
    void ProcessInline(Inline& inlineNode);
    // Null or empty text does nothing; a null font raises ArgumentNullException ("font").
    void ProcessText(const String& text, Font* font);

private:
    // What the current font gives for one script, read once per ProcessText call.
    struct ScriptData {
        bool known = false;
        String fontName;
        int32_t localeId = 0;
    };

    [[nodiscard]] CharacterCategory CategoryOf(int32_t ch, Font& font) const;
    [[nodiscard]] const ScriptData& DataOf(CharacterCategory category, Font& font);
    [[nodiscard]] bool BreaksPiece(CharacterCategory next, Font& font);
    // Sends a special character to the handler; false for an ordinary character.
    bool DispatchSpecial(int32_t ch, Font& font);
    void AppendText(int32_t ch, Font& font);
    void Flush(Font& font);

    IRunWriterHandler* handler_;                                  // the caller's, outlives the writer
    const Settings::CompatibilityOptions* compatibilityOptions_;  // the document's or null
    int32_t splitFlags_;
    bool replaceBackslashWithYen_;

    // State of the ProcessText call under way.
    std::array<ScriptData, 4> scripts_{};
    bool complexScript_ = false;
    CharacterCategory hint_ = CharacterCategory::Other;
    StringBuilder piece_;
    CharacterCategory pieceCategory_ = CharacterCategory::Other;
};

}  // namespace Quiren::Tarnel
