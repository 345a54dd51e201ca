#include "model/rw/RunWriter.h"

#include "base/core/Exceptions.h"
#include "model/formatting/Font.h"
#include "model/nodes/Inline.h"
#include "model/nodes/WordUtil.h"
#include "model/rw/IRunWriterHandler.h"
#include "model/settings/CompatibilityOptions.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kYenSign = 0x00A5;
// The primary language of a locale id; Japanese is 0x11 whatever the sublanguage.
constexpr int32_t kPrimaryLanguageMask = 0x3FF;
constexpr int32_t kJapanese = 0x11;

bool IsHighSurrogate(char16_t c) noexcept {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) noexcept {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

RunWriter::RunWriter(IRunWriterHandler* handler, const Settings::CompatibilityOptions* compatibilityOptions,
                     int32_t splitFlags, bool replaceBackslashWithYen)
    : handler_(handler),
      compatibilityOptions_(compatibilityOptions),
      splitFlags_(splitFlags),
      replaceBackslashWithYen_(replaceBackslashWithYen) {
    if (!handler)
        throw ArgumentNullException(u"handler");
}

void RunWriter::ProcessInline(Inline& inlineNode) {
    ProcessText(inlineNode.GetText(), inlineNode.Font());
}

void RunWriter::ProcessText(const String& text, Font* font) {
    if (text.IsNull() || text.Length() == 0)
        return;
    if (!font)
        throw ArgumentNullException(u"font");
    scripts_ = {};
    complexScript_ = font->ComplexScript();
    hint_ = font->CharacterCategoryHint();
    piece_.Clear();
    const int32_t length = text.Length();
    for (int32_t i = 0; i < length; ++i) {
        int32_t ch = text[i];
        // A pair makes one code point; a lone surrogate stays one character and never reads on.
        if (IsHighSurrogate(text[i]) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
            ch = 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (!DispatchSpecial(ch, *font))
            AppendText(ch, *font);
    }
    Flush(*font);
}

CharacterCategory RunWriter::CategoryOf(int32_t ch, Font& font) const {
    if (complexScript_)
        return CharacterCategory::ComplexScript;
    const CharacterCategory plain = WordUtil::GetCharacterCategory(ch);
    // Only an East Asian hint can move a character of no particular script; ask the font then.
    if (plain != CharacterCategory::Other || hint_ == CharacterCategory::Other ||
        hint_ == CharacterCategory::ComplexScript)
        return plain;
    return WordUtil::GetCharacterCategoryIgnoreComplexScript(ch, font);
}

const RunWriter::ScriptData& RunWriter::DataOf(CharacterCategory category, Font& font) {
    const auto index = static_cast<size_t>(category) & 3u;
    ScriptData& data = scripts_[index];
    if (!data.known) {
        data.fontName = font.GetFontName(category);
        data.localeId = font.GetLocaleId(category);
        data.known = true;
    }
    return data;
}

bool RunWriter::BreaksPiece(CharacterCategory next, Font& font) {
    if (piece_.Length() == 0 || next == pieceCategory_)
        return false;
    const ScriptData& current = DataOf(pieceCategory_, font);
    const ScriptData& coming = DataOf(next, font);
    if ((splitFlags_ & kSplitOnFontName) != 0 && current.fontName != coming.fontName)
        return true;
    return (splitFlags_ & kSplitOnLanguage) != 0 && current.localeId != coming.localeId;
}

bool RunWriter::DispatchSpecial(int32_t ch, Font& font) {
    switch (ch) {
        case 0x0002:
            return true;
        case 0x0009:
            Flush(font);
            handler_->DoTab();
            return true;
        case 0x000B:
            Flush(font);
            handler_->DoLineBreak();
            return true;
        case 0x000C:
            Flush(font);
            handler_->DoPageBreak();
            return true;
        case 0x000D:
            Flush(font);
            handler_->DoInlineParagraphBreak();
            return true;
        case 0x000E:
            Flush(font);
            handler_->DoColumnBreak();
            return true;
        case 0x001E:
            Flush(font);
            handler_->DoNonBreakingHyphen();
            return true;
        case 0x001F:
            Flush(font);
            handler_->DoOptionalHyphen();
            return true;
        case 0x00A0:
        case 0x2002:
            Flush(font);
            handler_->DoNonBreakingSpace();
            return true;
        case 0x00AD:
            Flush(font);
            handler_->DoUnicodeOptionalHyphen();
            return true;
        case 0x200E:
        case 0x200F:
            Flush(font);
            handler_->DoLtrRtlMarks(&font, ch == 0x200F);
            return true;
        case u'\\':
            if (!handler_->HandleBackslash())
                return false;
            Flush(font);
            handler_->DoBackslash();
            return true;
        default:
            return false;
    }
}

void RunWriter::AppendText(int32_t ch, Font& font) {
    const CharacterCategory category = CategoryOf(ch, font);
    if (BreaksPiece(category, font))
        Flush(font);
    if (ch == u'\\' && replaceBackslashWithYen_ && compatibilityOptions_ &&
        compatibilityOptions_->DoNotLeaveBackslashAlone() &&
        (font.LocaleIdFarEast() & kPrimaryLanguageMask) == kJapanese)
        ch = kYenSign;
    if (ch > 0xFFFF) {
        piece_.Append(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
        piece_.Append(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
    } else {
        piece_.Append(static_cast<char16_t>(ch));
    }
    pieceCategory_ = category;
}

void RunWriter::Flush(Font& font) {
    if (piece_.Length() == 0)
        return;
    const String text = piece_.ToString();
    piece_.Clear();
    handler_->DoText(&font, text, pieceCategory_);
}

}  // namespace Quiren::Tarnel
