#include "model/nodes/NodeUtil.h"

#include <gtest/gtest.h>

#include "model/markup/SdtMarkerEnd.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/SmartTag.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

namespace Quiren::Tarnel {
namespace {

TEST(NodeUtilTest, Levels) {
    auto doc = MakeRef<Document>(false);
    DocumentBase* d = doc.Get();
    auto bookmark = MakeRef<BookmarkStart>(d);
    auto rangeStart = MakeRef<Markup::StructuredDocumentTagRangeStart>(d);
    auto smartTag = MakeRef<Markup::SmartTag>(d);
    auto rowSdt = MakeRef<Markup::StructuredDocumentTag>(d, Markup::MarkupLevel::Row);
    auto marker = MakeRef<Markup::SdtMarkerEnd>(d);
    auto separator = MakeRef<Notes::FootnoteSeparator>(d, Notes::FootnoteSeparatorType::FootnoteSeparator);
    auto paragraph = MakeRef<Paragraph>(d);
    auto row = MakeRef<Tables::Row>(d);
    auto run = MakeRef<Tarnel::Run>(d);
    struct Case {
        const char* label;
        const Node* node;
        bool zln, annotation, block, rowLevel, cell, inlineLevel, story;
    };
    const Case cases[] = {
        {"bookmark start", bookmark.Get(), true, true, true, true, true, true, false},
        {"content-control range start", rangeStart.Get(), false, true, false, false, false, false, false},
        {"smart tag", smartTag.Get(), true, false, false, false, false, true, false},
        {"row content control", rowSdt.Get(), true, false, false, true, false, false, false},
        {"content-control marker", marker.Get(), false, false, true, false, false, true, false},
        {"footnote separator", separator.Get(), false, false, false, false, false, false, true},
        {"paragraph", paragraph.Get(), false, false, true, false, false, false, false},
        {"row", row.Get(), false, false, false, true, false, false, false},
        {"run", run.Get(), false, false, false, false, false, true, false},
        {"document", d, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(NodeUtil::IsZln(c.node), c.zln);
        EXPECT_EQ(NodeUtil::IsCrossStructureAnnotation(c.node), c.annotation);
        EXPECT_EQ(NodeUtil::IsBlockLevelNode(c.node), c.block);
        EXPECT_EQ(NodeUtil::IsRowLevelNode(c.node), c.rowLevel);
        EXPECT_EQ(NodeUtil::IsCellLevelNode(c.node), c.cell);
        EXPECT_EQ(NodeUtil::IsInlineLevelNode(c.node), c.inlineLevel);
        EXPECT_EQ(NodeUtil::IsStoryNodeType(c.node), c.story);
    }
    EXPECT_FALSE(NodeUtil::IsMarkupNode(static_cast<const Node*>(nullptr)));
    EXPECT_FALSE(NodeUtil::IsSkipMarkupNodesInFlatEnumeration(NodeType::Any));
    EXPECT_FALSE(NodeUtil::IsSkipMarkupNodesInFlatEnumeration(NodeType::SmartTag));
    EXPECT_TRUE(NodeUtil::IsSkipMarkupNodesInFlatEnumeration(NodeType::Run));
}

}  // namespace
}  // namespace Quiren::Tarnel
