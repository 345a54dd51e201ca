// Small rules shared by readers, writers and the model: style indexes between the model and the
// Word formats, the shape of a story, character categories that pick a run's font, quoting of
// field arguments, line ends, story types of headers, footers and separators, standard paper
// sizes, shading textures as shares of the foreground colour, and colour mixing.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "base/drawing/Size.h"
#include "drawing/DrColor.h"
#include "model/formatting/CharacterCategory.h"
#include "model/formatting/PaperSize.h"
#include "model/formatting/TextureIndex.h"
#include "model/nodes/FootnoteSeparatorType.h"
#include "model/nodes/StoryType.h"
#include "model/warnings/WarningSource.h"

namespace Quiren::Tarnel {

class ComplexFontName;
class CompositeNode;
class Font;
class IWarningCallback;
class Paragraph;
class Story;
class Style;

class WordUtil {
public:
    WordUtil() = delete;

    // The model's index of "no style" and the Word formats' one.
    static constexpr int32_t kQuirenNilIstd = 0x2FFF;
    static constexpr int32_t kWordNilIstd = 4095;
    // The first style index the Word formats cannot store.
    static constexpr int32_t kMaxIstd = 4093;
    // How far a page may be from a standard paper size and still count as it: 2 mm in twips.
    static constexpr int32_t kPaperSizeTolerance = 113;

    // Style indexes.
    [[nodiscard]] static bool IsValidIstd(int32_t istd) noexcept { return istd < kMaxIstd; }
    // True when the style's index is valid; otherwise warns (DataLoss, when there is a callback)
    // and returns false. A null style raises ArgumentNullException naming "style".
    static bool CheckValidAndWarn(const Style* style, IWarningCallback* warningCallback,
                                  WarningSource source);
    [[nodiscard]] static int32_t ToQuirenIstd(int32_t istd) noexcept {
        return istd == kWordNilIstd ? kQuirenNilIstd : istd;
    }
    [[nodiscard]] static int32_t ToWordIstd(int32_t istd) noexcept {
        return istd == kQuirenNilIstd ? kWordNilIstd : istd;
    }

    // Story shape. Annotation markers (bookmark, comment, editable and move range bounds) do not
    // count as content; a content control stands for its own content.
    // Defined with the content controls, which it asks to repair their last child.
    [[nodiscard]] static bool IsAddParagraphNeeded(CompositeNode* composite);
    // Appends an empty paragraph when the story does not end in one.
    static void EnsureNonEmptyStory(CompositeNode* story);
    [[nodiscard]] static bool ParagraphCanBeRemoved(const Paragraph* paragraph);

    // Character categories.
    [[nodiscard]] static CharacterCategory GetCharacterCategory(int32_t ch) noexcept;
    // ComplexScript when the run is marked complex script, else as below.
    [[nodiscard]] static CharacterCategory GetCharacterCategory(int32_t ch, const Font& font);
    // The plain category unless it is Other; then the run's hint decides: an East Asian hint
    // takes characters that East Asian fonts draw (see the source) to the East Asian font.
    [[nodiscard]] static CharacterCategory GetCharacterCategoryIgnoreComplexScript(int32_t ch,
                                                                                   const Font& font);
    // The argument of the category; Other and unknown values pick `other`.
    [[nodiscard]] static String GetFontNameByCategory(CharacterCategory category, const String& ascii,
                                                      const String& complexScript, const String& farEast,
                                                      const String& other);

    [[nodiscard]] static ComplexFontName* GetComplexFontNameByCategory(CharacterCategory category,
                                                                       ComplexFontName* ascii,
                                                                       ComplexFontName* complexScript,
                                                                       ComplexFontName* farEast,
                                                                       ComplexFontName* other);

    // Shading textures. The share of the foreground colour, 0 to 1, in single precision; a value
    // that is no texture raises InvalidOperationException "Unknown texture.".
    [[nodiscard]] static float GetFillingLevelByTextureIndex(TextureIndex texture);
    // The percentage texture nearest below the level in steps of 2.5 percent: None below one
    // step, Solid from 1 up (and for negative and NaN levels).
    [[nodiscard]] static TextureIndex GetTextureIndexByFillingLevel(double level) noexcept;
    // Known textures pass; anything else becomes TextureNone.
    [[nodiscard]] static TextureIndex ValidateTextureIndex(TextureIndex texture) noexcept;
    // The hatch patterns.
    [[nodiscard]] static bool IsComplexTexture(TextureIndex texture) noexcept {
        return texture >= TextureIndex::TextureDarkHorizontal &&
               texture <= TextureIndex::TextureDiagonalCross;
    }

    // Colours: `ratio` is the share of `color1` (0 gives `color2`, 1 gives `color1`). Two greys
    // mix to a grey; other colours mix through the XYZ colour space.
    [[nodiscard]] static ::Quiren::Drawing::DrColor MixColors(::Quiren::Drawing::DrColor color1,
                                                              ::Quiren::Drawing::DrColor color2,
                                                              double ratio);

    // Quoting and text.
    [[nodiscard]] static String TrimDoubleQuotes(const String& text) { return TrimDoubleQuotes(text, true); }
    // With `all`, every leading and trailing quotation mark; else at most one at each end.
    [[nodiscard]] static String TrimDoubleQuotes(const String& text, bool all);
    [[nodiscard]] static String AddDoubleQuotes(const String& text);
    // Whether the first and last characters are both quotation marks (of any of the seven
    // kinds, not necessarily matching); false for null and texts shorter than two characters.
    [[nodiscard]] static bool IsInQuotationMarks(const String& text);
    [[nodiscard]] static String EncodeMSWordUri(const String& text);
    [[nodiscard]] static String DecodeMSWordUri(const String& text);
    // Line feeds (alone or after a carriage return) become paragraph breaks; a text without a
    // line feed is returned as it is.
    [[nodiscard]] static String NormalizeToWord(const String& text);
    // Carriage returns (alone or before a line feed) become line feeds.
    [[nodiscard]] static String NormalizeToWordArt(const String& text);
    // Formats with a Word date-time picture.
    // FIXME: raises NotSupportedException until the date-time pictures exist.
    [[nodiscard]] static String FormatDateTime(const DateTime& dateTime, const String& format,
                                               int32_t languageId = 0, int32_t calendarType = 0);

    // Story types. Values outside the tables raise InvalidOperationException.
    [[nodiscard]] static StoryType HeaderFooterTypeToStoryType(HeaderFooterType type);
    [[nodiscard]] static HeaderFooterType StoryTypeToHeaderFooterType(StoryType storyType);
    [[nodiscard]] static StoryType FootnoteSeparatorTypeToStoryType(Notes::FootnoteSeparatorType type);

    // Paper sizes, width by height in twips. A value outside the table raises
    // IndexOutOfRangeException; Custom is 0 by 0.
    [[nodiscard]] static ::Quiren::Drawing::Size PaperSizeToSize(PaperSize paperSize);
    // The first standard size within the tolerance (Custom excluded), compared turned by 90
    // degrees when `landscape`; Custom when none matches.
    [[nodiscard]] static PaperSize SizeToPaperSize(int32_t width, int32_t height, bool landscape) noexcept;
};

}  // namespace Quiren::Tarnel
