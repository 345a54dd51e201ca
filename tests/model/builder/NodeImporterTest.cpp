#include "model/builder/NodeImporter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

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

}  // namespace
}  // namespace Quiren::Tarnel
