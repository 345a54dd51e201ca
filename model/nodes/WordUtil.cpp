#include "model/nodes/WordUtil.h"

#include <array>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/MathUtil.h"
#include "drawing/XYZColor.h"
#include "model/formatting/EastAsianWidthResolver.h"
#include "model/formatting/Font.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/warnings/WarningUtil.h"
#include "text/unicode/CharacterClassifier.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kQuote = u'"';
constexpr std::u16string_view kQuotationMarks = u"\u0022\u00AB\u00BB\u201C\u201D\u201E\u201F";

// Width by height in twips, in PaperSize order; millimetres and inches were converted with
// 1440 / 25.4 and 1440 twips and rounded half to even. Ledger is kept landscape.
constexpr std::array<::Quiren::Drawing::Size, 20> kPaperSizes = {{
    {16838, 23811}, {11906, 16838}, {8391, 11906},  {14173, 20013}, {9978, 14173},
    {10440, 15120}, {12240, 18720}, {24480, 15840}, {12240, 20160}, {12240, 15840},
    {6236, 12472},  {12197, 15595}, {7920, 12240},  {15840, 24480}, {14400, 20160},
    {15840, 24480}, {5940, 13680},  {14570, 20636}, {10318, 14570}, {0, 0},
}};
static_assert(kPaperSizes.size() == static_cast<size_t>(PaperSize::Custom) + 1);

// The percentage textures with their share of the foreground in tenths of a percent.
struct PercentTexture {
    TextureIndex texture;
    int32_t tenths;
};
constexpr PercentTexture kPercentTextures[] = {
    {TextureIndex::Texture2Pt5Percent, 25},   {TextureIndex::Texture5Percent, 50},
    {TextureIndex::Texture7Pt5Percent, 75},   {TextureIndex::Texture10Percent, 100},
    {TextureIndex::Texture12Pt5Percent, 125}, {TextureIndex::Texture15Percent, 150},
    {TextureIndex::Texture17Pt5Percent, 175}, {TextureIndex::Texture20Percent, 200},
    {TextureIndex::Texture22Pt5Percent, 225}, {TextureIndex::Texture25Percent, 250},
    {TextureIndex::Texture27Pt5Percent, 275}, {TextureIndex::Texture30Percent, 300},
    {TextureIndex::Texture32Pt5Percent, 325}, {TextureIndex::Texture35Percent, 350},
    {TextureIndex::Texture37Pt5Percent, 375}, {TextureIndex::Texture40Percent, 400},
    {TextureIndex::Texture42Pt5Percent, 425}, {TextureIndex::Texture45Percent, 450},
    {TextureIndex::Texture47Pt5Percent, 475}, {TextureIndex::Texture50Percent, 500},
    {TextureIndex::Texture52Pt5Percent, 525}, {TextureIndex::Texture55Percent, 550},
    {TextureIndex::Texture57Pt5Percent, 575}, {TextureIndex::Texture60Percent, 600},
    {TextureIndex::Texture62Pt5Percent, 625}, {TextureIndex::Texture65Percent, 650},
    {TextureIndex::Texture67Pt5Percent, 675}, {TextureIndex::Texture70Percent, 700},
    {TextureIndex::Texture72Pt5Percent, 725}, {TextureIndex::Texture75Percent, 750},
    {TextureIndex::Texture77Pt5Percent, 775}, {TextureIndex::Texture80Percent, 800},
    {TextureIndex::Texture82Pt5Percent, 825}, {TextureIndex::Texture85Percent, 850},
    {TextureIndex::Texture87Pt5Percent, 875}, {TextureIndex::Texture90Percent, 900},
    {TextureIndex::Texture92Pt5Percent, 925}, {TextureIndex::Texture95Percent, 950},
    {TextureIndex::Texture97Pt5Percent, 975},
};
// One step of GetTextureIndexByFillingLevel per entry, in order.
constexpr int32_t kFillingSteps = 40;
static_assert(std::size(kPercentTextures) == kFillingSteps - 1);

Node* NextNonAnnotationSibling(const Node* node) noexcept {
    Node* next = node->NextSibling();
    while (next && NodeUtil::IsCrossStructureAnnotation(next))
        next = next->NextSibling();
    return next;
}

Node* PreviousNonAnnotationSibling(const Node* node) noexcept {
    Node* previous = node->PreviousSibling();
    while (previous && NodeUtil::IsCrossStructureAnnotation(previous))
        previous = previous->PreviousSibling();
    return previous;
}

bool IsStoryBoundary(NodeType type) noexcept {
    return type == NodeType::Body || type == NodeType::Cell || type == NodeType::Comment ||
           type == NodeType::Footnote;
}

bool IsQuotationMark(char16_t ch) noexcept {
    return kQuotationMarks.find(ch) != std::u16string_view::npos;
}

}  // namespace

bool WordUtil::CheckValidAndWarn(const Style* style, IWarningCallback* warningCallback,
                                 WarningSource source) {
    ArgumentUtil::CheckNotNull(style, u"style");
    if (IsValidIstd(style->Istd()))
        return true;
    WarningUtil::WarnDataLoss(warningCallback, source,
                              u"Style '{0}' has style index unsupported by target format.", style->Name());
    return false;
}

void WordUtil::EnsureNonEmptyStory(CompositeNode* story) {
    if (IsAddParagraphNeeded(story))
        story->AppendChild(MakeRef<Paragraph>(story->Document()));
}

bool WordUtil::ParagraphCanBeRemoved(const Paragraph* paragraph) {
    if (const Node* previous = PreviousNonAnnotationSibling(paragraph)) {
        if (previous->NodeType() == NodeType::Paragraph)
            return true;
        if (previous->IsComposite()) {
            const Node* last = static_cast<const CompositeNode*>(previous)->LastChild();
            if (last && last->NodeType() == NodeType::Paragraph)
                return true;
        }
    }
    for (const Node* node = paragraph; node; node = node->ParentNode()) {
        if (IsStoryBoundary(node->NodeType()))
            return false;
        if (NextNonAnnotationSibling(node))
            return true;
    }
    return true;
}

CharacterCategory WordUtil::GetCharacterCategory(int32_t ch) noexcept {
    if (ch >= 0 && ch <= 127)
        return CharacterCategory::Ascii;
    if (ch > 0xFFFF)
        return CharacterClassifier::IsSurrogateCjk(ch) ? CharacterCategory::FarEast
                                                       : CharacterCategory::Other;
    if (ch < 0)
        return CharacterCategory::Other;
    const auto unit = static_cast<char16_t>(ch);
    if (CharacterClassifier::IsCjk(unit))
        return CharacterCategory::FarEast;
    if ((unit >= 0x0590 && unit <= 0x0DFF) || (unit >= 0xFB1D && unit <= 0xFDFF) ||
        (unit >= 0xFE70 && unit <= 0xFEFF) || CharacterClassifier::IsThai(unit))
        return CharacterCategory::ComplexScript;
    return CharacterCategory::Other;
}

CharacterCategory WordUtil::GetCharacterCategory(int32_t ch, const Font& font) {
    if (font.ComplexScript())
        return CharacterCategory::ComplexScript;
    return GetCharacterCategoryIgnoreComplexScript(ch, font);
}

CharacterCategory WordUtil::GetCharacterCategoryIgnoreComplexScript(int32_t ch, const Font& font) {
    const CharacterCategory category = GetCharacterCategory(ch);
    if (category != CharacterCategory::Other)
        return category;
    const CharacterCategory hint = font.CharacterCategoryHint();
    if (hint == CharacterCategory::Other || hint == CharacterCategory::ComplexScript)
        return CharacterCategory::Other;
    if (hint != CharacterCategory::FarEast)
        return hint;
    const bool noThemeFont = font.ThemeFontFarEast() == Themes::ThemeFont::None;
    if (ch >= 0x0100 && ch <= 0x02AF && noThemeFont)
        return CharacterCategory::Other;
    if (ch >= 0x02B0 && ch <= 0x04FF && noThemeFont) {
        const String name = font.NameFarEast();
        if (name == u"Times New Roman" || name == u"Times New Roman CYR")
            return CharacterCategory::Other;
    }
    if (ch >= 0x0500 && ch <= 0x058F)
        return CharacterCategory::Other;
    // Only the Latin-1 supplement has a width that depends on the locale; the rest is wide.
    const bool wide = ch > 0xFFFF || EastAsianWidthResolver::IsWideCharacter(static_cast<char16_t>(ch),
                                                                             font.LocaleIdFarEast());
    return wide ? CharacterCategory::FarEast : CharacterCategory::Other;
}

ComplexFontName* WordUtil::GetComplexFontNameByCategory(CharacterCategory category, ComplexFontName* ascii,
                                                        ComplexFontName* complexScript,
                                                        ComplexFontName* farEast, ComplexFontName* other) {
    switch (category) {
        case CharacterCategory::Ascii:
            return ascii;
        case CharacterCategory::ComplexScript:
            return complexScript;
        case CharacterCategory::FarEast:
            return farEast;
        default:
            return other;
    }
}

float WordUtil::GetFillingLevelByTextureIndex(TextureIndex texture) {
    switch (texture) {
        case TextureIndex::TextureNone:
        case TextureIndex::TextureNil:
            return 0;
        case TextureIndex::TextureSolid:
            return 1;
        case TextureIndex::TextureDarkHorizontal:
        case TextureIndex::TextureDarkVertical:
        case TextureIndex::TextureDarkDiagonalDown:
        case TextureIndex::TextureDarkDiagonalUp:
        case TextureIndex::TextureDarkCross:
            return 0.5f;
        case TextureIndex::TextureDarkDiagonalCross:
            return 0.7f;
        case TextureIndex::TextureHorizontal:
        case TextureIndex::TextureVertical:
        case TextureIndex::TextureDiagonalDown:
        case TextureIndex::TextureDiagonalUp:
            return 0.25f;
        case TextureIndex::TextureCross:
            return 0.35f;
        case TextureIndex::TextureDiagonalCross:
            return 0.3f;
        default:
            break;
    }
    for (const auto& entry : kPercentTextures)
        if (entry.texture == texture)
            return static_cast<float>(entry.tenths / 1000.0);
    throw InvalidOperationException(u"Unknown texture.");
}

TextureIndex WordUtil::GetTextureIndexByFillingLevel(double level) noexcept {
    const int32_t step = MathUtil::Truncate(level * kFillingSteps);
    if (step == 0)
        return TextureIndex::TextureNone;
    if (step < 0 || step >= kFillingSteps)
        return TextureIndex::TextureSolid;
    return kPercentTextures[step - 1].texture;
}

TextureIndex WordUtil::ValidateTextureIndex(TextureIndex texture) noexcept {
    const auto value = static_cast<int32_t>(texture);
    const bool known = (value >= 0 && value <= 25) || (value >= 35 && value <= 61) || value == 65535;
    return known ? texture : TextureIndex::TextureNone;
}

::Quiren::Drawing::DrColor WordUtil::MixColors(::Quiren::Drawing::DrColor color1,
                                               ::Quiren::Drawing::DrColor color2, double ratio) {
    if (ratio == 0)
        return color2;
    if (ratio == 1)
        return color1;
    if (color1.IsGray() && color2.IsGray()) {
        const int32_t level = MathUtil::Truncate(color2.R() * (1 - ratio) + color1.R() * ratio);
        return ::Quiren::Drawing::DrColor(level, level, level);
    }
    return ::Quiren::Drawing::XYZColor::MixColorsThroughXyz(color1, color2, ratio);
}

String WordUtil::GetFontNameByCategory(CharacterCategory category, const String& ascii,
                                       const String& complexScript, const String& farEast,
                                       const String& other) {
    switch (category) {
        case CharacterCategory::Ascii:
            return ascii;
        case CharacterCategory::ComplexScript:
            return complexScript;
        case CharacterCategory::FarEast:
            return farEast;
        default:
            return other;
    }
}

String WordUtil::TrimDoubleQuotes(const String& text, bool all) {
    std::u16string_view view = text.View();
    size_t start = 0;
    size_t end = view.size();
    while (start < end && view[start] == kQuote) {
        ++start;
        if (!all)
            break;
    }
    while (end > start && view[end - 1] == kQuote) {
        --end;
        if (!all)
            break;
    }
    if (start == 0 && end == view.size())
        return text;
    return text.Substring(static_cast<int32_t>(start), static_cast<int32_t>(end - start));
}

String WordUtil::AddDoubleQuotes(const String& text) {
    return String::Concat({u"\"", text.View(), u"\""});
}

bool WordUtil::IsInQuotationMarks(const String& text) {
    if (text.Length() < 2)
        return false;
    return IsQuotationMark(text[0]) && IsQuotationMark(text[text.Length() - 1]);
}

String WordUtil::EncodeMSWordUri(const String& text) {
    return AddDoubleQuotes(text.Replace(u"\\", u"\\\\"));
}

String WordUtil::DecodeMSWordUri(const String& text) {
    return TrimDoubleQuotes(text).Replace(u"\\\\", u"\\");
}

String WordUtil::NormalizeToWord(const String& text) {
    if (!text.Contains(u'\n'))
        return text;
    return text.Replace(u"\r\n", u"\r").Replace(u'\n', u'\r');
}

String WordUtil::NormalizeToWordArt(const String& text) {
    return text.Replace(u"\r\n", u"\n").Replace(u'\r', u'\n');
}

String WordUtil::FormatDateTime(const DateTime&, const String&, int32_t, int32_t) {
    throw NotSupportedException();
}

StoryType WordUtil::HeaderFooterTypeToStoryType(HeaderFooterType type) {
    const auto value = static_cast<int32_t>(type);
    if (value < 0 || value > static_cast<int32_t>(HeaderFooterType::FooterFirst))
        throw InvalidOperationException(u"Unknown header or footer type.");
    static constexpr StoryType kStories[] = {StoryType::EvenPagesHeader, StoryType::PrimaryHeader,
                                             StoryType::EvenPagesFooter, StoryType::PrimaryFooter,
                                             StoryType::FirstPageHeader, StoryType::FirstPageFooter};
    return kStories[value];
}

HeaderFooterType WordUtil::StoryTypeToHeaderFooterType(StoryType storyType) {
    switch (storyType) {
        case StoryType::EvenPagesHeader:
            return HeaderFooterType::HeaderEven;
        case StoryType::PrimaryHeader:
            return HeaderFooterType::HeaderPrimary;
        case StoryType::EvenPagesFooter:
            return HeaderFooterType::FooterEven;
        case StoryType::PrimaryFooter:
            return HeaderFooterType::FooterPrimary;
        case StoryType::FirstPageHeader:
            return HeaderFooterType::HeaderFirst;
        case StoryType::FirstPageFooter:
            return HeaderFooterType::FooterFirst;
        default:
            throw InvalidOperationException(u"This story is not a header or footer story.");
    }
}

StoryType WordUtil::FootnoteSeparatorTypeToStoryType(Notes::FootnoteSeparatorType type) {
    const auto value = static_cast<int32_t>(type);
    if (value < 0 || value > static_cast<int32_t>(Notes::FootnoteSeparatorType::EndnoteContinuationNotice))
        throw InvalidOperationException(u"Unknown footnote or endnote separator type.");
    return static_cast<StoryType>(static_cast<int32_t>(StoryType::FootnoteSeparator) + value);
}

::Quiren::Drawing::Size WordUtil::PaperSizeToSize(PaperSize paperSize) {
    const auto index = static_cast<int32_t>(paperSize);
    if (index < 0 || index >= static_cast<int32_t>(kPaperSizes.size()))
        throw IndexOutOfRangeException();
    return kPaperSizes[index];
}

PaperSize WordUtil::SizeToPaperSize(int32_t width, int32_t height, bool landscape) noexcept {
    if (landscape)
        std::swap(width, height);
    const auto within = [](int32_t a, int32_t b) {
        return std::abs(static_cast<int64_t>(a) - b) <= kPaperSizeTolerance;
    };
    for (int32_t i = 0; i < static_cast<int32_t>(PaperSize::Custom); ++i)
        if (within(kPaperSizes[i].Width, width) && within(kPaperSizes[i].Height, height))
            return static_cast<PaperSize>(i);
    return PaperSize::Custom;
}

}  // namespace Quiren::Tarnel
