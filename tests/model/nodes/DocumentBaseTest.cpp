#include "model/nodes/DocumentBase.h"

#include <gtest/gtest.h>

#include "model/buildingblocks/GlossaryDocument.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/NullNode.h"
#include "model/nodes/VariableCollection.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

class NoOpCallback : public INodeChangingCallback {
public:
    void NodeInserting(NodeChangingArgs&) override {}
    void NodeInserted(NodeChangingArgs&) override {}
    void NodeRemoving(NodeChangingArgs&) override {}
    void NodeRemoved(NodeChangingArgs&) override {}
};

TEST(DocumentBaseTest, NewRootCounters) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->TreeChangeCount(), 0);
    EXPECT_EQ(doc->GetNextShapeId(), 100001);
    EXPECT_EQ(doc->GetNextDmlTextBoxId(), 32768);
    EXPECT_EQ(doc->GetNextDmlTextBoxId(), 32769);
    EXPECT_EQ(doc->GetNextAnnotationId(), 0);
    EXPECT_EQ(doc->GetNextAnnotationId(), 1);
    doc->ResetNextAnnotationId();
    EXPECT_EQ(doc->GetNextAnnotationId(), 0);
    EXPECT_EQ(doc->ParentNode(), nullptr);
    EXPECT_EQ(static_cast<Node*>(doc.Get())->Document(), doc.Get());
    EXPECT_EQ(doc->NullNode()->NodeType(), NodeType::Null);
    EXPECT_EQ(doc->Styles()->Document(), doc.Get());
}

TEST(DocumentBaseTest, MapShapeToRangeKeepsARunInsideOneBlock) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->MapShapeToRange(2040, 10), 2049);
    EXPECT_EQ(doc->GetNextShapeId(), 2050);
    EXPECT_EQ(doc->MapShapeToRange(2050, 5), 2050);
    EXPECT_EQ(doc->GetNextShapeId(), 2051);
    EXPECT_EQ(doc->MapShapeToRange(2047, 1), 2049);  // 2048 is a multiple already
}

TEST(DocumentBaseTest, CloneIsIndependent) {
    SmallDocument d;
    d.AddRun(u"text");
    d.doc->SetNodeChangingCallback(MakeRef<NoOpCallback>());
    d.doc->Variables()->Set(u"v", u"1");
    d.doc->GetNextShapeId();
    Ref<Node> copyNode = d.doc->Clone(true);
    auto* copy = static_cast<Document*>(copyNode.Get());
    EXPECT_EQ(copy->NodeChangingCallback(), nullptr);
    EXPECT_EQ(copy->GetText(), u"text\f");
    EXPECT_EQ(copy->GetNextShapeId(), 100002);
    EXPECT_NE(copy->NullNode(), d.doc->NullNode());
    EXPECT_EQ(copy->NullNode()->Document(), copy);
    EXPECT_EQ(copy->Styles()->Document(), copy);
    EXPECT_EQ(copy->Variables()->Get(u"V"), u"1");
    copy->Variables()->Set(u"v", u"2");
    EXPECT_EQ(d.doc->Variables()->Get(u"v"), u"1");
    // Nodes of the copy belong to the copy, also once detached.
    Node* run = copy->GetChild(NodeType::Run, 0, true);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->Document(), copy);
    Ref<Node> removed(run);
    run->Remove();
    EXPECT_EQ(removed->Document(), copy);
    // Dropping the source leaves the copy whole.
    d.doc = nullptr;
    EXPECT_EQ(copy->GetText(), u"\f");
}

TEST(DocumentBaseTest, ResetStateEmptiesTheRoot) {
    SmallDocument d;
    StyleCollection* before = d.doc->Styles();
    d.doc->ResetState();
    EXPECT_FALSE(d.doc->HasChildNodes());
    EXPECT_NE(d.doc->Styles(), nullptr);
    static_cast<void>(before);
}

}  // namespace
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {
namespace {

TEST(DocumentBaseTest, TemporaryDocumentIsKeptAndCleared) {
    Testing::SmallDocument d;
    d.AddRun(u"source");
    DocumentBase* temporary = d.doc->GetTemporaryDoc(false);
    ASSERT_NE(temporary, nullptr);
    EXPECT_NE(temporary, d.doc.Get());
    EXPECT_EQ(temporary->NodeType(), NodeType::Document);
    EXPECT_EQ(temporary->GetText(), u"\f");
    static_cast<Paragraph*>(temporary->GetChild(NodeType::Paragraph, 0, true))
        ->AppendChild(MakeRef<Tarnel::Run>(temporary, String(u"x")));
    EXPECT_EQ(d.doc->GetTemporaryDoc(false), temporary);
    EXPECT_EQ(d.doc->GetTemporaryDoc(true)->GetText(), u"\f");
    // A glossary's scratch document is a blank main document.
    auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
    EXPECT_EQ(glossary->GetTemporaryDoc(false)->NodeType(), NodeType::Document);
}

}  // namespace
}  // namespace Quiren::Tarnel
