#include "model/rw/MiscRwUtil.h"

#include <gtest/gtest.h>

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldStart.h"
#include "model/document/Document.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {
namespace {

TEST(MiscRwUtilTest, APageFieldIsFiveNodesEachWithItsOwnRunProperties) {
    auto doc = MakeRef<Document>();
    Ref<RunPr> runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kCharacterCategoryHint, AttrValue::FromEnum(CharacterCategory::FarEast));
    std::vector<Ref<Inline>> nodes = MiscRwUtil::CreatePageField(doc.Get(), runPr.Get());
    ASSERT_EQ(nodes.size(), 5u);
    const NodeType types[] = {NodeType::FieldStart, NodeType::Run, NodeType::FieldSeparator, NodeType::Run,
                              NodeType::FieldEnd};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->NodeType(), types[i]);
        EXPECT_EQ(nodes[i]->Document(), doc.Get());
        EXPECT_NE(nodes[i]->RunPr(), runPr.Get());
        EXPECT_EQ(nodes[i]->RunPr()->CharacterCategoryHint(), CharacterCategory::FarEast);
    }
    auto* start = static_cast<Fields::FieldStart*>(nodes[0].Get());
    EXPECT_EQ(start->FieldType(), Fields::FieldType::FieldPage);
    EXPECT_EQ(static_cast<int32_t>(start->FieldType()), 33);
    EXPECT_EQ(static_cast<Tarnel::Run*>(nodes[1].Get())->Text(), u"PAGE");
    EXPECT_EQ(static_cast<Tarnel::Run*>(nodes[3].Get())->Text(), u"XXX");
    EXPECT_TRUE(static_cast<Fields::FieldEnd*>(nodes[4].Get())->HasSeparator());

    // Changing one node's formatting leaves the others and the source alone.
    nodes[1]->RunPr()->SetCharacterCategoryHint(CharacterCategory::ComplexScript);
    EXPECT_EQ(nodes[0]->RunPr()->CharacterCategoryHint(), CharacterCategory::FarEast);
    EXPECT_EQ(nodes[3]->RunPr()->CharacterCategoryHint(), CharacterCategory::FarEast);
    EXPECT_EQ(runPr->CharacterCategoryHint(), CharacterCategory::FarEast);
}

}  // namespace
}  // namespace Quiren::Tarnel
