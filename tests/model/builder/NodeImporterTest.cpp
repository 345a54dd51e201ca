#include "model/builder/NodeImporter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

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
                                    bool inDestination, bool sourceBold) {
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
