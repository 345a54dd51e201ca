#include "model/nodes/DocumentBase.h"

#include <gtest/gtest.h>

#include "model/buildingblocks/GlossaryDocument.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/NullNode.h"
#include "model/nodes/VariableCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningInfoCollection.h"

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

namespace Quiren::Tarnel {
namespace {

TEST(DocumentBaseTest, CommentIdsOnCloneAndUpdate) {
    Testing::SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    d.paragraph->AppendChildForLoad(MakeRef<CommentRangeStart>(doc, 7));
    d.AddRun(u"commented");
    d.paragraph->AppendChildForLoad(MakeRef<CommentRangeEnd>(doc, 7));
    auto* comment = d.paragraph->AppendChildForLoad(MakeRef<Comment>(doc, 7));
    auto* reply = d.paragraph->AppendChildForLoad(MakeRef<Comment>(doc, 9));
    reply->SetParentIdInternal(7);
    doc->UpdateAnnotationId();
    EXPECT_EQ(doc->GetNextAnnotationId(), 10);
    doc->UpdateAnnotationId();  // never lowers
    EXPECT_EQ(doc->GetNextAnnotationId(), 11);

    // Copies below the cloned node get one new id per old id and stay paired.
    Ref<Node> copy = d.paragraph->Clone(true);
    auto* paragraph = static_cast<Paragraph*>(copy.Get());
    auto* start = static_cast<CommentRangeStart*>(paragraph->FirstChild());
    auto* end = static_cast<CommentRangeEnd*>(paragraph->GetChild(NodeType::CommentRangeEnd, 0, false));
    auto* copiedComment = paragraph->GetComment(0, false);
    auto* copiedReply = paragraph->GetComment(1, false);
    EXPECT_EQ(start->Id(), 12);
    EXPECT_EQ(end->Id(), 12);
    EXPECT_EQ(copiedComment->Id(), 12);
    EXPECT_EQ(copiedReply->Id(), 13);
    EXPECT_EQ(copiedReply->ParentIdInternal(), 12);
    // The cloned node itself keeps its id.
    Ref<Node> commentCopy = comment->Clone(true);
    EXPECT_EQ(static_cast<Comment*>(commentCopy.Get())->Id(), 7);
    auto fresh = MakeRef<Comment>(doc);
    EXPECT_EQ(fresh->Id(), 14);
}

class SkipResources : public Loading::IResourceLoadingCallback {
public:
    Loading::ResourceLoadingAction ResourceLoading(Loading::ResourceLoadingArgs&) override {
        return Loading::ResourceLoadingAction::Skip;
    }
};

TEST(DocumentBaseTest, WarnReachesTheWarningCallbackOnly) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->WarningCallback(), nullptr);
    EXPECT_EQ(doc->ResourceLoadingCallback(), nullptr);
    doc->Warn(WarningType::DataLoss, WarningSource::Docx, u"dropped");  // nobody to tell

    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    EXPECT_EQ(doc->WarningCallback(), warnings.Get());
    doc->Warn(WarningType::MajorFormattingLoss, WarningSource::Rtf, u"{0} as is");
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::MajorFormattingLoss);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Rtf);
    EXPECT_EQ(warnings->Item(0)->Description(), u"{0} as is");

    doc->SetWarningCallback(nullptr);
    doc->Warn(WarningType::Hint, WarningSource::Rtf, u"again");
    EXPECT_EQ(warnings->Count(), 1);
}

// Clears the document's callback, dropping the document's reference to itself, while it runs.
class SelfRemovingCallback : public IWarningCallback {
public:
    explicit SelfRemovingCallback(DocumentBase* doc) : doc_(doc) {}
    void Warning(WarningInfo* info) override {
        doc_->SetWarningCallback(nullptr);
        description = info->Description();
    }
    DocumentBase* doc_;
    String description;
};

TEST(DocumentBaseTest, WarningCallbackMayRemoveItselfWhileCalled) {
    auto doc = MakeRef<Document>();
    auto* callback = new SelfRemovingCallback(doc.Get());
    Ref<IWarningCallback> owner(callback);
    doc->SetWarningCallback(std::move(owner));
    doc->Warn(WarningType::Hint, WarningSource::Layout, u"once");  // the callback is freed after its call
    EXPECT_EQ(doc->WarningCallback(), nullptr);
}

TEST(DocumentBaseTest, CloneCarriesNoCallbacks) {
    auto doc = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    auto resources = MakeRef<SkipResources>();
    doc->SetWarningCallback(warnings);
    doc->SetResourceLoadingCallback(resources);
    EXPECT_EQ(doc->ResourceLoadingCallback(), resources.Get());

    Ref<Node> copyNode = doc->Clone(true);
    auto* copy = static_cast<Document*>(copyNode.Get());
    EXPECT_EQ(copy->WarningCallback(), nullptr);
    EXPECT_EQ(copy->ResourceLoadingCallback(), nullptr);
    copy->Warn(WarningType::Hint, WarningSource::Layout, u"copy");
    EXPECT_EQ(warnings->Count(), 0);
    // The source keeps its own.
    EXPECT_EQ(doc->WarningCallback(), warnings.Get());
    EXPECT_EQ(doc->ResourceLoadingCallback(), resources.Get());
}

}  // namespace
}  // namespace Quiren::Tarnel
