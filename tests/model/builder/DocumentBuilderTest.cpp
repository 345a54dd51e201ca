#include "model/builder/DocumentBuilder.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

TEST(DocumentBuilderTest, MoveToDocumentEndGivesTheLastSectionABodyWithAParagraph) {
    auto doc = MakeRef<Document>();
    auto second = MakeRef<Section>(doc.Get());
    doc->AppendChild(second);
    DocumentBuilder builder(doc.Get());
    builder.MoveToDocumentEnd();
    ASSERT_NE(second->Body(), nullptr);
    EXPECT_EQ(builder.CurrentParagraph(), second->Body()->LastParagraph());
    EXPECT_EQ(builder.CurrentStory(), second->Body());
    EXPECT_EQ(builder.CurrentNode(), nullptr);

    // A document without sections gets one.
    auto empty = MakeRef<Document>(false);
    DocumentBuilder onEmpty(empty.Get());
    EXPECT_EQ(onEmpty.CurrentStory(), nullptr);
    onEmpty.MoveToDocumentEnd();
    ASSERT_NE(empty->LastSection(), nullptr);
    EXPECT_EQ(onEmpty.CurrentStory(), empty->LastSection()->Body());
}

TEST(DocumentBuilderTest, InsertNodeGoesBeforeTheCursor) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"b")).Get());
    builder.MoveTo(builder.CurrentParagraph()->FirstChild());
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"a")).Get());
    builder.MoveToDocumentEnd();
    builder.InsertNode(MakeRef<Tarnel::Run>(doc.Get(), String(u"c")).Get());
    EXPECT_EQ(doc->FirstSection()->Body()->GetText().ToUtf8(), "abc\f");

    auto other = MakeRef<Document>();
    EXPECT_THROW(builder.InsertNode(nullptr), ArgumentNullException);
    EXPECT_THROW(builder.InsertNode(MakeRef<Tarnel::Run>(other.Get(), String(u"x")).Get()),
                 InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel
