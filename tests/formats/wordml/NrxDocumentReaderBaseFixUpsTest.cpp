#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestDialect.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabel.h"
#include "model/lists/ListLevel.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"
#include "model/styles/TableStyle.h"
#include "model/tables/TableFixture.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::WordML {
namespace {

// A document read through a fragment reader; the fix-ups need no markup.
struct FixUpLoad {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader{small.doc.Get(), u"<r/>"};
    StyleCollection& styles = *small.doc->Styles();

    Style* AddStyle(StyleType type, const char16_t* name, bool bold) {
        Style* style = styles.Add(type, String(std::u16string_view(name)));
        if (bold)
            style->RunPr()->SetBold(AttrBoolEx::FromBool(true));
        return style;
    }
    // A run of `paragraph` in the character style, bold directly when asked, noted as read.
    Tarnel::Run* ReadRun(Paragraph* paragraph, const Style* characterStyle, bool directBold = false) {
        auto* run = paragraph->AppendChildForLoad(MakeRef<Tarnel::Run>(small.doc.Get(), String(u"x")));
        if (characterStyle)
            run->RunPr()->SetIstd(characterStyle->Istd());
        if (directBold)
            run->RunPr()->SetBold(AttrBoolEx::FromBool(true));
        reader.DetectToggleIssue(*run);
        return run;
    }
    [[nodiscard]] int32_t BoldOf(const Style* style) const {
        return style->RunPr()->GetDirectAttr(RunPr::kBold).AsBoolEx().Value();
    }
};

TEST(NrxDocumentReaderBaseFixUpsTest, DefaultStylesFillOnlyWhatIsMissing) {
    FixUpLoad load;
    Style* custom = load.AddStyle(StyleType::Paragraph, u"Custom", false);
    Style* grid = load.styles.Add(StyleType::Table, String(u"Grid"));
    struct Case {
        const char* label;
        Style* defaultStyle;  // null: none marked
        StyleType type;
        bool ownStyle;
        int32_t expected;  // -1: key stays unset
    };
    const int32_t key[] = {ParaPr::kIstd, Tables::TablePr::kIstd};
    const Case cases[] = {
        {"user paragraph default", custom, StyleType::Paragraph, false, custom->Istd()},
        {"Normal is implied", load.styles.GetByIstd(StyleCollection::kNormalIstd), StyleType::Paragraph,
         false, -1},
        {"own style kept", custom, StyleType::Paragraph, true, 3},
        {"no default", nullptr, StyleType::Paragraph, false, -1},
        {"user table default", grid, StyleType::Table, false, grid->Istd()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        load.reader.DefaultStyles().clear();
        if (c.defaultStyle)
            load.reader.DefaultStyles()[c.type] = Ref<Style>(c.defaultStyle);
        Ref<AttrCollection> properties = c.type == StyleType::Paragraph
                                             ? Ref<AttrCollection>(ParaPr::Create())
                                             : Ref<AttrCollection>(Tables::TablePr::Create());
        const int32_t k = key[c.type == StyleType::Paragraph ? 0 : 1];
        if (c.ownStyle)
            properties->SetAttr(k, AttrValue::FromInt32(3));
        load.reader.ApplyDefaultStyle(*properties, c.type);
        const AttrValue value = properties->GetDirectAttr(k);
        EXPECT_EQ(value.IsNull() ? -1 : value.AsInt32(), c.expected);
    }

    // Table Normal as the table default changes nothing either.
    load.reader.DefaultStyles()[StyleType::Table] =
        Ref<Style>(load.styles.GetBySti(static_cast<int32_t>(StyleIdentifier::TableNormal), true));
    auto tablePr = Tables::TablePr::Create();
    load.reader.ApplyDefaultStyle(*tablePr, StyleType::Table);
    EXPECT_FALSE(tablePr->Contains(Tables::TablePr::kIstd));

    try {
        load.reader.ApplyDefaultStyle(*tablePr, StyleType::Character);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"type");
    }
}

TEST(NrxDocumentReaderBaseFixUpsTest, BoldParagraphAndCharacterStylesCancelAfterTheLoad) {
    FixUpLoad load;
    Style* heading = load.AddStyle(StyleType::Paragraph, u"Strong heading", true);
    Style* strong = load.AddStyle(StyleType::Character, u"Strong text", true);
    load.small.paragraph->ParaPr()->SetIstd(heading->Istd());
    Tarnel::Run* run = load.ReadRun(load.small.paragraph, strong);
    Tarnel::Run* direct = load.ReadRun(load.small.paragraph, strong, true);
    EXPECT_EQ(load.reader.ToggleIssueStyles(),
              (std::unordered_set<int32_t>{heading->Istd(), strong->Istd()}));

    load.reader.RunPostReadPasses();
    EXPECT_EQ(load.BoldOf(heading), AttrBoolEx::kOppositeOfInherited);
    EXPECT_EQ(load.BoldOf(strong), AttrBoolEx::kOppositeOfInherited);
    EXPECT_FALSE(run->Font()->Bold());
    EXPECT_TRUE(direct->Font()->Bold());
    // Italic was set by neither style and stays unset.
    EXPECT_FALSE(heading->RunPr()->Contains(RunPr::kItalic));
}

TEST(NrxDocumentReaderBaseFixUpsTest, OnlyConflictingTogglesAreNoted) {
    struct Case {
        const char* label;
        bool paragraphBold;
        bool characterBold;
        bool directBold;
        bool inStyledTable;
        size_t noted;
    };
    const Case cases[] = {
        {"both styles", true, true, false, false, 2},
        {"direct bold decides", true, true, true, false, 0},
        {"only the paragraph style", true, false, false, false, 0},
        {"only the character style", false, true, false, false, 0},
        {"paragraph style in a styled table", true, false, false, true, 1},
        {"both in a styled table", true, true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FixUpLoad load;
        Style* paragraphStyle = load.AddStyle(StyleType::Paragraph, u"P", c.paragraphBold);
        Style* characterStyle = load.AddStyle(StyleType::Character, u"C", c.characterBold);
        Paragraph* paragraph = load.small.paragraph;
        if (c.inStyledTable) {
            Style* tableStyle = load.styles.Add(StyleType::Table, String(u"T"));
            Tables::Table* table = Tables::AppendTable(load.small.doc.Get(), 1, 1);
            table->SetStyle(tableStyle);
            paragraph = table->FirstRow()->FirstCell()->FirstParagraph();
        }
        paragraph->ParaPr()->SetIstd(paragraphStyle->Istd());
        load.ReadRun(paragraph, characterStyle, c.directBold);
        EXPECT_EQ(load.reader.ToggleIssueStyles().size(), c.noted);
        load.reader.ResolveToggleIssues();
        if (c.noted > 0) {
            EXPECT_EQ(load.BoldOf(paragraphStyle), AttrBoolEx::kOppositeOfInherited);
        }
    }
}

TEST(NrxDocumentReaderBaseFixUpsTest, ConversionFollowsTheBaseAndSkipsRemovedStyles) {
    FixUpLoad load;
    Style* base = load.AddStyle(StyleType::Paragraph, u"Base", true);
    Style* derived = load.AddStyle(StyleType::Paragraph, u"Derived", true);
    derived->SetBaseIstd(base->Istd());
    Style* gone = load.AddStyle(StyleType::Character, u"Gone", true);
    load.reader.ToggleIssueStyles() = {derived->Istd(), gone->Istd()};
    load.styles.RemoveCore(gone);
    load.reader.ResolveToggleIssues();
    // Derived repeats what it inherits; its base, converted with it, contradicts the defaults.
    EXPECT_EQ(load.BoldOf(derived), AttrBoolEx::kSameAsInherited);
    EXPECT_EQ(load.BoldOf(base), AttrBoolEx::kOppositeOfInherited);
    // A second pass changes nothing.
    load.reader.ResolveToggleIssues();
    EXPECT_EQ(load.BoldOf(derived), AttrBoolEx::kSameAsInherited);
}

TEST(NrxDocumentReaderBaseFixUpsTest, MissingListsShareOneGeneratedDefinition) {
    FixUpLoad load;
    Lists::ListCollection& lists = *load.small.doc->Lists();
    const int32_t existing = 5;
    lists.AddList(MakeRef<Lists::List>(lists.AddEmptyListDef(Lists::ListType::SingleLevel, 9), existing));
    const int32_t definitionsBefore = lists.ListDefCount();
    load.reader.UsedListIds() = {1, existing, 2, 1};
    Body* body = load.small.body;
    auto inList = [&](int32_t listId) {
        auto* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(load.small.doc.Get()));
        paragraph->AppendChildForLoad(MakeRef<Tarnel::Run>(load.small.doc.Get(), String(u"x")));
        paragraph->ParaPr()->SetListId(listId);
        return paragraph;
    };
    Paragraph* one = inList(1);
    Paragraph* two = inList(1);
    Paragraph* restarted = inList(2);
    load.reader.RunPostReadPasses();

    ASSERT_EQ(lists.ListDefCount(), definitionsBefore + 1);
    Lists::ListDef* definition = load.reader.PredefinedListDef();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->ListType(), Lists::ListType::HybridMultiLevel);
    EXPECT_EQ(definition->TemplateCode(), definition->ListDefId());
    Lists::List* first = lists.GetListByListId(1);
    Lists::List* second = lists.GetListByListId(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ListDef(), definition);
    EXPECT_EQ(second->ListDef(), definition);
    EXPECT_EQ(first->Overrides()->Count(), 0);
    ASSERT_EQ(second->Overrides()->Count(), 9);
    for (int32_t level = 0; level < 9; ++level) {
        ASSERT_NE(second->GetStartAtOverride(level), nullptr);
        EXPECT_EQ(second->GetStartAtOverride(level)->StartAt(), 1);
    }

    Lists::ListLevel* level0 = definition->Levels()->Item(0);
    EXPECT_EQ(level0->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), 720);
    EXPECT_EQ(level0->ParaPr()->GetDirectAttr(ParaPr::kFirstLineIndent).AsInt32(), -720);
    TabStopCollection* tabs = level0->ParaPr()->TabStops();
    ASSERT_TRUE(tabs && tabs->Count() == 1);
    EXPECT_EQ(tabs->GetPositionTwipsByIndex(0), 720);
    EXPECT_EQ(tabs->Item(0)->Alignment(), TabAlignment::List);
    Lists::ListLevel* level8 = definition->Levels()->Item(8);
    EXPECT_EQ(level8->NumberFormat(), String(std::u16string{u'\x08', u'.'}));
    EXPECT_EQ(level8->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), 6480);

    load.small.doc->UpdateListLabels();
    EXPECT_EQ(one->ListLabel()->LabelStringOriginal(), u"1.");
    EXPECT_EQ(two->ListLabel()->LabelStringOriginal(), u"2.");
    EXPECT_EQ(restarted->ListLabel()->LabelStringOriginal(), u"1.");
    EXPECT_EQ(lists.GetListByListId(existing)->ListDefId(), 9);
}

TEST(NrxDocumentReaderBaseFixUpsTest, AStoryReadThroughTheRunReaderIsRepairedAtTheEnd) {
    FixUpLoad load;
    Style* heading = load.AddStyle(StyleType::Paragraph, u"Heading", true);
    Style* strong = load.AddStyle(StyleType::Character, u"Strong", true);
    Testing::Dialect::RunReader runs;
    Testing::NrxFragmentReader reader(
        load.small.doc.Get(),
        u"<body><p><pPr><pStyle val='H'/><numId val='4'/></pPr><r><rPr><rStyle val='S'/></rPr><t>a</t></r>"
        u"<r><rPr><rStyle val='S'/><b/></rPr><t>b</t></r></p>"
        u"<tbl><tblStyle val='unknown'/><tr><tc mar='108'><p/></tc></tr></tbl></body>",
        nullptr, true, nullptr, nullptr, &runs.Stories());
    reader.AddStyleIdToIstdMapping(String(u"H"), heading->Istd());
    reader.AddStyleIdToIstdMapping(String(u"S"), strong->Istd());
    auto story = MakeRef<Body>(load.small.doc.Get());
    reader.ReadStory(*story);
    reader.RunPostReadPasses();

    Paragraph* paragraph = story->FirstParagraph();
    ASSERT_NE(paragraph, nullptr);
    auto* a = static_cast<Tarnel::Run*>(paragraph->FirstChild());
    auto* b = static_cast<Tarnel::Run*>(paragraph->LastChild());
    ASSERT_EQ(a->NextSibling(), b);
    EXPECT_FALSE(a->Font()->Bold());
    EXPECT_TRUE(b->Font()->Bold());
    EXPECT_EQ(load.BoldOf(heading), AttrBoolEx::kOppositeOfInherited);
    EXPECT_NE(load.small.doc->Lists()->GetListByListId(4), nullptr);
    // The table, on Table Normal's index in a document without it, got its paddings and indent.
    auto* table = static_cast<Tables::Table*>(paragraph->NextSibling());
    ASSERT_TRUE(table && table->NodeType() == NodeType::Table);
    EXPECT_EQ(table->FirstRow()->TablePr()->GetDirectAttr(Tables::TablePr::kRightPadding).AsInt32(), 10);
    EXPECT_EQ(table->FirstRow()->TablePr()->GetDirectAttr(Tables::TablePr::kLeftIndent).AsInt32(), 108);
}

// A table on Table Normal's index in a document without the style, its first cell padded 108.
struct TableWithoutTableNormal {
    FixUpLoad load;
    Tables::Table* table = nullptr;

    explicit TableWithoutTableNormal(int32_t version) {
        load.small.doc->CompatibilityOptions()->SetMswVersion(version);
        table = Tables::AppendTable(load.small.doc.Get(), 2, 2);
        table->FirstRow()->FirstCell()->CellPr()->SetLeftPadding(108);
        table->LastRow()->TablePr()->SetTopPadding(50);
    }
    [[nodiscard]] std::u16string Paddings(Tables::Row* row) const {
        std::u16string out;
        for (int32_t key : {Tables::TablePr::kLeftPadding, Tables::TablePr::kRightPadding,
                            Tables::TablePr::kTopPadding, Tables::TablePr::kBottomPadding}) {
            const AttrValue value = row->TablePr()->GetDirectAttr(key);
            out += (value.IsNull() ? String(u"-") : String::FromAscii(std::to_string(value.AsInt32())))
                       .ToU16String();
            out += u'/';
        }
        return out;
    }
    [[nodiscard]] AttrValue IndentOf(Tables::Row* row) const {
        return row->TablePr()->GetDirectAttr(Tables::TablePr::kLeftIndent);
    }
};

TEST(NrxDocumentReaderBaseFixUpsTest, TablesWithoutTableNormalGetItsPaddingsAndBeforeVersion15AnIndent) {
    TableWithoutTableNormal older(14);
    ASSERT_FALSE(older.load.styles.Contains(static_cast<int32_t>(StyleIdentifier::TableNormal)));
    older.load.reader.FixMissingTableNormalIfNeeded(*older.table);
    EXPECT_EQ(older.Paddings(older.table->FirstRow()), u"10/10/0/0/");
    EXPECT_EQ(older.Paddings(older.table->LastRow()), u"10/10/50/0/");
    EXPECT_EQ(older.IndentOf(older.table->FirstRow()).AsInt32(), 108);
    EXPECT_EQ(older.IndentOf(older.table->LastRow()).AsInt32(), 108);
    // A first cell without padding of its own inherits none, and the Table Normal that asking for
    // the inherited value makes is gone again afterwards.
    TableWithoutTableNormal unpadded(14);
    unpadded.table->FirstRow()->FirstCell()->CellPr()->Remove(Tables::CellPr::kLeftPadding);
    unpadded.load.reader.FixMissingTableNormalIfNeeded(*unpadded.table);
    EXPECT_TRUE(unpadded.IndentOf(unpadded.table->FirstRow()).IsNull());
    EXPECT_FALSE(unpadded.load.styles.Contains(static_cast<int32_t>(StyleIdentifier::TableNormal)));

    // A style of another kind on Table Normal's index stays where it is.
    TableWithoutTableNormal squatted(14);
    squatted.load.styles.Add(Style::Create(Tables::TablePr::kTableNormalIstd, String(u"Squatter")));
    squatted.load.reader.FixMissingTableNormalIfNeeded(*squatted.table);
    ASSERT_NE(squatted.load.styles.GetByIstd(Tables::TablePr::kTableNormalIstd), nullptr);
    EXPECT_EQ(squatted.load.styles.GetByIstd(Tables::TablePr::kTableNormalIstd)->Name(), u"Squatter");
    EXPECT_EQ(squatted.IndentOf(squatted.table->FirstRow()).AsInt32(), 108);

    TableWithoutTableNormal newer(15);
    newer.load.reader.FixMissingTableNormalIfNeeded(*newer.table);
    EXPECT_EQ(newer.Paddings(newer.table->FirstRow()), u"10/10/0/0/");
    EXPECT_TRUE(newer.IndentOf(newer.table->FirstRow()).IsNull());

    // A table's own indent stays; with Table Normal present nothing is touched.
    TableWithoutTableNormal indented(14);
    indented.table->FirstRow()->TablePr()->SetLeftIndent(5);
    indented.load.reader.FixMissingTableNormalIfNeeded(*indented.table);
    EXPECT_EQ(indented.IndentOf(indented.table->FirstRow()).AsInt32(), 5);
    TableWithoutTableNormal normal(14);
    ASSERT_NE(normal.load.styles.GetBySti(static_cast<int32_t>(StyleIdentifier::TableNormal), true), nullptr);
    normal.load.reader.FixMissingTableNormalIfNeeded(*normal.table);
    EXPECT_EQ(normal.Paddings(normal.table->FirstRow()), u"-/-/-/-/");
}

TEST(NrxDocumentReaderBaseFixUpsTest, TheSettingsStyleReferencesResolveOrKeepTheirValue) {
    FixUpLoad load;
    Settings::DocPr& docPr = *load.small.doc->DocPr();
    docPr.SetDefaultTableStyle(7);
    load.reader.AddStyleIdToIstdMapping(String(u"Body"), 20);
    load.reader.ClickAndTypeStyleId() = String(u"Body");
    load.reader.DefaultTableStyleId() = String(u"Missing");
    load.reader.ResolveDocPrStyles();
    EXPECT_EQ(docPr.ClickAndTypeStyle(), 20);
    EXPECT_EQ(docPr.DefaultTableStyle(), 7);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
