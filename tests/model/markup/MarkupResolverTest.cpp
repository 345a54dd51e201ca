#include "model/markup/MarkupResolver.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(MarkupResolverTest, WithoutControlsNothingHappensAndQueuedControlsAreDroppedWithAWarning) {
    auto options = MakeRef<Loading::LoadOptions>();
    auto warnings = MakeRef<WarningInfoCollection>();
    options->SetWarningCallback(warnings);
    MarkupResolver resolver(options.Get(), WarningSource::Docx);
    resolver.FlushPendingStarts(nullptr);
    resolver.Resolve();
    EXPECT_EQ(warnings->Count(), 0);
    EXPECT_FALSE(resolver.IsInStartingMarkup());

    auto doc = MakeRef<Document>();
    auto block = MakeRef<StructuredDocumentTag>(doc.Get(), MarkupLevel::Block);
    auto inlineControl = MakeRef<StructuredDocumentTag>(doc.Get(), MarkupLevel::Inline);
    resolver.PendingStart(block.Get());
    resolver.PendingStart(inlineControl.Get());
    EXPECT_TRUE(resolver.IsInStartingMarkup());
    EXPECT_EQ(resolver.InlineResolver().PendingCount(), 1);
    Node* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    resolver.FlushPendingStarts(paragraph);
    EXPECT_FALSE(resolver.IsInStartingMarkup());
    resolver.ProcessEnd(block.Get(), paragraph);
    EXPECT_EQ(resolver.LastMarkup(), block.Get());
    EXPECT_EQ(resolver.EndNodeOfLastMarkup(), paragraph);
    resolver.Resolve();
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Node is unable to accept markup, markup ignored.");
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Docx);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::DataLoss);

    EXPECT_EQ(resolver.InlineResolver().StartPendingInline(block.Get(), NodeType::StructuredDocumentTag), -1);
    resolver.InlineResolver().EndPendingInline(paragraph, paragraph, 0);
    EXPECT_EQ(resolver.InlineResolver().PendingCount(), 0);
    EXPECT_EQ(resolver.InlineResolver().TopLevelInline(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
