#include "model/nodes/WordUtil.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/Font.h"
#include "model/formatting/RunPr.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/ConvertUtil.h"
#include "model/styles/Style.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"
#include "tests/model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

class CollectingCallback : public IWarningCallback {
public:
    void Warning(WarningInfo* info) override { texts.push_back(info->Description()); }
    std::vector<String> texts;
};

TEST(WordUtilTest, StyleIndexes) {
    EXPECT_TRUE(WordUtil::IsValidIstd(4092));
    EXPECT_FALSE(WordUtil::IsValidIstd(4093));
    EXPECT_EQ(WordUtil::ToQuirenIstd(4095), 12287);
    EXPECT_EQ(WordUtil::ToWordIstd(12287), 4095);
    EXPECT_EQ(WordUtil::ToQuirenIstd(10), 10);
    EXPECT_EQ(WordUtil::ToWordIstd(10), 10);

    auto callback = MakeRef<CollectingCallback>();
    EXPECT_TRUE(
        WordUtil::CheckValidAndWarn(Style::Create(4092, u"Fine").Get(), callback.Get(), WarningSource::Docx));
    EXPECT_FALSE(WordUtil::CheckValidAndWarn(Style::Create(4093, u"Heavy").Get(), callback.Get(),
                                             WarningSource::Docx));
    EXPECT_FALSE(
        WordUtil::CheckValidAndWarn(Style::Create(5000, u"Quiet").Get(), nullptr, WarningSource::Docx));
    EXPECT_EQ(callback->texts,
              (std::vector<String>{u"Style 'Heavy' has style index unsupported by target format."}));
}

TEST(WordUtilTest, StoriesEndInAParagraph) {
    SmallDocument d;
    // A paragraph followed by a bookmark end is enough.
    d.body->AppendChildForLoad(MakeRef<BookmarkEnd>(d.doc.Get()));
    WordUtil::EnsureNonEmptyStory(d.body);
    EXPECT_EQ(d.body->Count(), 2);

    // A table at the end is not.
    auto* table = d.body->AppendChildForLoad(MakeRef<Tables::Table>(d.doc.Get()));
    EXPECT_TRUE(WordUtil::IsAddParagraphNeeded(d.body));
    WordUtil::EnsureNonEmptyStory(d.body);
    ASSERT_EQ(d.body->Count(), 4);
    EXPECT_EQ(d.body->LastChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(d.body->LastChild()->PreviousSibling(), table);

    // A content control answers for its content, however deep.
    SmallDocument e;
    Markup::StructuredDocumentTag* tag = e.body->AppendChildForLoad(
        MakeRef<Markup::StructuredDocumentTag>(e.doc.Get(), Markup::MarkupLevel::Block));
    for (int i = 0; i < 10000; ++i)
        tag = tag->AppendChildForLoad(
            MakeRef<Markup::StructuredDocumentTag>(e.doc.Get(), Markup::MarkupLevel::Block));
    EXPECT_TRUE(WordUtil::IsAddParagraphNeeded(e.body));
    tag->AppendChildForLoad(MakeRef<Paragraph>(e.doc.Get()));
    EXPECT_FALSE(WordUtil::IsAddParagraphNeeded(e.body));

    SmallDocument empty;
    empty.paragraph->Remove();
    EXPECT_TRUE(WordUtil::IsAddParagraphNeeded(empty.body));
}

TEST(WordUtilTest, ParagraphCanBeRemoved) {
    SmallDocument d;
    EXPECT_FALSE(WordUtil::ParagraphCanBeRemoved(d.paragraph));  // the only paragraph of the body
    auto* second = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_TRUE(WordUtil::ParagraphCanBeRemoved(second));       // a paragraph before it
    EXPECT_TRUE(WordUtil::ParagraphCanBeRemoved(d.paragraph));  // something after it

    // The only paragraph of a cell stays, also when the row has more cells.
    auto* table = d.body->InsertBefore(MakeRef<Tables::Table>(d.doc.Get()).Get(), d.paragraph);
    auto* row = static_cast<CompositeNode*>(table)->AppendChildForLoad(MakeRef<Tables::Row>(d.doc.Get()));
    auto* cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(d.doc.Get()));
    row->AppendChildForLoad(MakeRef<Tables::Cell>(d.doc.Get()));
    auto* inCell = cell->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_FALSE(WordUtil::ParagraphCanBeRemoved(inCell));

    // Detached: the walk leaves the tree.
    Ref<Paragraph> loose = MakeRef<Paragraph>(d.doc.Get());
    EXPECT_TRUE(WordUtil::ParagraphCanBeRemoved(loose.Get()));
}

TEST(WordUtilTest, CharacterCategories) {
    struct Case {
        int32_t ch;
        CharacterCategory category;
    };
    const Case cases[] = {
        {0x41, CharacterCategory::Ascii},           {0x7F, CharacterCategory::Ascii},
        {0x05D0, CharacterCategory::ComplexScript}, {0x0E01, CharacterCategory::ComplexScript},
        {0x0DFF, CharacterCategory::ComplexScript}, {0xFB1D, CharacterCategory::ComplexScript},
        {0xFEFF, CharacterCategory::ComplexScript}, {0x4E00, CharacterCategory::FarEast},
        {0xAC00, CharacterCategory::FarEast},       {0x20000, CharacterCategory::FarEast},
        {0x00E9, CharacterCategory::Other},         {0x058F, CharacterCategory::Other},
        {0x1F600, CharacterCategory::Other},        {0xFE50, CharacterCategory::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(WordUtil::GetCharacterCategory(c.ch), c.category);
    }
    EXPECT_EQ(WordUtil::GetFontNameByCategory(CharacterCategory::ComplexScript, u"a", u"c", u"f", u"o"),
              u"c");
    EXPECT_EQ(WordUtil::GetFontNameByCategory(static_cast<CharacterCategory>(9), u"a", u"c", u"f", u"o"),
              u"o");
}

TEST(WordUtilTest, CharacterCategoriesOfARun) {
    Ref<RunPr> pr = RunPr::Create();
    Ref<Font> font = Font::MakeFont(pr.Get());
    const auto category = [&](int32_t ch) { return WordUtil::GetCharacterCategory(ch, *font); };
    EXPECT_EQ(category(0x00E9), CharacterCategory::Other);  // no hint

    pr->SetCharacterCategoryHint(CharacterCategory::FarEast);
    pr->SetLocaleIdFarEast(1041);
    struct Case {
        int32_t ch;
        CharacterCategory expected;
    };
    const Case japanese[] = {
        {0x41, CharacterCategory::Ascii},     {0xE9, CharacterCategory::FarEast},  // wide in Japanese
        {0xE2, CharacterCategory::Other},     {0x0101, CharacterCategory::Other},  // no theme font
        {0x0400, CharacterCategory::Other},   {0x0530, CharacterCategory::Other},
        {0x2000, CharacterCategory::FarEast}, {0x1F600, CharacterCategory::FarEast},
    };
    for (const auto& c : japanese) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(category(c.ch), c.expected);
    }
    pr->SetLocaleIdFarEast(1042);
    EXPECT_EQ(category(0xE9), CharacterCategory::Other);  // narrow in Korean
    pr->SetNameFarEast(u"MS Mincho");
    EXPECT_EQ(category(0x0400), CharacterCategory::FarEast);
    pr->SetThemeFarEast(Themes::ThemeFontCore::MinorEastAsia);
    EXPECT_EQ(category(0x0101), CharacterCategory::FarEast);
    EXPECT_EQ(category(0x0530), CharacterCategory::Other);

    pr->SetCharacterCategoryHint(CharacterCategory::ComplexScript);
    EXPECT_EQ(category(0x2000), CharacterCategory::Other);
    pr->SetComplexScript(AttrBoolEx::FromBool(true));
    EXPECT_EQ(category(0x41), CharacterCategory::ComplexScript);
    EXPECT_EQ(WordUtil::GetCharacterCategoryIgnoreComplexScript(0x41, *font), CharacterCategory::Ascii);

    EXPECT_THROW((void)Font::MakeFont(nullptr), ArgumentNullException);
    EXPECT_EQ(Font::MakeFont()->LocaleIdFarEast(), 1024);
}

TEST(WordUtilTest, ComplexFontNameByCategoryAndColourMixing) {
    Ref<ComplexFontName> a = ComplexFontName::FromName(u"a");
    Ref<ComplexFontName> o = ComplexFontName::FromName(u"o");
    EXPECT_EQ(
        WordUtil::GetComplexFontNameByCategory(CharacterCategory::Ascii, a.Get(), nullptr, nullptr, o.Get()),
        a.Get());
    EXPECT_EQ(
        WordUtil::GetComplexFontNameByCategory(CharacterCategory::Other, a.Get(), nullptr, nullptr, o.Get()),
        o.Get());

    using ::Quiren::Drawing::DrColor;
    const DrColor red(255, 0, 0);
    const DrColor halfBlue(128, 0, 0, 255);
    EXPECT_EQ(WordUtil::MixColors(red, halfBlue, 0), halfBlue);
    EXPECT_EQ(WordUtil::MixColors(red, halfBlue, 1), red);
    EXPECT_EQ(WordUtil::MixColors(DrColor(200, 200, 200), DrColor(100, 100, 100), 0.25),
              DrColor(125, 125, 125));
    EXPECT_EQ(WordUtil::MixColors(DrColor(255, 255, 255), DrColor(0, 0, 0), 0.999), DrColor(254, 254, 254));
    const DrColor mixed = WordUtil::MixColors(red, DrColor(0, 0, 255), 0.5);
    EXPECT_EQ(mixed.A(), 255);
    EXPECT_GT(mixed.R(), 0);
    EXPECT_GT(mixed.B(), 0);
    EXPECT_LT(mixed.G(), 64);
}

TEST(WordUtilTest, QuotingAndLineEnds) {
    EXPECT_EQ(WordUtil::TrimDoubleQuotes(u"\"\"a\"b\"\""), u"a\"b");
    EXPECT_EQ(WordUtil::TrimDoubleQuotes(u"\"\"a\"\"", false), u"\"a\"");
    EXPECT_EQ(WordUtil::TrimDoubleQuotes(u"\"\"\""), u"");
    EXPECT_EQ(WordUtil::TrimDoubleQuotes(u"\"", false), u"");
    EXPECT_TRUE(WordUtil::IsInQuotationMarks(u"\u201Etext\u201C"));
    EXPECT_TRUE(WordUtil::IsInQuotationMarks(u"\u00AB\u201F"));
    EXPECT_FALSE(WordUtil::IsInQuotationMarks(u"\""));
    EXPECT_FALSE(WordUtil::IsInQuotationMarks(String()));
    EXPECT_FALSE(WordUtil::IsInQuotationMarks(u"\"text"));
    EXPECT_EQ(WordUtil::EncodeMSWordUri(u"C:\\a\\b"), u"\"C:\\\\a\\\\b\"");
    EXPECT_EQ(WordUtil::DecodeMSWordUri(u"\"C:\\\\a\\\\b\""), u"C:\\a\\b");
    EXPECT_EQ(WordUtil::NormalizeToWord(u"a\r\nb\nc"), u"a\rb\rc");
    EXPECT_EQ(WordUtil::NormalizeToWord(u"a\rb"), u"a\rb");
    EXPECT_EQ(WordUtil::NormalizeToWordArt(u"a\r\nb\rc\n"), u"a\nb\nc\n");
    EXPECT_THROW((void)WordUtil::FormatDateTime(DateTime(), u"yyyy"), NotSupportedException);
}

TEST(WordUtilTest, StoryTypesOfHeadersFootersAndSeparators) {
    for (const auto& m : Enum::Members<HeaderFooterType>()) {
        auto type = static_cast<HeaderFooterType>(m.value);
        StoryType story = WordUtil::HeaderFooterTypeToStoryType(type);
        EXPECT_EQ(WordUtil::StoryTypeToHeaderFooterType(story), type);
    }
    EXPECT_EQ(WordUtil::HeaderFooterTypeToStoryType(HeaderFooterType::HeaderEven),
              StoryType::EvenPagesHeader);
    EXPECT_EQ(WordUtil::HeaderFooterTypeToStoryType(HeaderFooterType::FooterFirst),
              StoryType::FirstPageFooter);
    EXPECT_EQ(
        WordUtil::FootnoteSeparatorTypeToStoryType(Notes::FootnoteSeparatorType::EndnoteContinuationNotice),
        StoryType::EndnoteContinuationNotice);
    try {
        (void)WordUtil::HeaderFooterTypeToStoryType(static_cast<HeaderFooterType>(6));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown header or footer type.");
    }
    try {
        (void)WordUtil::StoryTypeToHeaderFooterType(StoryType::MainText);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"This story is not a header or footer story.");
    }
    try {
        (void)WordUtil::FootnoteSeparatorTypeToStoryType(static_cast<Notes::FootnoteSeparatorType>(-1));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown footnote or endnote separator type.");
    }
}

TEST(WordUtilTest, PaperSizes) {
    struct Case {
        int32_t width, height;
        bool landscape;
        PaperSize expected;
    };
    const Case cases[] = {
        {11906, 16838, false, PaperSize::A4},     {16838, 11906, true, PaperSize::A4},
        {11950, 16838, false, PaperSize::A4},     {12100, 16838, false, PaperSize::Custom},
        {24480, 15840, false, PaperSize::Ledger}, {15840, 24480, false, PaperSize::Tabloid},
        {12240, 15840, false, PaperSize::Letter}, {12353, 15840, false, PaperSize::Letter},
        {12354, 15840, false, PaperSize::Custom}, {INT32_MIN, INT32_MAX, false, PaperSize::Custom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(WordUtil::SizeToPaperSize(c.width, c.height, c.landscape), c.expected);
    }
    EXPECT_EQ(WordUtil::PaperSizeToSize(PaperSize::Ledger), (::Quiren::Drawing::Size{24480, 15840}));
    EXPECT_EQ(WordUtil::PaperSizeToSize(PaperSize::Custom), (::Quiren::Drawing::Size{0, 0}));
    EXPECT_THROW((void)WordUtil::PaperSizeToSize(static_cast<PaperSize>(20)), IndexOutOfRangeException);
    EXPECT_THROW((void)WordUtil::PaperSizeToSize(static_cast<PaperSize>(-1)), IndexOutOfRangeException);
}

TEST(WordUtilTest, ShadingTextures) {
    struct Case {
        double level;
        TextureIndex texture;
    };
    const Case byLevel[] = {
        {0.5, TextureIndex::Texture50Percent},      {0.024, TextureIndex::TextureNone},
        {0.025, TextureIndex::Texture2Pt5Percent},  {0.1, TextureIndex::Texture10Percent},
        {0.75, TextureIndex::Texture75Percent},     {0.999, TextureIndex::Texture97Pt5Percent},
        {1.0, TextureIndex::TextureSolid},          {-0.5, TextureIndex::TextureSolid},
        {std::nan(""), TextureIndex::TextureSolid},
    };
    for (const auto& c : byLevel) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(WordUtil::GetTextureIndexByFillingLevel(c.level), c.texture);
    }
    // Every percentage texture reads back as its own level.
    for (int32_t step = 1; step < 40; ++step) {
        TextureIndex texture = WordUtil::GetTextureIndexByFillingLevel(step / 40.0);
        EXPECT_FLOAT_EQ(WordUtil::GetFillingLevelByTextureIndex(texture), step / 40.0f) << step;
    }
    EXPECT_EQ(static_cast<double>(WordUtil::GetFillingLevelByTextureIndex(TextureIndex::Texture10Percent)),
              static_cast<double>(0.1f));
    EXPECT_EQ(WordUtil::GetFillingLevelByTextureIndex(TextureIndex::TextureNil), 0.0f);
    EXPECT_EQ(WordUtil::GetFillingLevelByTextureIndex(TextureIndex::TextureSolid), 1.0f);
    EXPECT_EQ(WordUtil::GetFillingLevelByTextureIndex(TextureIndex::TextureDarkDiagonalCross), 0.7f);
    EXPECT_EQ(WordUtil::GetFillingLevelByTextureIndex(TextureIndex::TextureCross), 0.35f);
    for (int32_t bad : {26, 34, 62, -1, 65534}) {
        try {
            (void)WordUtil::GetFillingLevelByTextureIndex(static_cast<TextureIndex>(bad));
            ADD_FAILURE() << bad;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unknown texture.");
        }
        EXPECT_EQ(WordUtil::ValidateTextureIndex(static_cast<TextureIndex>(bad)), TextureIndex::TextureNone);
    }
    for (int32_t good : {0, 25, 35, 61, 65535})
        EXPECT_EQ(static_cast<int32_t>(WordUtil::ValidateTextureIndex(static_cast<TextureIndex>(good))),
                  good);
    EXPECT_TRUE(WordUtil::IsComplexTexture(TextureIndex::TextureDarkHorizontal));
    EXPECT_TRUE(WordUtil::IsComplexTexture(TextureIndex::TextureDiagonalCross));
    EXPECT_FALSE(WordUtil::IsComplexTexture(TextureIndex::Texture90Percent));
    EXPECT_FALSE(WordUtil::IsComplexTexture(TextureIndex::Texture2Pt5Percent));
}

TEST(ConvertUtilTest, PointsPixelsInchesMillimetres) {
    EXPECT_EQ(ConvertUtil::PointToPixel(72), 96);
    EXPECT_EQ(ConvertUtil::PointToPixel(72, 300), 300);
    EXPECT_EQ(ConvertUtil::PixelToPoint(96), 72);
    EXPECT_EQ(ConvertUtil::PixelToPoint(300, 300), 72);
    EXPECT_EQ(ConvertUtil::PixelToNewDpi(5, 96, 48), 2);  // 2.5 to even
    EXPECT_EQ(ConvertUtil::PixelToNewDpi(1e300, 1, 2), INT32_MIN);
    EXPECT_EQ(ConvertUtil::PixelToNewDpi(1, 0, 96), INT32_MIN);
    EXPECT_EQ(ConvertUtil::InchToPoint(2), 144);
    EXPECT_EQ(ConvertUtil::PointToInch(36), 0.5);
    EXPECT_DOUBLE_EQ(ConvertUtil::MillimeterToPoint(25.4), 72);
}

}  // namespace
}  // namespace Quiren::Tarnel
