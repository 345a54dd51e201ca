#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "drawing/shapes/Shape.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Drawing::ShapeBase;
using Drawing::ShapePr;

struct ShapeTables {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader{small.doc.Get(), u"<r/>"};

    Ref<ShapeBase> NewShape(int32_t id = 0) {
        Ref<ShapeBase> shape = MakeRef<Drawing::Shape>(small.doc.Get());
        shape->SetId(id);
        return shape;
    }
    // A VML shape registered under its name.
    Ref<ShapeBase> Vml(const char16_t* name, int32_t id, const char16_t* nextTextbox = nullptr) {
        Ref<ShapeBase> shape = NewShape(id);
        shape->SetName(String(std::u16string_view(name)));
        if (nextTextbox)
            shape->SetShapeAttrInternal(ShapePr::kNextTextboxName,
                                        AttrValue::FromString(String(std::u16string_view(nextTextbox))));
        reader.AddToShapeMap(shape->Name(), shape);
        return shape;
    }
};

TEST(NrxShapeRepairTest, ZOrdersRenumberDenselyPerListWithTiesInListOrder) {
    ShapeTables f;
    std::vector<Ref<ShapeBase>> body;
    for (int32_t z : {5000, 10, 10}) {
        body.push_back(f.NewShape());
        body.back()->SetZOrder(z);
        f.reader.AddToZOrderList(body.back());
    }
    f.reader.SetIsInHeaderFooter(true);
    Ref<ShapeBase> header = f.NewShape();
    header->SetZOrder(-7);
    f.reader.AddToZOrderList(header);

    f.reader.UpdateZOrders();
    EXPECT_EQ(body[0]->ZOrder(), 2);
    EXPECT_EQ(body[1]->ZOrder(), 0);
    EXPECT_EQ(body[2]->ZOrder(), 1);
    EXPECT_EQ(header->ZOrder(), 0);
    EXPECT_EQ(f.reader.HeaderFooterZOrderShapes().size(), 1u);
}

TEST(NrxShapeRepairTest, DuplicateIdTakesFirstFreeIdOfItsCluster) {
    struct Case {
        const char* name;
        std::vector<int32_t> taken;  // ids of other shapes, registered first
        int32_t expected;
    };
    const Case cases[] = {
        {"cluster start free", {}, 2048},
        {"cluster start taken", {2048}, 2050},
        {"run of taken ids", {2048, 2050, 2051}, 2052},
        {"id 0 is never given", {}, 1},  // for a duplicate of 5 (row below)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeTables f;
        const int32_t duplicated = c.expected == 1 ? 5 : 2049;
        for (int32_t id : c.taken)
            f.Vml(u"other", id);
        Ref<ShapeBase> first = f.Vml(u"a", duplicated);
        Ref<ShapeBase> second = f.Vml(u"b", duplicated);
        f.reader.ResolveDuplicateShapeIds();
        EXPECT_EQ(first->Id(), duplicated);
        EXPECT_EQ(second->Id(), c.expected);
    }
}

TEST(NrxShapeRepairTest, DuplicateIdsPassFullClustersAndTheLargestId) {
    ShapeTables f;
    // Cluster 2048-3071 full: the duplicate goes on upward.
    for (int32_t id = 2048; id < 3072; ++id)
        f.Vml(u"full", id);
    Ref<ShapeBase> upward = f.Vml(u"dup", 2049);
    // The last cluster full up to the largest id: the search starts again from the first id.
    for (int64_t id = INT32_MAX - 1023; id <= INT32_MAX; ++id)
        f.Vml(u"top", static_cast<int32_t>(id));
    Ref<ShapeBase> wrapped = f.Vml(u"dup2", INT32_MAX);
    f.reader.ResolveDuplicateShapeIds();
    EXPECT_EQ(upward->Id(), 3072);
    EXPECT_EQ(wrapped->Id(), 1);
}

TEST(NrxShapeRepairTest, HundredThousandShapesSharingOneIdEndDistinct) {
    ShapeTables f;
    constexpr int32_t kShapes = 100000;
    std::vector<Ref<ShapeBase>> shapes;
    for (int32_t i = 0; i < kShapes; ++i)
        shapes.push_back(f.Vml(u"s", 2049));
    f.reader.ResolveDuplicateShapeIds();
    std::set<int32_t> ids;
    for (const Ref<ShapeBase>& shape : shapes)
        ids.insert(shape->Id());
    EXPECT_EQ(ids.size(), static_cast<size_t>(kShapes));
    EXPECT_EQ(shapes[0]->Id(), 2049);
    EXPECT_EQ(shapes[1]->Id(), 2048);
    EXPECT_EQ(shapes[2]->Id(), 2050);
    EXPECT_EQ(*ids.rbegin(), 2048 + kShapes - 1);
}

TEST(NrxShapeRepairTest, TextboxFollowsAtMostOneOtherAndNeverItself) {
    ShapeTables f;
    Ref<ShapeBase> self = f.Vml(u"self", 1, u"self");
    Ref<ShapeBase> first = f.Vml(u"first", 2, u"target");
    Ref<ShapeBase> second = f.Vml(u"second", 3, u"target");
    Ref<ShapeBase> missing = f.Vml(u"missing", 4, u"nowhere");
    Ref<ShapeBase> target = f.Vml(u"target", 5);
    f.reader.UpdateTextboxNextShapeIds();
    EXPECT_EQ(self->TextboxNextShapeId(), 0);
    EXPECT_EQ(first->TextboxNextShapeId(), 5);
    EXPECT_EQ(second->TextboxNextShapeId(), 0);
    EXPECT_EQ(missing->TextboxNextShapeId(), 0);
}

TEST(NrxShapeRepairTest, ConnectorRuleReachesConnectorWhateverEndsAreFound) {
    ShapeTables f;
    Ref<ShapeBase> connector = f.Vml(u"c1", 10);
    f.Vml(u"box", 11);
    auto rule = MakeRef<Drawing::ConnectorRule>();
    rule->SetStartShapeRef(u"#unknown");
    rule->SetEndShapeRef(u"#box");
    f.reader.ConnectorRules()[u"#c1"] = rule;
    auto orphan = MakeRef<Drawing::ConnectorRule>();
    f.reader.ConnectorRules()[u"#gone"] = orphan;
    f.reader.ConnectorRules()[u""] = orphan;

    f.reader.UpdateConnectors();
    auto* stored = connector->GetDirectShapeAttr(ShapePr::kConnectorRule).As<Drawing::ConnectorRule>();
    ASSERT_EQ(stored, rule.Get());
    EXPECT_EQ(stored->StartShapeId(), 0);
    EXPECT_EQ(stored->EndShapeId(), 11);
}

TEST(NrxShapeRepairTest, DrawingChainsLinkAndBrokenChainTakesTheUnlinkedShapeOfItsOrdinal) {
    ShapeTables f;
    // A chain whose text box exists: text box 7 heads members of sequence 1 and 2.
    Ref<ShapeBase> head = f.NewShape(1);
    head->SetTextboxId(7);
    Ref<ShapeBase> m1 = f.NewShape(2);
    Ref<ShapeBase> m2 = f.NewShape(3);
    f.reader.DmlTextboxesById()[7] = head;
    f.reader.LinkedTextboxChains()[7] = {{2, m2}, {1, m1}};
    // A chain naming text box 1, which is missing: ordinal 1 of the unlinked shapes heads it.
    Ref<ShapeBase> unlinked0 = f.NewShape(20);
    Ref<ShapeBase> unlinked1 = f.NewShape(21);
    f.reader.UnlinkedDmlShapes() = {unlinked0, unlinked1};
    Ref<ShapeBase> orphanMember = f.NewShape(22);
    f.reader.LinkedTextboxChains()[1] = {{1, orphanMember}};
    // A chain naming 5, beyond the unlinked shapes: left as it is.
    Ref<ShapeBase> stray = f.NewShape(23);
    stray->SetLinkedTextboxId(5);
    f.reader.LinkedTextboxChains()[5] = {{1, stray}};

    // Set after the shapes are made, which take ids of their own.
    f.small.doc->SetNextShapeId(1022);
    f.reader.UpdateDmlNextShapeIds();
    // 1023 to 1025 would leave the block: the chain starts after 1024.
    EXPECT_GE(head->TextboxId(), 32768);
    EXPECT_EQ(head->Id(), 1025);
    EXPECT_EQ(head->TextboxNextShapeId(), 1026);
    EXPECT_EQ(m1->Id(), 1026);
    EXPECT_EQ(m1->TextboxNextShapeId(), 1027);
    EXPECT_EQ(m2->Id(), 1027);
    EXPECT_EQ(m2->TextboxNextShapeId(), 0);
    EXPECT_EQ(m1->LinkedTextboxId(), head->TextboxId());
    EXPECT_EQ(m2->LinkedTextboxId(), head->TextboxId());

    EXPECT_EQ(unlinked1->TextboxNextShapeId(), orphanMember->Id());
    EXPECT_EQ(unlinked1->Id() + 1, orphanMember->Id());
    EXPECT_EQ(unlinked0->Id(), 20);
    EXPECT_EQ(orphanMember->LinkedTextboxId(), unlinked1->TextboxId());
    EXPECT_EQ(stray->Id(), 23);
    EXPECT_EQ(stray->LinkedTextboxId(), 5);
}

TEST(NrxShapeRepairTest, VmlContextTables) {
    ShapeTables f;
    Ref<ShapePr> type = ShapePr::Create();
    f.reader.AddShapeType(u"_x0000_t202", type);
    f.reader.AddShapeType(u"", ShapePr::Create());
    EXPECT_EQ(f.reader.GetShapeTypePr(u"#_x0000_t202"), type.Get());
    EXPECT_EQ(f.reader.GetShapeTypePr(u"_x0000_t202"), type.Get());
    EXPECT_EQ(f.reader.GetShapeTypePr(u"##_x0000_t202"), nullptr);
    EXPECT_EQ(f.reader.GetShapeTypePr(u"#"), nullptr);
    EXPECT_EQ(f.reader.GetShapeTypePr(String()), nullptr);

    f.reader.MarkMissingSource(u"rId4", u"first");
    f.reader.MarkMissingSource(u"rId4", u"second");
    EXPECT_EQ(f.reader.GetMissingSource(u"rId4"), String(u"first"));
    EXPECT_TRUE(f.reader.GetMissingSource(u"rId5").IsNull());

    // A later shape with the same identifier replaces the earlier one; both stay registered.
    Ref<ShapeBase> a = f.Vml(u"same", 1);
    Ref<ShapeBase> b = f.Vml(u"same", 2);
    EXPECT_EQ(f.reader.GetShapeById(u"same"), b.Get());
    EXPECT_EQ(f.reader.RegisteredShapes().size(), 2u);
    f.reader.AddToDmlTextboxesMap(nullptr);
    EXPECT_TRUE(f.reader.UnlinkedDmlShapes().empty());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
