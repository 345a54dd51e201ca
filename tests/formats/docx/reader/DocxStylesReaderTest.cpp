#include "formats/docx/reader/DocxStylesReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/loading/LanguagePreferences.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/LatentStyle.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

struct StylesLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    StyleCollection& Styles() const { return *document->Styles(); }
    Style* Named(const std::u16string& name) const { return Styles().GetByName(String(name)); }
};

StylesLoad LoadStyles(const std::optional<std::string>& styles, const std::string& body = "<w:p/>",
                      Ref<Loading::LoadOptions> options = nullptr) {
    StylesLoad loaded;
    if (!options)
        options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    Testing::DocxTestPackage package(Testing::DocxTestDocument(body));
    if (styles)
        package.AddStylesPart(Testing::DocxTestXml("w:styles", *styles));
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

// A "style" element.
std::string StyleXml(const std::string& attributes, const std::string& content) {
    return "<w:style " + attributes + ">" + content + "</w:style>";
}

std::string NameXml(const std::string& name) {
    return "<w:name w:val=\"" + name + "\"/>";
}

void ExpectBuiltInRunDefaults(const RunPr& runPr) {
    using Themes::ThemeFontCore;
    const struct {
        int32_t key;
        ThemeFontCore font;
    } fonts[] = {{RunPr::kNameAscii, ThemeFontCore::MinorHAnsi},
                 {RunPr::kNameOther, ThemeFontCore::MinorHAnsi},
                 {RunPr::kNameFarEast, ThemeFontCore::MinorEastAsia},
                 {RunPr::kNameBi, ThemeFontCore::MinorBidi}};
    for (const auto& font : fonts) {
        const auto* name = runPr.GetDirectAttr(font.key).As<ComplexFontName>();
        ASSERT_NE(name, nullptr) << font.key;
        EXPECT_EQ(name->ThemeFontCore(), font.font) << font.key;
    }
    EXPECT_EQ(runPr.GetDirectAttr(RunPr::kSize).AsInt32(), 22);
    EXPECT_EQ(runPr.GetDirectAttr(RunPr::kSizeBi).AsInt32(), 22);
}

TEST(DocxStylesReaderTest, WithoutDocumentDefaultsTheBuiltInOnesFollowTheVersionAndLanguage) {
    struct Row {
        const char* label;
        std::optional<std::string> styles;
        Settings::MsWordVersion version;
        int32_t editingLanguage;
        int32_t spaceAfter;  // 0: no paragraph defaults at all
        int32_t lineSpacing;
    };
    const Row rows[] = {
        {"no styles part", std::nullopt, Settings::MsWordVersion::Word2019, 0, 160, 259},
        {"no docDefaults", std::string(""), Settings::MsWordVersion::Word2003, 0, 160, 259},
        {"2007", std::nullopt, Settings::MsWordVersion::Word2007, 0, 200, 276},
        {"2010", std::nullopt, Settings::MsWordVersion::Word2010, 0, 200, 276},
        {"2013", std::nullopt, Settings::MsWordVersion::Word2013, 0, 160, 259},
        {"Japanese", std::nullopt, Settings::MsWordVersion::Word2007, 1041, 0, 0},
        {"Chinese", std::string(""), Settings::MsWordVersion::Word2019, 2052, 0, 0},
        {"Korean", std::nullopt, Settings::MsWordVersion::Word2019, 1042, 160, 259},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto options = MakeRef<Loading::LoadOptions>();
        options->SetMswVersion(row.version);
        options->LanguagePreferences()->SetDefaultEditingLanguage(row.editingLanguage);
        StylesLoad loaded = LoadStyles(row.styles, "<w:p/>", options);
        const ParaPr& paraPr = *loaded.Styles().DefaultParaPr();
        if (row.spaceAfter == 0) {
            EXPECT_TRUE(paraPr.GetDirectAttr(ParaPr::kSpaceAfter).IsNull());
            EXPECT_TRUE(paraPr.GetDirectAttr(ParaPr::kLineSpacing).IsNull());
        } else {
            EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), row.spaceAfter);
            const auto* spacing = paraPr.GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
            ASSERT_NE(spacing, nullptr);
            EXPECT_EQ(spacing->Value(), row.lineSpacing);
            EXPECT_EQ(spacing->Rule(), LineSpacingRule::Multiple);
        }
        ExpectBuiltInRunDefaults(*loaded.Styles().DefaultRunPr());
    }
}

TEST(DocxStylesReaderTest, DefaultLoadOptionsGiveTheRecentParagraphDefaults) {
    StylesLoad loaded = LoadStyles(std::nullopt);
    const ParaPr& paraPr = *loaded.Styles().DefaultParaPr();
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), 160);
    const auto* spacing = paraPr.GetDirectAttr(ParaPr::kLineSpacing).As<LineSpacing>();
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->Value(), 259);
    ExpectBuiltInRunDefaults(*loaded.Styles().DefaultRunPr());
}

TEST(DocxStylesReaderTest, DocumentDefaultsComeFromThePartAndNeverFloat) {
    StylesLoad onlyParagraphs = LoadStyles(
        "<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after=\"120\"/>"
        "<w:framePr w:w=\"2000\" w:x=\"100\"/><w:rPr><w:b/></w:rPr></w:pPr></w:pPrDefault></w:docDefaults>");
    const ParaPr& paraPr = *onlyParagraphs.Styles().DefaultParaPr();
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), 120);
    EXPECT_TRUE(paraPr.GetDirectAttr(ParaPr::kLineSpacing).IsNull());
    EXPECT_FALSE(paraPr.ContainsAnyKey(ParaPr::kFrameKeys));
    // The run defaults are the built-in ones, with what the paragraph defaults' run properties add.
    ExpectBuiltInRunDefaults(*onlyParagraphs.Styles().DefaultRunPr());
    EXPECT_FALSE(onlyParagraphs.Styles().DefaultRunPr()->GetDirectAttr(RunPr::kBold).IsNull());

    StylesLoad onlyRuns = LoadStyles(
        "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"30\"/></w:rPr></w:rPrDefault></w:docDefaults>");
    EXPECT_EQ(onlyRuns.Styles().DefaultRunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_TRUE(onlyRuns.Styles().DefaultRunPr()->GetDirectAttr(RunPr::kNameAscii).IsNull());
    EXPECT_EQ(onlyRuns.Styles().DefaultParaPr()->GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), 160);
}

TEST(DocxStylesReaderTest, SkipFormattingLeavesTheStyleSheetAsItWas) {
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(1);
    ASSERT_TRUE(options->SkipFormatting());
    StylesLoad loaded = LoadStyles(StyleXml("w:styleId=\"X\"", NameXml("X")), "<w:p/>", options);
    EXPECT_EQ(loaded.Named(u"X"), nullptr);
    EXPECT_EQ(loaded.Styles().DefaultParaPr()->Count(), 0);
    EXPECT_EQ(loaded.Styles().DefaultRunPr()->Count(), 0);
}

TEST(DocxStylesReaderTest, BuiltInNamesMakeBuiltInStylesUnlessCustom) {
    StylesLoad loaded =
        LoadStyles(StyleXml("w:styleId=\"H1\"", NameXml("heading 1")) +
                   StyleXml("w:styleId=\"H2\"", NameXml("Heading 2")) +
                   StyleXml("w:styleId=\"Mine\" w:customStyle=\"1\"", NameXml("heading 3")) +
                   StyleXml("w:type=\"character\" w:styleId=\"H1Char\"", NameXml("heading 1")) +
                   StyleXml("w:type=\"numbering\" w:styleId=\"L\"", NameXml("My list")) +
                   StyleXml("w:styleId=\"OnlyId\"", ""));
    Style* heading1 = loaded.Named(u"Heading 1");
    ASSERT_NE(heading1, nullptr);
    EXPECT_EQ(heading1->StyleIdentifier(), static_cast<int32_t>(StyleIdentifier::Heading1));
    EXPECT_EQ(heading1->Istd(), 1);
    EXPECT_EQ(heading1->Type(), StyleType::Paragraph);
    // Found through the lower-case retry.
    Style* heading2 = loaded.Named(u"Heading 2");
    ASSERT_NE(heading2, nullptr);
    EXPECT_EQ(heading2->StyleIdentifier(), static_cast<int32_t>(StyleIdentifier::Heading2));
    Style* custom = loaded.Named(u"heading 3");
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(custom->BuiltIn());
    EXPECT_GE(custom->Istd(), 15);
    // A character style named like a paragraph style read before it.
    Style* character = loaded.Named(u"Heading 1 Char");
    ASSERT_NE(character, nullptr);
    EXPECT_FALSE(character->BuiltIn());
    EXPECT_EQ(character->Type(), StyleType::Character);
    EXPECT_EQ(loaded.Named(u"My list")->Type(), StyleType::List);
    EXPECT_NE(loaded.Named(u"OnlyId"), nullptr);
}

TEST(DocxStylesReaderTest, ASecondStyleOfABuiltInIdentifierReplacesTheFirst) {
    StylesLoad loaded =
        LoadStyles(StyleXml("w:styleId=\"A\"", NameXml("heading 1") + "<w:rPr><w:b/></w:rPr>") +
                       StyleXml("w:styleId=\"B\"", NameXml("heading 1") + "<w:rPr><w:i/></w:rPr>"),
                   "<w:p><w:pPr><w:pStyle w:val=\"A\"/></w:pPr></w:p>");
    Style* heading = loaded.Styles().GetBySti(static_cast<int32_t>(StyleIdentifier::Heading1));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->RunPr()->GetDirectAttr(RunPr::kBold).IsNull());
    EXPECT_FALSE(heading->RunPr()->GetDirectAttr(RunPr::kItalic).IsNull());
    EXPECT_EQ(loaded.Named(u"Heading 1_0"), nullptr);
}

TEST(DocxStylesReaderTest, NamesInUseBecomeUniqueAndAliasesAreFurtherNames) {
    StylesLoad loaded =
        LoadStyles(StyleXml("w:styleId=\"a\"", NameXml("X")) + StyleXml("w:styleId=\"b\"", NameXml("X")) +
                   StyleXml("w:styleId=\"c\"", NameXml("X") + "<w:aliases w:val=\"First,Normal,X\"/>"));
    Style* first = loaded.Named(u"X");
    Style* second = loaded.Named(u"X_0");
    Style* third = loaded.Named(u"X_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(loaded.Named(u"First"), third);
    EXPECT_EQ(loaded.Named(u"X_2"), third);
    // "Normal" stays the name of Normal alone.
    EXPECT_EQ(loaded.Named(u"Normal")->StyleIdentifier(), static_cast<int32_t>(StyleIdentifier::Normal));
    EXPECT_EQ(loaded.Styles().GetAliases(third, false), u"First,X_2");
}

TEST(DocxStylesReaderTest, ReferencesResolveInAnyOrderAndLoopsAreCut) {
    const std::string styles =
        StyleXml("w:styleId=\"F\"", NameXml("First") + "<w:basedOn w:val=\"S\"/><w:next w:val=\"Nobody\"/>") +
        StyleXml("w:styleId=\"S\"", NameXml("Second") + "<w:basedOn w:val=\"F\"/><w:next w:val=\"Later\"/>") +
        StyleXml("w:styleId=\"Orphan\"", NameXml("Orphan") + "<w:basedOn w:val=\"Nobody\"/>") +
        StyleXml("w:styleId=\"P\"", NameXml("OnChar") + "<w:basedOn w:val=\"C\"/><w:link w:val=\"C\"/>") +
        StyleXml("w:type=\"character\" w:styleId=\"C\"", NameXml("Char")) +
        StyleXml("w:styleId=\"Later\"", NameXml("Later") + "<w:basedOn w:val=\"Normal\"/>") +
        StyleXml("w:styleId=\"Normal\" w:default=\"1\"", NameXml("Normal") + "<w:basedOn w:val=\"Later\"/>");
    StylesLoad loaded = LoadStyles(styles);
    Style* first = loaded.Named(u"First");
    Style* second = loaded.Named(u"Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->BaseIstd(), Style::kNil);
    EXPECT_EQ(second->BaseIstd(), first->Istd());
    EXPECT_EQ(first->NextIstd(), first->Istd());
    EXPECT_EQ(second->NextIstd(), loaded.Named(u"Later")->Istd());
    EXPECT_EQ(loaded.Named(u"Orphan")->BaseIstd(), Style::kNil);
    Style* onChar = loaded.Named(u"OnChar");
    EXPECT_EQ(onChar->BaseIstd(), Style::kNil);
    EXPECT_EQ(onChar->LinkedIstd(), loaded.Named(u"Char")->Istd());
    EXPECT_EQ(loaded.Named(u"Later")->BaseIstd(), 0);
    EXPECT_EQ(loaded.Named(u"Normal")->BaseIstd(), Style::kNil);
}

TEST(DocxStylesReaderTest, TheBodyFindsStylesByIdAndTakesTheDefaultParagraphStyle) {
    StylesLoad loaded = LoadStyles(StyleXml("w:styleId=\"Quoted\"", NameXml("My quote")) +
                                       StyleXml("w:styleId=\"Body\" w:default=\"1\"", NameXml("Body text")) +
                                       StyleXml("w:styleId=\"NoName\"", ""),
                                   "<w:p><w:pPr><w:pStyle w:val=\"Quoted\"/></w:pPr></w:p><w:p/>"
                                   "<w:p><w:pPr><w:pStyle w:val=\"NoName\"/></w:pPr></w:p>");
    Tarnel::Body& body = *loaded.document->FirstSection()->Body();
    auto istdOf = [&](int32_t index) {
        Node* node = body.FirstChild();
        for (int32_t i = 0; i < index; ++i)
            node = node->NextSibling();
        return static_cast<Paragraph*>(node)->ParaPr()->GetDirectAttr(ParaPr::kIstd).AsInt32();
    };
    EXPECT_EQ(istdOf(0), loaded.Named(u"My quote")->Istd());
    EXPECT_EQ(istdOf(1), loaded.Named(u"Body text")->Istd());
    EXPECT_EQ(istdOf(2), loaded.Named(u"NoName")->Istd());
}

TEST(DocxStylesReaderTest, StylePropertiesAndFlags) {
    StylesLoad loaded = LoadStyles(
        StyleXml(
            "w:styleId=\"S\"",
            NameXml("S") +
                "<w:autoRedefine/><w:hidden w:val=\"0\"/><w:uiPriority/><w:semiHidden/><w:unhideWhenUsed/>"
                "<w:qFormat/><w:locked w:val=\"1\"/><w:personal/><w:personalCompose/><w:personalReply/>"
                "<w:rsid w:val=\"00A1B2C3\"/><w:pPr><w:jc w:val=\"center\"/><w:rPr><w:i/></w:rPr></w:pPr>"
                "<w:rPr><w:b/></w:rPr><w:unknown><w:name w:val=\"Inner\"/></w:unknown>"
                "<w:tblStylePr w:type=\"firstRow\"/>") +
        StyleXml("w:styleId=\"T\"", NameXml("T") + "<w:rsid w:val=\"xyz\"/>"));
    Style& style = *loaded.Named(u"S");
    EXPECT_TRUE(style.AutomaticallyUpdate());
    EXPECT_FALSE(style.Hidden());
    EXPECT_EQ(style.Priority(), 0);
    EXPECT_TRUE(style.SemiHidden());
    EXPECT_TRUE(style.UnhideWhenUsed());
    EXPECT_TRUE(style.IsQuickStyle());
    EXPECT_TRUE(style.Locked());
    EXPECT_TRUE(style.Personal());
    EXPECT_TRUE(style.PersonalCompose());
    EXPECT_TRUE(style.PersonalReply());
    EXPECT_EQ(style.Rsid(), 0x00A1B2C3);
    EXPECT_EQ(style.ParaPr()->Alignment(), ParagraphAlignment::Center);
    EXPECT_FALSE(style.RunPr()->GetDirectAttr(RunPr::kItalic).IsNull());
    EXPECT_FALSE(style.RunPr()->GetDirectAttr(RunPr::kBold).IsNull());
    EXPECT_EQ(loaded.Named(u"Inner"), nullptr);
    EXPECT_EQ(loaded.Named(u"T")->Rsid(), 0);
}

TEST(DocxStylesReaderTest, UnexpectedStyleAttributesAreReportedOneByOne) {
    StylesLoad loaded = LoadStyles(StyleXml("w:styleId=\"S\" w:odd=\"1\" w:other=\"2\"", NameXml("S")));
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i) {
        const WarningInfo& warning = *loaded.warnings->Item(i);
        if (warning.WarningType() == WarningType::UnexpectedContent &&
            warning.Source() == WarningSource::Docx)
            texts.emplace_back(warning.Description().View());
    }
    const std::vector<std::u16string> expected = {
        u"Unexpected attribute 'odd' is occurred while reading document, ignored.",
        u"Unexpected attribute 'other' is occurred while reading document, ignored."};
    EXPECT_EQ(texts, expected);
    EXPECT_NE(loaded.Named(u"S"), nullptr);
}

TEST(DocxStylesReaderTest, LatentStylesTakeTheTableDefaultsAndKnownNamesOnly) {
    StylesLoad loaded = LoadStyles(
        "<w:latentStyles w:defLockedState=\"1\" w:defUIPriority=\"50\" w:defSemiHidden=\"0\" "
        "w:defUnhideWhenUsed=\"0\" w:defQFormat=\"1\" w:count=\"376\">"
        "<w:lsdException w:name=\"heading 1\" w:uiPriority=\"9\"/>"
        "<w:lsdException w:name=\"Not a style\" w:uiPriority=\"1\"/>"
        "<w:lsdException w:name=\"Title\" w:locked=\"0\" w:semiHidden=\"1\"/>"
        "<w:lsdException w:name=\"Title\" w:qFormat=\"0\" w:unhideWhenUsed=\"1\"/>"
        "<w:other/></w:latentStyles>");
    LatentStyles& table = *loaded.Styles().LatentStyles();
    EXPECT_TRUE(table.DefaultLockedState());
    EXPECT_EQ(table.DefaultUIPriority(), 50);
    EXPECT_FALSE(table.DefaultSemiHidden());
    EXPECT_FALSE(table.DefaultUnhideWhenUsed());
    EXPECT_TRUE(table.DefaultQuickFormat());
    EXPECT_EQ(table.KnownStylesCount(), 376);
    ASSERT_EQ(table.Count(), 2);
    const LatentStyle& heading = *table.Item(StyleIdentifier::Heading1);
    EXPECT_EQ(heading.UIPriority(), 9);
    EXPECT_TRUE(heading.Locked());
    EXPECT_TRUE(heading.QuickStyle());
    const LatentStyle& title = *table.Item(StyleIdentifier::Title);
    EXPECT_TRUE(title.Locked());
    EXPECT_FALSE(title.SemiHidden());
    EXPECT_FALSE(title.QuickStyle());
    EXPECT_TRUE(title.UnhideWhenUsed());
    EXPECT_EQ(title.UIPriority(), 50);
}

TEST(DocxStylesReaderTest, TableStyleRegionsFirstOfEachWins) {
    StylesLoad loaded = LoadStyles(StyleXml(
        "w:type=\"table\" w:styleId=\"Grid\"",
        NameXml("My grid") + "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr>"
                             "<w:pPr><w:jc w:val=\"right\"/><w:rPr><w:i/></w:rPr></w:pPr></w:tblStylePr>"
                             "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:caps/></w:rPr></w:tblStylePr>"
                             "<w:tblStylePr><w:rPr><w:strike/></w:rPr></w:tblStylePr>"
                             "<w:tblStylePr w:type=\"FirstRow\"/>"));
    Style* style = loaded.Named(u"My grid");
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(style->Type(), StyleType::Table);
    ConditionalStyleCollection* regions = style->AsTableStyle()->ConditionalStylesIfAny();
    ASSERT_NE(regions, nullptr);
    const std::vector<Ref<ConditionalStyle>> defined = regions->DefinedStyles();
    ASSERT_EQ(defined.size(), 2u);
    ConditionalStyle& firstRow = *defined[0];
    EXPECT_EQ(firstRow.OverrideType(), TableStyleOverrideType::FirstRow);
    EXPECT_EQ(firstRow.ParaPr()->Alignment(), ParagraphAlignment::Right);
    EXPECT_FALSE(firstRow.RunPr()->GetDirectAttr(RunPr::kBold).IsNull());
    EXPECT_FALSE(firstRow.RunPr()->GetDirectAttr(RunPr::kItalic).IsNull());
    EXPECT_TRUE(firstRow.RunPr()->GetDirectAttr(RunPr::kAllCaps).IsNull());
    EXPECT_EQ(defined[1]->OverrideType(), TableStyleOverrideType::None);
}

TEST(DocxStylesReaderTest, NormalStaysAParagraphStyle) {
    StylesLoad loaded = LoadStyles(StyleXml("w:type=\"table\" w:styleId=\"N\"", NameXml("Normal")) +
                                       StyleXml("w:type=\"character\" w:styleId=\"C\"", NameXml("Normal")),
                                   "<w:p><w:pPr><w:pStyle w:val=\"N\"/></w:pPr></w:p>");
    Style* normal = loaded.Styles().GetBySti(static_cast<int32_t>(StyleIdentifier::Normal));
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->Type(), StyleType::Paragraph);
    EXPECT_EQ(normal->Name(), u"Normal");
    EXPECT_EQ(normal->Istd(), 0);
    EXPECT_EQ(loaded.Named(u"Normal Char")->Type(), StyleType::Character);
}

TEST(DocxStylesReaderTest, ManyStylesOfOneNameAndAliasStayLinear) {
    // Every further "X" and each alias "A" searches for a free numbered name: done from the start
    // each time, this part would take minutes.
    constexpr int32_t kStyles = 3000;
    std::string styles;
    for (int32_t i = 0; i < kStyles; ++i)
        styles += StyleXml("w:styleId=\"s" + std::to_string(i) + "\"",
                           NameXml("X") + "<w:aliases w:val=\"A,A,A,A,A,A,A,A,A,A\"/>");
    StylesLoad loaded = LoadStyles(styles);
    EXPECT_NE(loaded.Named(u"X_" + std::u16string(String::FromAscii(std::to_string(kStyles - 2)).View())),
              nullptr);
    EXPECT_NE(
        loaded.Named(u"A_" + std::u16string(String::FromAscii(std::to_string(kStyles * 10 - 2)).View())),
        nullptr);
}

TEST(DocxStylesReaderTest, StylesPastTheLastStyleIndexAreDropped) {
    // 15 to 12285 are the user style indexes.
    constexpr int32_t kUserIstds = 12285 - 15 + 1;
    std::string styles;
    for (int32_t i = 0; i < kUserIstds + 5; ++i)
        styles += StyleXml("w:styleId=\"s" + std::to_string(i) + "\"", NameXml("S" + std::to_string(i)));
    StylesLoad loaded = LoadStyles(styles);
    const std::string last = "S" + std::to_string(kUserIstds - 1);
    ASSERT_NE(loaded.Named(std::u16string(String::FromAscii(last).View())), nullptr);
    EXPECT_EQ(loaded.Named(std::u16string(String::FromAscii(last).View()))->Istd(), 12285);
    EXPECT_EQ(loaded.Named(std::u16string(String::FromAscii("S" + std::to_string(kUserIstds)).View())),
              nullptr);
}

TEST(DocxStylesReaderTest, StyleElementsPastTheLimitAreDropped) {
    static_assert(DocxStylesReader::kMaxStyleElements == 12286);
    // Built-in styles replacing one another use up no style index, only elements.
    std::string replacing;
    for (int32_t i = 0; i < DocxStylesReader::kMaxStyleElements - 1; ++i)
        replacing += StyleXml("w:styleId=\"h\"", NameXml("heading 1"));
    const std::string last = StyleXml("w:styleId=\"z\"", NameXml("Z"));
    EXPECT_NE(LoadStyles(replacing + last).Named(u"Z"), nullptr);
    EXPECT_EQ(LoadStyles(replacing + StyleXml("w:styleId=\"h\"", NameXml("heading 1")) + last).Named(u"Z"),
              nullptr);
}

// The table, row and cell sets of a table style and of one of its regions: what the fixture gives
// arrives, and a save read back gives the same sets.
TEST(DocxStylesReaderTest, TableStylePropertiesAndRegionsReadAndSurviveASave) {
    const std::string properties =
        "<w:tblPr><w:jc w:val=\"center\"/><w:tblInd w:w=\"120\" w:type=\"dxa\"/>"
        "<w:tblBorders><w:top w:val=\"single\" w:sz=\"8\" w:space=\"0\" w:color=\"FF0000\"/></w:tblBorders>"
        "<w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/></w:tblCellMar>"
        "<w:tblpPr w:tblpX=\"1440\"/></w:tblPr>"
        "<w:trPr><w:trHeight w:val=\"300\" w:hRule=\"exact\"/><w:cantSplit/></w:trPr>"
        "<w:tcPr><w:vAlign w:val=\"center\"/><w:textDirection w:val=\"btLr\"/></w:tcPr>";
    const std::string region =
        "<w:tblStylePr w:type=\"firstRow\"><w:tblPr><w:jc w:val=\"right\"/></w:tblPr>"
        "<w:trPr><w:tblHeader/></w:trPr>"
        "<w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/>"
        "<w:textDirection w:val=\"btLr\"/></w:tcPr></w:tblStylePr>";
    StylesLoad loaded =
        LoadStyles(StyleXml("w:type=\"table\" w:styleId=\"Grid\"", NameXml("My grid") + properties + region));
    TableStyle* style = loaded.Named(u"My grid")->AsTableStyle();
    ASSERT_NE(style, nullptr);
    using Tables::CellPr;
    using Tables::TablePr;
    const TablePr& table = *style->TablePr();
    EXPECT_EQ(table.Alignment(), Tables::TableAlignment::Center);
    EXPECT_EQ(table.LeftIndent(), 120);
    EXPECT_EQ(table.LeftPadding(), 100);
    EXPECT_FALSE(table.GetDirectAttr(TablePr::kBorderTop).IsNull());
    // A style has no floating position.
    EXPECT_TRUE(table.GetDirectAttr(TablePr::kFrameLeft).IsNull());
    EXPECT_FALSE(style->RowPr()->GetDirectAttr(TablePr::kHeight).IsNull());
    EXPECT_FALSE(style->RowPr()->AllowBreakAcrossPages());
    EXPECT_FALSE(style->CellPr()->GetDirectAttr(CellPr::kVerticalAlignment).IsNull());
    // The style's own cell set drops its text direction; the region's keeps it.
    EXPECT_TRUE(style->CellPr()->GetDirectAttr(CellPr::kOrientation).IsNull());
    const std::vector<Ref<ConditionalStyle>> regions = style->ConditionalStylesIfAny()->DefinedStyles();
    ASSERT_EQ(regions.size(), 1u);
    ConditionalStyle& firstRow = *regions[0];
    EXPECT_EQ(firstRow.TablePr()->Alignment(), Tables::TableAlignment::Right);
    EXPECT_TRUE(firstRow.RowPr()->HeadingFormat());
    EXPECT_FALSE(firstRow.CellPr()->GetDirectAttr(CellPr::kShading).IsNull());
    EXPECT_EQ(firstRow.CellPr()->Orientation(), TextOrientation::Upward);

    auto saved = MemoryStream::Create();
    loaded.document->Save(saved.Get(), SaveFormat::Docx);
    saved->SetPosition(0);
    auto reloaded = MakeRef<Document>(saved.Get());
    TableStyle* again = reloaded->Styles()->GetByName(u"My grid")->AsTableStyle();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(AttrCollection::Equals(style->TablePr(), again->TablePr()));
    EXPECT_TRUE(AttrCollection::Equals(style->RowPr(), again->RowPr()));
    EXPECT_TRUE(AttrCollection::Equals(style->CellPr(), again->CellPr()));
    const std::vector<Ref<ConditionalStyle>> regionsAgain = again->ConditionalStylesIfAny()->DefinedStyles();
    ASSERT_EQ(regionsAgain.size(), 1u);
    EXPECT_EQ(regionsAgain[0]->OverrideType(), TableStyleOverrideType::FirstRow);
    EXPECT_TRUE(AttrCollection::Equals(firstRow.TablePr(), regionsAgain[0]->TablePr()));
    EXPECT_TRUE(AttrCollection::Equals(firstRow.RowPr(), regionsAgain[0]->RowPr()));
    EXPECT_TRUE(AttrCollection::Equals(firstRow.CellPr(), regionsAgain[0]->CellPr()));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
