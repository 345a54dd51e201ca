#include "model/builder/NodeImporter.h"

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/markup/CustomXmlPart.h"
#include "model/markup/CustomXmlPartCollection.h"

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
// paragraph never names explicitly), and whether its text looks bold there.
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
    const bool looksBold = static_cast<Tarnel::Run*>(imported->FirstChild())->Font()->Bold();
    if (!imported->ParaPr()->ContainsKey(ParaPr::kIstd))
        return {u"", looksBold};
    Style* result = target->Styles()->GetByIstd(imported->ParaPr()->Istd());
    EXPECT_NE(result, nullptr);
    return result ? ImportedStyle{result->Name(), looksBold} : ImportedStyle{};
}

// What a paragraph's style becomes in the destination under each mode: a namesake is used when
// the mode allows it and it looks the same; kept source formatting otherwise writes the source look
// as direct formatting over Normal; kept different styles and forced copies bring the style,
// renamed beside its namesake.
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
        {"namesake differs, keep source", Mode::KeepSourceFormatting, false, u"Mine", true, true, u"", true},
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
        {"built-in differs, keep source", Mode::KeepSourceFormatting, false, u"Heading 1", true, true, u"",
         true},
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
// KeepSourceFormatting writes the source font, resolved in the source theme, as direct formatting.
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
    auto* imported = static_cast<Paragraph*>(copy.Get());
    EXPECT_FALSE(imported->ParaPr()->ContainsKey(ParaPr::kIstd));
    EXPECT_EQ(imported->ParagraphBreakRunPr()->GetDirectAttr(RunPr::kNameAscii).As<ComplexFontName>()->Name(),
              u"Source Minor Font");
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

TEST(NodeImporterTest, AReplyWithoutItsParentNamesNoParent) {
    auto source = MakeRef<Document>();
    auto reply = MakeRef<Comment>(source.Get(), 9);
    reply->SetParentId(5);
    FirstParagraphOf(*source)->AppendChild(reply);
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles, nullptr);
    Ref<Node> copy = importer.ImportNode(reply.Get(), true);
    EXPECT_EQ(static_cast<Comment*>(copy.Get())->ParentId(), -1);
    EXPECT_EQ(importer.Context().ImportedCommentIds().count(5), 0u);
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

namespace Quiren::Tarnel {
namespace {

Paragraph* AddStyledParagraph(Document& doc, Style* style, const char16_t* text) {
    Paragraph* paragraph = FirstParagraphOf(doc);
    paragraph->ParaPr()->SetIstd(style->Istd());
    paragraph->AppendChild(MakeRef<Tarnel::Run>(&doc, String(std::u16string_view(text))));
    return paragraph;
}

String ImportedStyleName(Document& target, Node* copy) {
    auto* paragraph = static_cast<Paragraph*>(copy);
    return paragraph->ParaPr()->ContainsKey(ParaPr::kIstd)
               ? target.Styles()->GetByIstd(paragraph->ParaPr()->Istd())->Name()
               : String(u"");
}

// Built-in styles meet by identifier whatever their names; a custom style the destination lacks
// travels under its own name.
TEST(NodeImporterTest, UseDestinationStylesMatchesBuiltInsByIdentifier) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* heading = target->Styles()->GetByName(u"Heading 1", true);
    heading->SetNameCore(u"Titre 1", true);
    Paragraph* paragraph = AddStyledParagraph(*source, source->Styles()->GetByName(u"Heading 1", true), u"h");
    Style* custom = source->Styles()->Add(StyleType::Paragraph, u"Custom");
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    EXPECT_EQ(ImportedStyleName(*target, importer.ImportNode(paragraph, true).Get()), u"Titre 1");
    paragraph->ParaPr()->SetIstd(custom->Istd());
    EXPECT_EQ(ImportedStyleName(*target, importer.ImportNode(paragraph, true).Get()), u"Custom");
    EXPECT_EQ(target->Styles()->GetByName(u"Custom")->Type(), StyleType::Paragraph);
}

// Forced copies are renamed past every name taken, also by copies of earlier importers.
TEST(NodeImporterTest, ForcedCopiesTakeTheNextFreeSuffix) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Paragraph* paragraph =
        AddStyledParagraph(*source, source->Styles()->Add(StyleType::Paragraph, u"MyStyle"), u"m");
    (void)target->Styles()->Add(StyleType::Paragraph, u"MyStyle");
    auto options = MakeRef<ImportFormatOptions>();
    options->SetForceCopyStyles(true);
    for (const char16_t* expected : {u"MyStyle_0", u"MyStyle_1"}) {
        NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting,
                              options.Get());
        EXPECT_FALSE(importer.IsFormattingDifference());
        EXPECT_EQ(ImportedStyleName(*target, importer.ImportNode(paragraph, true).Get()),
                  String(std::u16string_view(expected)));
    }
}

TEST(NodeImporterTest, KeepDifferentStylesMapsEqualStylesAndCopiesDifferentOnes) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* same = source->Styles()->Add(StyleType::Paragraph, u"Same");
    Style* other = source->Styles()->Add(StyleType::Paragraph, u"Other");
    other->Font()->SetItalic(true);
    (void)target->Styles()->Add(StyleType::Paragraph, u"Same");
    (void)target->Styles()->Add(StyleType::Paragraph, u"Other");
    Paragraph* paragraph = AddStyledParagraph(*source, same, u"s");
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepDifferentStyles);
    EXPECT_EQ(ImportedStyleName(*target, importer.ImportNode(paragraph, true).Get()), u"Same");
    paragraph->ParaPr()->SetIstd(other->Istd());
    EXPECT_EQ(ImportedStyleName(*target, importer.ImportNode(paragraph, true).Get()), u"Other_0");
}

// Kept source formatting over a destination whose Heading 1 looks otherwise: the copy is a Normal
// paragraph whose direct formatting resolves to the source's look; what equals the destination's
// Normal is not written.
TEST(NodeImporterTest, KeepSourceFormattingWritesTheSourceLookOverNormal) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* srcHeading = source->Styles()->GetByName(u"Heading 1", true);
    srcHeading->Font()->SetSize(20);
    srcHeading->Font()->SetName(u"Source Face");
    srcHeading->ParagraphFormat()->SetSpaceBefore(30);
    Style* dstHeading = target->Styles()->GetByName(u"Heading 1", true);
    dstHeading->Font()->SetSize(33);
    dstHeading->Font()->SetName(u"Other Face");
    Paragraph* paragraph = AddStyledParagraph(*source, srcHeading, u"Title");
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
    EXPECT_FALSE(importer.CanPreserveSourceStyles(paragraph));
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    target->FirstSection()->Body()->AppendChild(copy);
    auto* imported = static_cast<Paragraph*>(copy.Get());
    EXPECT_FALSE(imported->ParaPr()->ContainsKey(ParaPr::kIstd));
    auto* run = static_cast<Tarnel::Run*>(imported->FirstChild());
    auto* srcRun = static_cast<Tarnel::Run*>(paragraph->FirstChild());
    for (int32_t key : {RunPr::kNameAscii, RunPr::kSize, RunPr::kBold}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(
            run->GetExpandedRunPr(1)->FetchAttr(key).Equals(srcRun->GetExpandedRunPr(1)->FetchAttr(key)));
    }
    EXPECT_FALSE(run->RunPr()->ContainsKey(RunPr::kIstd));
    EXPECT_DOUBLE_EQ(imported->ParagraphFormat()->SpaceBefore(), 30);
    // Normal's own values are not repeated.
    EXPECT_FALSE(run->RunPr()->ContainsKey(RunPr::kColor));
}

// Styles that look alike leave the destination's styles in place and write nothing.
TEST(NodeImporterTest, KeepSourceFormattingWithLookAlikeStylesWritesNoDifference) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Paragraph* paragraph = AddStyledParagraph(*source, source->Styles()->GetByName(u"Heading 1", true), u"x");
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    EXPECT_FALSE(importer.IsFormattingDifference());
    EXPECT_EQ(ImportedStyleName(*target, copy.Get()), u"Heading 1");
    EXPECT_EQ(static_cast<Inline*>(static_cast<Paragraph*>(copy.Get())->FirstChild())->RunPr()->Count(), 0);
}

Ref<Drawing::Shape> VmlShape(Document& doc, int32_t id, int32_t zOrder) {
    auto shape = MakeRef<Drawing::Shape>(&doc);
    shape->SetMarkupLanguage(Drawing::ShapeMarkupLanguage::Vml);
    shape->SetId(id);
    shape->SetZOrder(zOrder);
    return shape;
}

// Copied VML shapes move into a fresh block of 1024 ids; a text-box link follows its box or ends.
TEST(NodeImporterTest, VmlShapeIdsMoveIntoAFreshBlock) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    for (int32_t id : {1, 2, 3})
        paragraph->AppendChild(VmlShape(*source, id, 0));
    static_cast<Drawing::Shape*>(paragraph->FirstChild())->SetTextboxNextShapeId(2);
    static_cast<Drawing::Shape*>(paragraph->LastChild())->SetTextboxNextShapeId(9);
    target->SetNextShapeId(5);
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    std::vector<int32_t> ids;
    for (Node* node = copy->NextPreOrder(copy.Get()); node; node = node->NextPreOrder(copy.Get()))
        ids.push_back(static_cast<Drawing::Shape*>(node)->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1025, 1026, 1027}));
    auto* first = static_cast<Drawing::Shape*>(static_cast<CompositeNode*>(copy.Get())->FirstChild());
    auto* last = static_cast<Drawing::Shape*>(static_cast<CompositeNode*>(copy.Get())->LastChild());
    EXPECT_EQ(first->TextboxNextShapeId(), 1026);
    EXPECT_EQ(last->TextboxNextShapeId(), 0);
    EXPECT_EQ(target->GetNextShapeId(), 1029);
}

// Source ids near the int32 maximum cannot overflow: they take fresh ids after the highest given.
TEST(NodeImporterTest, VmlShapeIdsPastTheIntegerRangeTakeFreshIds) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->AppendChild(VmlShape(*source, 7, 0));
    paragraph->AppendChild(VmlShape(*source, std::numeric_limits<int32_t>::max() - 1, 0));
    target->SetNextShapeId(5);
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    auto* composite = static_cast<CompositeNode*>(copy.Get());
    EXPECT_EQ(static_cast<Drawing::Shape*>(composite->FirstChild())->Id(), 1031);
    EXPECT_EQ(static_cast<Drawing::Shape*>(composite->LastChild())->Id(), 1032);
}

TEST(NodeImporterTest, ZOrdersStackAboveTheDestinationsShapes) {
    auto source = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->AppendChild(VmlShape(*source, 1, 5));
    paragraph->AppendChild(VmlShape(*source, 2, std::numeric_limits<int32_t>::max()));
    auto bare = MakeRef<Document>();
    auto stacked = MakeRef<Document>();
    FirstParagraphOf(*stacked)->AppendChild(VmlShape(*stacked, 1, 100));
    for (auto [target, expected] : {std::pair{bare.Get(), 5}, std::pair{stacked.Get(), 105}}) {
        NodeImporter importer(source.Get(), target, ImportFormatMode::UseDestinationStyles);
        Ref<Node> copy = importer.ImportNode(paragraph, true);
        auto* composite = static_cast<CompositeNode*>(copy.Get());
        EXPECT_EQ(static_cast<Drawing::Shape*>(composite->FirstChild())->ZOrder(), expected);
        EXPECT_EQ(static_cast<Drawing::Shape*>(composite->LastChild())->ZOrder(),
                  std::numeric_limits<int32_t>::max());
    }
}

// A DrawingML chain of a head and two continuations keeps its links in one block of ids; the
// continuations alone are unlinked.
TEST(NodeImporterTest, DrawingMlTextBoxChainsAreRenumberedTogether) {
    auto source = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    auto head = MakeRef<Drawing::Shape>(source.Get(), Drawing::ShapeMarkupLanguage::Dml);
    head->SetTextboxId(7);
    paragraph->AppendChild(head);
    for (int32_t seq : {2, 1}) {
        auto member = MakeRef<Drawing::Shape>(source.Get(), Drawing::ShapeMarkupLanguage::Dml);
        member->SetLinkedTextboxId(7);
        member->SetLinkedTextboxSeq(seq);
        paragraph->AppendChild(member);
    }
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    auto* copiedHead = static_cast<Drawing::Shape*>(static_cast<CompositeNode*>(copy.Get())->FirstChild());
    auto* second = static_cast<Drawing::Shape*>(copiedHead->NextSibling());
    auto* first = static_cast<Drawing::Shape*>(second->NextSibling());
    EXPECT_NE(copiedHead->TextboxId(), 7);
    EXPECT_EQ(copiedHead->TextboxNextShapeId(), first->Id());
    EXPECT_EQ(first->TextboxNextShapeId(), second->Id());
    for (Drawing::Shape* member : {first, second}) {
        EXPECT_EQ(member->LinkedTextboxId(), copiedHead->TextboxId());
        EXPECT_EQ(member->Id() / 1024, copiedHead->Id() / 1024);
    }
    Ref<Node> alone = importer.ImportNode(paragraph->LastChild(), true);
    auto* unlinked = static_cast<Drawing::Shape*>(alone.Get());
    EXPECT_EQ(unlinked->LinkedTextboxId(), 0);
    EXPECT_EQ(unlinked->LinkedTextboxSeq(), 0);
    EXPECT_NE(unlinked->Id(), 0);
}

// Deep nesting is copied from an explicit stack.
TEST(NodeImporterTest, DeeplyNestedGroupsImportWithoutRecursion) {
    auto source = MakeRef<Document>();
    auto outer = MakeRef<Drawing::GroupShape>(source.Get());
    Drawing::GroupShape* inner = outer.Get();
    constexpr int32_t kDepth = 100000;
    for (int32_t i = 0; i < kDepth; ++i)
        inner = inner->AppendChild(MakeRef<Drawing::GroupShape>(source.Get()));
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    Ref<Node> copy = importer.ImportNode(outer.Get(), true);
    int32_t depth = 0;
    for (Node* node = copy.Get(); static_cast<CompositeNode*>(node)->FirstChild();
         node = static_cast<CompositeNode*>(node)->FirstChild())
        ++depth;
    EXPECT_EQ(depth, kDepth);
}

TEST(NodeImporterTest, RenamedBookmarksCountOnFromTheLastName) {
    auto source = MakeRef<Document>();
    Paragraph* paragraph = FirstParagraphOf(*source);
    paragraph->AppendChild(MakeRef<BookmarkStart>(source.Get(), String(u"Intro")));
    paragraph->AppendChild(MakeRef<BookmarkEnd>(source.Get(), String(u"Intro")));
    auto target = MakeRef<Document>();
    FirstParagraphOf(*target)->AppendChild(MakeRef<BookmarkStart>(target.Get(), String(u"Intro")));
    FirstParagraphOf(*target)->AppendChild(MakeRef<BookmarkEnd>(target.Get(), String(u"Intro")));
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    for (const char16_t* expected : {u"Intro_0", u"Intro_1"}) {
        Ref<Node> copy = importer.ImportNode(paragraph, true);
        EXPECT_EQ(static_cast<BookmarkStart*>(static_cast<CompositeNode*>(copy.Get())->FirstChild())->Name(),
                  String(std::u16string_view(expected)));
    }
}

// A control's placeholder comes along into the destination's glossary (made when missing), once;
// the predefined placeholders do not.
TEST(NodeImporterTest, PlaceholdersOfControlsComeAlongOnce) {
    for (const char16_t* name : {u"Hint", u"DefaultPlaceholder_22675703"}) {
        SCOPED_TRACE(String(std::u16string_view(name)).ToUtf8());
        auto source = MakeRef<Document>();
        auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
        source->SetGlossaryDocument(glossary);
        auto block = MakeRef<BuildingBlocks::BuildingBlock>(glossary.Get());
        block->SetName(String(std::u16string_view(name)));
        block->SetType(BuildingBlocks::BuildingBlockType::StructuredDocumentTagPlaceholderText);
        block->SetGuid(Guid::NewGuid());
        glossary->AppendChild(block);
        auto control = MakeRef<Markup::StructuredDocumentTag>(source.Get(), Markup::MarkupLevel::Block);
        control->SetPlaceholderNameCore(String(std::u16string_view(name)));
        source->FirstSection()->Body()->AppendChild(control);
        auto target = MakeRef<Document>();
        NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
        (void)importer.ImportNode(control.Get(), true);
        (void)importer.ImportNode(control.Get(), true);
        const bool predefined = name[0] == u'D';
        const int32_t blocks = target->GlossaryDocument() ? target->GlossaryDocument()->Count() : 0;
        EXPECT_EQ(blocks, predefined ? 0 : 1);
    }
}

// A control bound to custom XML data the destination lacks brings a copy of that data.
TEST(NodeImporterTest, BoundControlsBringTheirCustomXmlPart) {
    auto source = MakeRef<Document>();
    auto part = MakeRef<Markup::CustomXmlPart>();
    part->SetId(u"{11111111-2222-3333-4444-555555555555}");
    source->CustomXmlParts()->Add(part);
    auto control = MakeRef<Markup::StructuredDocumentTag>(source.Get(), Markup::MarkupLevel::Block);
    control->XmlMapping()->SetMapping(part->Id(), u"/r", u"");
    source->FirstSection()->Body()->AppendChild(control);
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    (void)importer.ImportNode(control.Get(), true);
    (void)importer.ImportNode(control.Get(), true);
    ASSERT_EQ(target->CustomXmlParts()->Count(), 1);
    EXPECT_EQ(target->CustomXmlParts()->Item(0)->Id(), part->Id());
    EXPECT_NE(target->CustomXmlParts()->Item(0).Get(), part.Get());
}

// Bookmarks of a building block imported whole keep their names; imported on their own they are
// renamed like any other.
TEST(NodeImporterTest, BookmarksOfAWholeBuildingBlockKeepTheirNames) {
    auto source = MakeRef<BuildingBlocks::GlossaryDocument>();
    auto block = MakeRef<BuildingBlocks::BuildingBlock>(source.Get());
    source->AppendChild(block);
    auto section = MakeRef<Section>(source.Get());
    block->AppendChild(section);
    auto body = MakeRef<Body>(source.Get());
    section->AppendChild(body);
    auto paragraph = MakeRef<Paragraph>(source.Get());
    body->AppendChild(paragraph);
    paragraph->AppendChild(MakeRef<BookmarkStart>(source.Get(), String(u"Intro")));
    paragraph->AppendChild(MakeRef<BookmarkEnd>(source.Get(), String(u"Intro")));
    auto target = MakeRef<BuildingBlocks::GlossaryDocument>();
    auto existing = MakeRef<BuildingBlocks::BuildingBlock>(target.Get());
    target->AppendChild(existing);
    Ref<Node> taken = NodeImporter(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles)
                          .ImportNode(block.Get(), true);
    existing->AppendChild(StaticCast<BuildingBlocks::BuildingBlock>(taken)->FirstChild());
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::UseDestinationStyles);
    Ref<Node> whole = importer.ImportNode(block.Get(), true);
    EXPECT_EQ(
        static_cast<BookmarkStart*>(whole->NextPreOrderOfType(whole.Get(), NodeType::BookmarkStart))->Name(),
        u"Intro");
    Ref<Node> alone = importer.ImportNode(paragraph.Get(), true);
    EXPECT_EQ(static_cast<BookmarkStart*>(static_cast<Paragraph*>(alone.Get())->FirstChild())->Name(),
              u"Intro_0");
}

// A tracked paragraph change under kept source formatting keeps the change: the copy names the
// destination's style for the paragraph's style and still records its former formatting.
TEST(NodeImporterTest, KeepSourceFormattingKeepsTrackedParagraphChanges) {
    auto source = MakeRef<Document>();
    Style* heading = source->Styles()->GetByName(u"Heading 1", true);
    heading->Font()->SetSize(27);
    Paragraph* paragraph = AddStyledParagraph(*source, heading, u"changed");
    Ref<ParaPr> former = ParaPr::Create();
    former->SetAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(360));
    paragraph->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(former, String(u"author")));
    auto target = MakeRef<Document>();
    NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
    Ref<Node> copy = importer.ImportNode(paragraph, true);
    auto* imported = static_cast<Paragraph*>(copy.Get());
    EXPECT_EQ(ImportedStyleName(*target, imported), u"Heading 1");
    ASSERT_NE(imported->ParaPr()->FormatRevision(), nullptr);
    EXPECT_NE(imported->ParaPr()->FormatRevision()->RevPr(), nullptr);
}

TEST(NodeImporterTest, OptionsOfAnImportWithoutOptionsUseExistingLists) {
    auto doc = MakeRef<Document>();
    NodeImporter bare(doc.Get(), doc.Get(), ImportFormatMode::UseDestinationStyles);
    EXPECT_TRUE(bare.Context().ImportFormatOptions().UseExistingLists());
    auto options = MakeRef<ImportFormatOptions>();
    NodeImporter given(doc.Get(), doc.Get(), ImportFormatMode::UseDestinationStyles, options.Get());
    EXPECT_FALSE(given.Context().ImportFormatOptions().UseExistingLists());
    EXPECT_TRUE(options->IgnoreTextBoxes() && options->IgnoreHeaderFooter() &&
                options->AppendDocumentWithNewPage());
    EXPECT_FALSE(options->SmartStyleBehavior() || options->MergePastedLists() || options->InlineMode());
}

}  // namespace
}  // namespace Quiren::Tarnel
