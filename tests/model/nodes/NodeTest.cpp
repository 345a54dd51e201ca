#include "model/nodes/Node.h"

#include <gtest/gtest.h>

#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/NullNode.h"
#include "model/nodes/SmartTag.h"
#include "model/nodes/VariableCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// Counts the nodes that a block of code leaves behind.
class NodeOwnershipTest : public ::testing::Test {
protected:
    void SetUp() override { baseline_ = Node::LiveCountForTesting(); }
    [[nodiscard]] int64_t Alive() const { return Node::LiveCountForTesting() - baseline_; }

private:
    int64_t baseline_ = 0;
};

TEST_F(NodeOwnershipTest, ManyRunsInOneParagraphAreFreedWithTheDocument) {
    constexpr int32_t kRuns = 200000;
    {
        SmallDocument d;
        for (int32_t i = 0; i < kRuns; ++i)
            d.AddRun(u"x");
        EXPECT_EQ(d.paragraph->Count(), kRuns);
        EXPECT_EQ(d.doc->GetTextLength(), kRuns + 1);
    }
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, DeepNestingIsBuiltWalkedClonedAndFreedWithoutRecursion) {
    constexpr int32_t kDepth = 100000;
    {
        SmallDocument d;
        CompositeNode* parent = d.paragraph;
        for (int32_t i = 0; i < kDepth; ++i)
            parent = parent->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
        parent->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"deep")));
        EXPECT_EQ(d.paragraph->GetText(), u"deep\f");
        EXPECT_EQ(d.paragraph->GetTextLength(), 5);
        Ref<Node> copy = d.paragraph->Clone(true);
        EXPECT_EQ(copy->GetText(), u"deep\r");
        class Counter : public DocumentVisitor {
        public:
            int32_t starts = 0, ends = 0;
            VisitorAction VisitSmartTagStart(Markup::SmartTag*) override {
                ++starts;
                return VisitorAction::Continue;
            }
            VisitorAction VisitSmartTagEnd(Markup::SmartTag*) override {
                ++ends;
                return VisitorAction::Continue;
            }
        } counter;
        EXPECT_TRUE(d.doc->Accept(counter));
        EXPECT_EQ(counter.starts, kDepth);
        EXPECT_EQ(counter.ends, kDepth);
        EXPECT_EQ(d.paragraph->GetChild(NodeType::Run, 0, true)->GetText(), u"deep");
    }
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, ARemovedNodeKeepsItsDocumentAlive) {
    Ref<Node> held;
    {
        SmallDocument d;
        held = d.AddRun(u"kept");
        held->Remove();
    }
    // Only the removed run references the document now.
    ASSERT_NE(held->Document(), nullptr);
    EXPECT_EQ(held->Document()->NodeType(), NodeType::Document);
    EXPECT_EQ(held->Document()->NullNode()->Document(), held->Document());
    EXPECT_EQ(held->GetText(), u"kept");
    EXPECT_GT(Alive(), 1);
    held = nullptr;
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, AnAttachedNodeKeepsTheWholeTreeAlive) {
    Ref<Node> held;
    {
        SmallDocument d;
        d.AddRun(u"a");
        held = d.AddRun(u"b");
    }
    EXPECT_EQ(held->ParentNode()->GetText(), u"ab\f");
    held = nullptr;
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, UnreferencedDetachedNodesAreFreedAtOnce) {
    SmallDocument d;
    int64_t before = Alive();
    d.AddRun(u"a")->Remove();
    EXPECT_EQ(Alive(), before);
    // A detached subtree frees its unreferenced nodes; a referenced one survives, detached.
    Ref<Paragraph> para = MakeRef<Paragraph>(d.doc.Get());
    para->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
    Ref<Node> inner(para->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"y"))));
    para = nullptr;
    EXPECT_EQ(Alive(), before + 1);
    EXPECT_EQ(inner->ParentNode(), nullptr);
    EXPECT_EQ(inner->Document(), d.doc.Get());
}

TEST_F(NodeOwnershipTest, InternalOwnersDoNotPinTheDocument) {
    {
        Ref<Document> doc = MakeRef<Document>();
        NodeOwner<Paragraph> owner(MakeRef<Paragraph>(doc.Get()).Get());
        ASSERT_TRUE(owner);
        EXPECT_EQ(owner->Document(), doc.Get());
        EXPECT_EQ(doc->RefCountForTesting(), 1u);
        owner.Reset();
        EXPECT_EQ(doc->RefCountForTesting(), 1u);
    }
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, AReferenceToAnOwnedTableKeepsTheDocumentAlive) {
    Ref<VariableCollection> variables;
    {
        Ref<Document> doc = MakeRef<Document>();
        variables = doc->Variables();
        variables->Set(u"a", u"1");
    }
    EXPECT_GT(Alive(), 0);
    EXPECT_EQ(variables->Get(u"A"), u"1");
    variables = nullptr;
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, AKeptGlossaryPinsItsMainDocumentOnlyWhileReferenced) {
    Ref<Node> block;
    {
        Ref<Document> doc = MakeRef<Document>();
        {
            auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
            glossary->AppendChild(MakeRef<BuildingBlocks::BuildingBlock>(glossary.Get()));
            doc->SetGlossaryDocument(glossary);
        }
        // Only the main document keeps the glossary: no cycle.
        EXPECT_EQ(doc->RefCountForTesting(), 1u);
        block = doc->GlossaryDocument()->FirstChild();
        EXPECT_EQ(doc->RefCountForTesting(), 2u);
    }
    auto* glossary = static_cast<BuildingBlocks::GlossaryDocument*>(block->Document());
    ASSERT_NE(glossary->MainDocument(), nullptr);
    EXPECT_EQ(glossary->MainDocument()->GlossaryDocument(), glossary);
    block = nullptr;
    EXPECT_EQ(Alive(), 0);
}

TEST_F(NodeOwnershipTest, AReplacedGlossaryLivesOnByItsOwnReferences) {
    Ref<BuildingBlocks::GlossaryDocument> kept = MakeRef<BuildingBlocks::GlossaryDocument>();
    {
        Ref<Document> doc = MakeRef<Document>();
        doc->SetGlossaryDocument(kept);
        doc->SetGlossaryDocument(nullptr);
        EXPECT_EQ(kept->MainDocument(), nullptr);
    }
    EXPECT_EQ(Alive(), 2);  // the glossary and its null node
    kept = nullptr;
    EXPECT_EQ(Alive(), 0);
}

TEST(NodeTest, NodeTypeNames) {
    EXPECT_EQ(NodeTypeToString(NodeType::StructuredDocumentTagRangeEnd), u"StructuredDocumentTagRangeEnd");
    EXPECT_EQ(NodeTypeToString(NodeType::Null), u"Null");
    EXPECT_EQ(NodeTypeToString(static_cast<NodeType>(39)), u"Unknown node type.");
    EXPECT_EQ(Enum::Members<NodeType>().size(), 39u);
}

}  // namespace
}  // namespace Quiren::Tarnel
