#include "model/builder/NodeImporter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/Font.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Shading.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/themes/Theme.h"
#include "model/themes/ThemeFont.h"
#include "model/themes/ThemeFonts.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

TEST(NodeImporterTest, TheCopyBelongsToTheDestinationAndOutlivesTheSource) {
    Ref<Node> copy;
    DocumentBase* destination = nullptr;
    {
        auto source = MakeRef<Document>();
        Paragraph* paragraph = source->FirstSection()->Body()->FirstParagraph();
        paragraph->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"text")));
        auto target = MakeRef<Document>();
        destination = target.Get();
        NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
        copy = importer.ImportNode(paragraph, true);
        EXPECT_EQ(paragraph->ParentNode(), source->FirstSection()->Body());
        EXPECT_EQ(importer.ImportNode(paragraph, false)->GetText(), u"\r");
        EXPECT_THROW((void)importer.ImportNode(nullptr, true), ArgumentNullException);
        // A node of the destination is not the importer's to copy.
        EXPECT_THROW((void)importer.ImportNode(target->FirstSection(), true), ArgumentException);
    }
    // The source is gone; the copy's reference keeps the destination, and the copy's runs are its.
    ASSERT_EQ(copy->Document(), destination);
    auto* paragraph = static_cast<Paragraph*>(copy.Get());
    EXPECT_EQ(paragraph->FirstChild()->Document(), destination);
    EXPECT_EQ(paragraph->GetText(), u"text\r");
    destination->FirstChild()->AsSection()->Body()->AppendChild(copy);
    EXPECT_EQ(destination->FirstChild()->AsSection()->Body()->Count(), 2);
}

TEST(NodeImporterTest, RefusesMissingDocuments) {
    auto doc = MakeRef<Document>();
    EXPECT_THROW(NodeImporter(nullptr, doc.Get(), ImportFormatMode::UseDestinationStyles, nullptr),
                 ArgumentNullException);
    EXPECT_THROW(NodeImporter(doc.Get(), nullptr, ImportFormatMode::KeepSourceFormatting, nullptr),
                 ArgumentNullException);
    auto options = MakeRef<ImportFormatOptions>();
    NodeImporter importer(doc.Get(), doc.Get(), ImportFormatMode::KeepDifferentStyles, options.Get());
    EXPECT_EQ(importer.ImportFormatMode(), ImportFormatMode::KeepDifferentStyles);
    EXPECT_EQ(importer.ImportNode(doc->FirstSection(), true)->Document(), doc.Get());
}

Paragraph* FirstParagraphOf(Document& doc) {
    return doc.FirstSection()->Body()->FirstParagraph();
}

// The name of the destination style an imported paragraph names ("" for Normal, which an imported
// paragraph never names explicitly), and whether that style is bold.
struct ImportedStyle {
    String name;
    bool bold = false;
};

ImportedStyle ImportStyledParagraph(ImportFormatMode mode, bool forceCopyStyles, const String& styleName,
                                    bool inDestination, bool sourceBold, bool keepSourceNumbering = false) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* style = source->Styles()->GetByName(styleName, true);
    if (!style)
        style = source->Styles()->Add(StyleType::Paragraph, styleName);
    style->Font()->SetBold(sourceBold);
    if (inDestination) {
        Style* namesake = target->Styles()->GetByName(styleName, true);
        if (!namesake)
            namesake = target->Styles()->Add(StyleType::Paragraph, styleName);
        namesake->Font()->SetBold(false);
    }
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->ParaPr()->SetIstd(style->Istd());
    paragraph->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"text")));
    auto options = MakeRef<ImportFormatOptions>();
    options->SetForceCopyStyles(forceCopyStyles);
    options->SetKeepSourceNumbering(keepSourceNumbering);
    NodeImporter importer(source.Get(), target.Get(), mode, options.Get());
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    auto* imported = static_cast<Paragraph*>(copy.Get());
    if (!imported->ParaPr()->ContainsKey(ParaPr::kIstd))
        return {u"", false};
    Style* result = target->Styles()->GetByIstd(imported->ParaPr()->Istd());
    EXPECT_NE(result, nullptr);
    return result ? ImportedStyle{result->Name(), result->Font()->Bold()} : ImportedStyle{};
}

// What a paragraph's style becomes in the destination under each mode: a namesake is used when
// the mode allows it and it looks the same; otherwise the style travels, renamed beside its
// namesake.
TEST(NodeImporterTest, ParagraphStyleFollowsTheFormatMode) {
    using Mode = ImportFormatMode;
    struct Case {
        const char* label;
        Mode mode;
        bool forceCopyStyles;
        const char16_t* style;
        bool inDestination;
        bool sourceBold;
        const char16_t* expectedName;
        bool expectedBold;
    };
    const Case cases[] = {
        {"source only, use destination", Mode::UseDestinationStyles, false, u"Mine", false, true, u"Mine",
         true},
        {"source only, keep source", Mode::KeepSourceFormatting, false, u"Mine", false, true, u"Mine", true},
        {"source only, keep different", Mode::KeepDifferentStyles, false, u"Mine", false, true, u"Mine",
         true},
        {"namesake differs, use destination", Mode::UseDestinationStyles, false, u"Mine", true, true, u"Mine",
         false},
        {"namesake differs, keep source", Mode::KeepSourceFormatting, false, u"Mine", true, true, u"Mine_0",
         true},
        {"namesake differs, keep different", Mode::KeepDifferentStyles, false, u"Mine", true, true, u"Mine_0",
         true},
        {"namesake equal, use destination", Mode::UseDestinationStyles, false, u"Mine", true, false, u"Mine",
         false},
        {"namesake equal, keep source", Mode::KeepSourceFormatting, false, u"Mine", true, false, u"Mine",
         false},
        {"namesake equal, keep source, forced copy", Mode::KeepSourceFormatting, true, u"Mine", true, false,
         u"Mine_0", false},
        {"namesake equal, keep different", Mode::KeepDifferentStyles, false, u"Mine", true, false, u"Mine",
         false},
        {"built-in, use destination", Mode::UseDestinationStyles, false, u"Heading 1", true, true,
         u"Heading 1", false},
        {"built-in differs, keep source", Mode::KeepSourceFormatting, false, u"Heading 1", true, true,
         u"Heading 1_0", true},
        {"Normal, use destination", Mode::UseDestinationStyles, false, u"Normal", true, true, u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImportedStyle result = ImportStyledParagraph(
            c.mode, c.forceCopyStyles, String(std::u16string_view(c.style)), c.inDestination, c.sourceBold);
        EXPECT_EQ(result.name, String(std::u16string_view(c.expectedName)));
        EXPECT_EQ(result.bold, c.expectedBold);
    }
}

// Styles alike in their attributes still differ when the theme fonts they resolve to differ, so
// KeepSourceFormatting copies them.
TEST(NodeImporterTest, KeepSourceFormattingComparesStylesWithTheirThemes) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    source->Theme()->MinorFonts()->SetLatin(u"Source Minor Font");
    (void)target->Theme();
    Style* style = source->Styles()->Add(StyleType::Paragraph, u"Mine");
    Style* namesake = target->Styles()->Add(StyleType::Paragraph, u"Mine");
    for (Style* each : {style, namesake})
        each->RunPr()->SetAttr(
            RunPr::kNameAscii,
            AttrValue::FromObject(ComplexFontName::FromTheme(Themes::ThemeFontCore::MinorAscii)));
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->ParaPr()->SetIstd(style->Istd());
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting, nullptr);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    const int32_t istd = static_cast<Paragraph*>(copy.Get())->ParaPr()->Istd();
    EXPECT_EQ(target->Styles()->GetByIstd(istd)->Name(), u"Mine_0");
}

// Keeping the source numbering keeps a copied style apart even from an equal namesake.
TEST(NodeImporterTest, KeepDifferentStylesWithSourceNumberingKeepsTheCopy) {
    ImportedStyle result =
        ImportStyledParagraph(ImportFormatMode::KeepDifferentStyles, false, u"Mine", true, false, true);
    EXPECT_EQ(result.name, u"Mine_0");
}

TEST(NodeImporterTest, OneImporterBringsAStyleAndAListOverOnce) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* style = source->Styles()->Add(StyleType::Paragraph, u"Mine");
    Lists::List* list = source->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Paragraph* first = FirstParagraphOf(*source);
    first->ParaPr()->SetIstd(style->Istd());
    first->ParaPr()->SetListId(list->ListId());
    const int32_t stylesBefore = target->Styles()->Count();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting, nullptr);
    Ref<Node> a = importer.ImportNode(first, true);
    Ref<Node> b = importer.ImportNode(first, true);
    EXPECT_EQ(target->Styles()->Count(), stylesBefore + 1);
    ASSERT_EQ(target->Lists()->Count(), 1);
    for (Node* copy : {a.Get(), b.Get()}) {
        auto* paragraph = static_cast<Paragraph*>(copy);
        EXPECT_EQ(target->Styles()->GetByIstd(paragraph->ParaPr()->Istd())->Name(), u"Mine");
        EXPECT_EQ(paragraph->ParaPr()->ListId(), target->Lists()->Item(0)->ListId());
    }
}

// The destination already has the list (same definition): the paragraph joins it and keeps the
// source level's indent as its own formatting, unless it sets one itself.
TEST(NodeImporterTest, AParagraphJoiningAnEqualListKeepsItsLevelsLook) {
    auto source = MakeRef<Document>();
    Lists::List* list = source->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Paragraph* plain = FirstParagraphOf(*source);
    plain->ParaPr()->SetListId(list->ListId());
    Ref<Paragraph> indented = MakeRef<Paragraph>(source.Get());
    indented->ParaPr()->SetListId(list->ListId());
    indented->ParaPr()->SetLeftIndent(100);
    source->FirstSection()->Body()->AppendChild(indented);
    Ref<Document> target = source->Clone();
    const int32_t targetIndent = target->Lists()->Item(0)->ListLevels()->Item(0)->ParaPr()->LeftIndent();
    list->ListLevels()->Item(0)->ParaPr()->SetLeftIndent(targetIndent + 360);

    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    Ref<Node> plainCopy = importer.ImportNode(plain, true);
    Ref<Node> indentedCopy = importer.ImportNode(indented.Get(), true);
    EXPECT_EQ(target->Lists()->Count(), 1);
    const ParaPr& plainPr = *static_cast<Paragraph*>(plainCopy.Get())->ParaPr();
    EXPECT_EQ(plainPr.ListId(), target->Lists()->Item(0)->ListId());
    ASSERT_TRUE(plainPr.ContainsKey(ParaPr::kLeftIndent));
    EXPECT_EQ(plainPr.LeftIndent(), targetIndent + 360);
    EXPECT_EQ(static_cast<Paragraph*>(indentedCopy.Get())->ParaPr()->LeftIndent(), 100);
}

// A first list paragraph indented beyond the text before it gets a list definition of its own
// when options were given; an import without options may reuse the destination's equal one.
TEST(NodeImporterTest, AnIndentedFirstListParagraphStartsItsOwnDefinitionWithOptions) {
    auto source = MakeRef<Document>();
    Paragraph* intro = FirstParagraphOf(*source);
    intro->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"intro")));
    Lists::List* list = source->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Ref<Paragraph> item = MakeRef<Paragraph>(source.Get());
    item->ParaPr()->SetListId(list->ListId());
    item->ParaPr()->SetLeftIndent(720);
    source->FirstSection()->Body()->AppendChild(item);
    for (bool withOptions : {false, true}) {
        SCOPED_TRACE(withOptions);
        Ref<Document> target = source->Clone();
        const int32_t definitions = target->Lists()->ListDefCount();
        auto options = MakeRef<ImportFormatOptions>();
        NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles,
                              withOptions ? options.Get() : nullptr);
        (void)importer.ImportNode(item.Get(), true);
        EXPECT_EQ(target->Lists()->ListDefCount(), definitions + (withOptions ? 1 : 0));
    }
}

// A comment, its range markers and a reply keep their pairing under new ids from the destination's
// counter, the same for every import of one importer.
TEST(NodeImporterTest, AnnotationIdsAreRenumberedConsistently) {
    auto source = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->AppendChild(MakeRef<CommentRangeStart>(source.Get(), 5));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"text")));
    paragraph->AppendChild(MakeRef<CommentRangeEnd>(source.Get(), 5));
    paragraph->AppendChild(MakeRef<Comment>(source.Get(), 5));
    auto reply = MakeRef<Comment>(source.Get(), 9);
    reply->SetParentId(5);
    paragraph->AppendChild(reply);
    auto target = MakeRef<Document>();
    for (int32_t i = 0; i < 3; ++i)
        (void)target->GetNextAnnotationId();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    for (int32_t round = 0; round < 2; ++round) {
        Ref<Node> copy = importer.ImportNode(paragraph, true);
        std::vector<std::pair<int32_t, int32_t>> ids;
        for (Node* node = copy->NextPreOrder(copy.Get()); node; node = node->NextPreOrder(copy.Get()))
            if (auto* annotated = dynamic_cast<INodeWithAnnotationId*>(node))
                ids.emplace_back(annotated->IdInternal(), annotated->ParentIdInternal());
        const std::vector<std::pair<int32_t, int32_t>> expected = {{3, -1}, {3, -1}, {3, -1}, {4, 3}};
        EXPECT_EQ(ids, expected);
    }
    EXPECT_EQ(reply->Id(), 9);
    EXPECT_EQ(reply->ParentId(), 5);
}

// Content-control ids are registered in the destination; a range end takes the id its start got.
TEST(NodeImporterTest, ContentControlIdsAreRegisteredInTheDestination) {
    auto source = MakeRef<Document>();
    Body* body = source->FirstSection()->Body();
    auto tag = MakeRef<Markup::StructuredDocumentTag>(source.Get(), Markup::MarkupLevel::Block);
    tag->SetId(7);
    tag->AppendChild(MakeRef<Paragraph>(source.Get()));
    body->AppendChild(tag);
    auto control = MakeRef<Markup::StructuredDocumentTag>(source.Get(), Markup::MarkupLevel::Block);
    control->SetId(8);
    auto start = MakeRef<Markup::StructuredDocumentTagRangeStart>(source.Get(), control.Get());
    body->AppendChild(start);
    auto end = MakeRef<Markup::StructuredDocumentTagRangeEnd>(source.Get(), 8);
    body->AppendChild(end);

    auto target = MakeRef<Document>();
    (void)target->SdtIdManager().AddUniqueId(8);  // taken in the destination
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    Ref<Node> first = importer.ImportNode(tag.Get(), true);
    Ref<Node> second = importer.ImportNode(tag.Get(), true);
    const int32_t firstId = static_cast<Markup::StructuredDocumentTag*>(first.Get())->Id();
    EXPECT_NE(firstId, -1);
    EXPECT_NE(static_cast<Markup::StructuredDocumentTag*>(second.Get())->Id(), firstId);
    Ref<Node> startCopy = importer.ImportNode(start.Get(), false);
    Ref<Node> endCopy = importer.ImportNode(end.Get(), false);
    const int32_t startId = static_cast<Markup::StructuredDocumentTagRangeStart*>(startCopy.Get())->Id();
    EXPECT_NE(startId, 8);
    EXPECT_EQ(static_cast<Markup::StructuredDocumentTagRangeEnd*>(endCopy.Get())->Id(), startId);
    EXPECT_EQ(end->Id(), 8);
    EXPECT_EQ(tag->Id(), 7);
}

// A copied bookmark whose name the destination uses (ignoring case) is renamed; a clashing
// "_GoBack" is dropped.
TEST(NodeImporterTest, DuplicateBookmarksAreRenamed) {
    auto source = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    for (const char16_t* name : {u"Intro", u"_GoBack", u"Fresh"}) {
        paragraph->AppendChild(MakeRef<BookmarkStart>(source.Get(), String(std::u16string_view(name))));
        paragraph->AppendChild(MakeRef<BookmarkEnd>(source.Get(), String(std::u16string_view(name))));
    }
    auto target = MakeRef<Document>();
    Paragraph* existing = FirstParagraphOf(*target);
    for (const char16_t* name : {u"INTRO", u"Intro_0", u"_GoBack"}) {
        existing->AppendChild(MakeRef<BookmarkStart>(target.Get(), String(std::u16string_view(name))));
        existing->AppendChild(MakeRef<BookmarkEnd>(target.Get(), String(std::u16string_view(name))));
    }
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    for (const char* expected : {"Intro_1 Intro_1 Fresh Fresh ", "Intro_2 Intro_2 Fresh_0 Fresh_0 "}) {
        Ref<Node> copy = importer.ImportNode(paragraph, true);
        std::string names;
        for (Node* node = copy->NextPreOrder(copy.Get()); node; node = node->NextPreOrder(copy.Get())) {
            if (auto* start = dynamic_cast<BookmarkStart*>(node))
                names += start->Name().ToUtf8() + " ";
            else if (auto* end = dynamic_cast<BookmarkEnd*>(node))
                names += end->Name().ToUtf8() + " ";
        }
        EXPECT_EQ(names, expected);
    }
}

// A tracked style change to a built-in style the destination lacks brings the destination's own
// built-in version of it, not the source's.
TEST(NodeImporterTest, ATrackedStyleChangeCreatesMissingBuiltInStyles) {
    auto source = MakeRef<Document>();
    Style* before = source->Styles()->GetByName(u"Heading 2", true);
    Style* after = source->Styles()->GetByName(u"Heading 3", true);
    after->Font()->SetSize(40);
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->ParaPr()->SetIstd(before->Istd());
    Ref<ParaPr> revised = AttrCollection::Clone(*paragraph->ParaPr());
    revised->SetIstd(after->Istd());
    paragraph->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"author")));
    auto target = MakeRef<Document>();
    ASSERT_EQ(target->Styles()->GetByName(u"Heading 3"), nullptr);
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    (void)importer.ImportNode(paragraph, true);
    Style* created = target->Styles()->GetByName(u"Heading 3");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->Font()->Size(), 40);
    EXPECT_NE(target->Styles()->GetByName(u"Heading 2"), nullptr);
}

// A framed paragraph keeps the horizontal anchor its source style gave it.
TEST(NodeImporterTest, AFrameKeepsItsHorizontalAnchor) {
    auto source = MakeRef<Document>();
    Style* framed = source->Styles()->Add(StyleType::Paragraph, u"Framed");
    framed->ParaPr()->SetAttr(ParaPr::kFrameRelativeHorizontalPosition, AttrValue::FromInt32(1));
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->ParaPr()->SetIstd(framed->Istd());
    paragraph->ParaPr()->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(2000));
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    const ParaPr& copied = *static_cast<Paragraph*>(copy.Get())->ParaPr();
    ASSERT_TRUE(copied.ContainsKey(ParaPr::kFrameRelativeHorizontalPosition));
    EXPECT_EQ(copied.GetDirectAttr(ParaPr::kFrameRelativeHorizontalPosition).AsInt32(), 1);
}

// A cell's theme-coloured shading keeps only its plain colours under kept source formatting and
// stays tied to the theme otherwise; the source cell is not touched.
TEST(NodeImporterTest, CellThemeColoursFollowTheMode) {
    for (ImportFormatMode mode :
         {ImportFormatMode::KeepSourceFormatting, ImportFormatMode::UseDestinationStyles}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto source = MakeRef<Document>();
        (void)source->Theme();
        Tables::Table* table = Tables::AppendTable(source.Get(), {{0}});
        auto shading = MakeRef<Shading>();
        shading->SetThemeFill(u"accent2");
        table->GetCell(0, 0)->CellPr()->SetAttr(Tables::CellPr::kShading, AttrValue::FromObject(shading));
        auto target = MakeRef<Document>();
        NodeImporter importer(source.Get(), target.Get(), mode, nullptr);
        Ref<Node> copy = importer.ImportNode(table, true);
        auto* copied = static_cast<Tables::Table*>(copy.Get())
                           ->GetCell(0, 0)
                           ->CellPr()
                           ->GetDirectAttr(Tables::CellPr::kShading)
                           .As<Shading>();
        ASSERT_NE(copied, nullptr);
        ASSERT_NE(copied, shading.Get());
        EXPECT_EQ(copied->ThemeFill(), mode == ImportFormatMode::KeepSourceFormatting ? u"" : u"accent2");
        EXPECT_EQ(shading->ThemeFill(), u"accent2");
    }
}

TEST(NodeImporterTest, ImportAndAppendChildrenChecksItsContainers) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Body* srcBody = source->FirstSection()->Body();
    srcBody->FirstParagraph()->AppendChild(MakeRef<Tarnel::Run>(source.Get(), String(u"one")));
    (void)srcBody->AppendParagraph(u"two");
    Body* dstBody = target->FirstSection()->Body();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    importer.ImportAndAppendChildren(srcBody, dstBody);
    EXPECT_EQ(dstBody->GetText().ToUtf8(), "\rone\rtwo\f");
    EXPECT_THROW(importer.ImportAndAppendChildren(nullptr, dstBody), ArgumentNullException);
    EXPECT_THROW(importer.ImportAndAppendChildren(srcBody, nullptr), ArgumentNullException);
    EXPECT_THROW(importer.ImportAndAppendChildren(dstBody, dstBody), ArgumentException);
    EXPECT_THROW(importer.ImportAndAppendChildren(srcBody, srcBody), ArgumentException);
}

}  // namespace
}  // namespace Quiren::Tarnel
