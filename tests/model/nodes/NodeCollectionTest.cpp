#include "model/nodes/NodeCollection.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/core/Exceptions.h"
#include "drawing/shapes/ImageNodeMatcher.h"
#include "drawing/shapes/Shape.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeList.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/RunCollection.h"
#include "model/nodes/SmartTag.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

template <typename E, typename F>
void ExpectMessage(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        if constexpr (std::is_same_v<E, ArgumentNullException>)
            EXPECT_EQ(e.ParamName(), String(std::u16string_view(message)));
        else
            EXPECT_EQ(e.Message(), String(std::u16string_view(message)));
    }
}

// body: p0, block content control (p1, p2), p3
struct ControlDocument : SmallDocument {
    Markup::StructuredDocumentTag* sdt = nullptr;
    Paragraph* p1 = nullptr;
    Paragraph* p2 = nullptr;
    Paragraph* p3 = nullptr;

    ControlDocument() {
        DocumentBase* d = doc.Get();
        sdt = body->AppendChildForLoad(MakeRef<Markup::StructuredDocumentTag>(d, Markup::MarkupLevel::Block));
        p1 = sdt->AppendChildForLoad(MakeRef<Paragraph>(d));
        p2 = sdt->AppendChildForLoad(MakeRef<Paragraph>(d));
        p3 = body->AppendChildForLoad(MakeRef<Paragraph>(d));
    }
};

TEST(NodeCollectionTest, FollowsTheTreeAfterCountedChanges) {
    SmallDocument d;
    Ref<NodeCollection> paragraphs = d.body->GetChildNodes(NodeType::Paragraph, false);
    EXPECT_EQ(paragraphs->Count(), 1);
    EXPECT_EQ(paragraphs->Item(0), d.paragraph);
    auto added = MakeRef<Paragraph>(d.doc.Get());
    d.body->AppendChild(added);
    EXPECT_EQ(paragraphs->Count(), 2);
    EXPECT_EQ(paragraphs->Item(1), added.Get());
    // Unchecked loading moves no counter: the cached count stays.
    d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    EXPECT_EQ(paragraphs->Count(), 2);
}

TEST(NodeCollectionTest, IndexesFromBothEnds) {
    SmallDocument d;
    for (const char16_t* text : {u"a", u"b", u"c", u"d"})
        d.AddRun(String(std::u16string_view(text)));
    Ref<NodeCollection> runs = d.doc->GetChildNodes(NodeType::Run, true);
    ASSERT_EQ(runs->Count(), 4);
    struct Case {
        int32_t index;
        const char16_t* text;
    };
    // Out of order on purpose: the cached position moves both ways.
    const Case cases[] = {{0, u"a"},  {3, u"d"}, {1, u"b"},    {-1, u"d"},
                          {-4, u"a"}, {2, u"c"}, {4, nullptr}, {-5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Node* node = runs->Item(c.index);
        if (!c.text)
            EXPECT_EQ(node, nullptr);
        else
            EXPECT_EQ(node->GetText(), c.text);
    }
    EXPECT_EQ(runs->Item(std::numeric_limits<int32_t>::max()), nullptr);
    EXPECT_EQ(runs->GetNthMatchingNode(runs->Item(3), -2)->GetText(), u"b");
    EXPECT_EQ(runs->IndexOf(runs->Item(2)), 2);
    EXPECT_FALSE(runs->Contains(d.paragraph));
    Array<Ref<Node>> array = runs->ToArray();
    EXPECT_EQ(array.Length(), 4);
    EXPECT_EQ(array[3]->GetText(), u"d");
    EXPECT_EQ(runs->ToList<Tarnel::Run>().at(1)->Text(), u"b");
    EXPECT_THROW(d.body->GetChildNodes(NodeType::Any, false)->ToList<Tarnel::Run>(), InvalidCastException);
}

TEST(NodeCollectionTest, FlatCollectionsLookThroughContentControls) {
    ControlDocument d;
    EXPECT_EQ(d.body->GetChildNodes(NodeType::Paragraph, false)->Count(), 4);
    EXPECT_EQ(d.body->GetChildNodes(NodeType::Paragraph, false)->Item(2), d.p2);
    EXPECT_EQ(d.body->GetChildNodes(NodeType::Paragraph, false)->Item(-2), d.p2);
    EXPECT_EQ(d.body->GetChildNodes(NodeType::Any, false)->Count(), 3);
    EXPECT_EQ(d.body->GetChildNodes(NodeType::StructuredDocumentTag, false)->Count(), 1);
    Ref<NodeCollection> mixed =
        MakeRef<NodeCollection>(d.body, std::vector<NodeType>{NodeType::Paragraph, NodeType::Table}, false);
    EXPECT_EQ(mixed->Count(), 4);
    EXPECT_EQ(MakeRef<NodeCollection>(d.body, std::vector<NodeType>{}, false)->Count(), 0);
    // The content control itself as the container: its own children only.
    Ref<NodeCollection> inControl = d.sdt->GetChildNodes(NodeType::Paragraph, false);
    EXPECT_EQ(inControl->Count(), 2);
    EXPECT_EQ(inControl->Item(-1), d.p2);
    // A paragraph inside the control is no child of the body.
    Ref<NodeCollection> paragraphs = d.body->GetChildNodes(NodeType::Paragraph, false);
    ExpectMessage<ArgumentException>([&] { paragraphs->Insert(1, MakeRef<Paragraph>(d.doc.Get()).Get()); },
                                     u"The reference node is not a child of this node.");
    auto appended = MakeRef<Paragraph>(d.doc.Get());
    paragraphs->Insert(paragraphs->Count(), appended.Get());
    EXPECT_EQ(d.body->LastChild(), appended.Get());
}

TEST(NodeCollectionTest, ChangesGoThroughTheContainer) {
    SmallDocument d;
    auto* a = d.AddRun(u"a");
    d.AddRun(u"b");
    d.AddRun(u"c");
    Ref<NodeCollection> deep = d.doc->GetChildNodes(NodeType::Run, true);
    ExpectMessage<NotSupportedException>([&] { deep->Add(MakeRef<Tarnel::Run>(d.doc.Get()).Get()); },
                                         u"Adding nodes is not yet supported for deep node collections.");
    ExpectMessage<NotSupportedException>([&] { deep->Insert(0, MakeRef<Tarnel::Run>(d.doc.Get()).Get()); },
                                         u"Inserting nodes is not yet supported for deep node collections.");
    Ref<NodeCollection> runs = d.paragraph->GetChildNodes(NodeType::Run, false);
    runs->Insert(0, MakeRef<Tarnel::Run>(d.doc.Get(), String(u"0")).Get());
    runs->Add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"z")).Get());
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"0abcz");
    runs->RemoveAt(-1);
    EXPECT_THROW(runs->RemoveAt(10), NullReferenceException);
    EXPECT_THROW(runs->Remove(nullptr), NullReferenceException);
    // Remove takes any node away, in the collection or not.
    auto* mark = d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get()));
    runs->Remove(mark);
    EXPECT_EQ(d.paragraph->Count(), 4);
    runs->Remove(a);
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"0bc");
    runs->Clear();
    EXPECT_EQ(d.paragraph->Count(), 0);
    EXPECT_EQ(runs->Count(), 0);
}

TEST(NodeCollectionTest, EnumerationSurvivesRemovingTheCurrentNodeOnly) {
    SmallDocument d;
    for (const char16_t* text : {u"a", u"b", u"c", u"d"})
        d.AddRun(String(std::u16string_view(text)));
    Ref<NodeCollection> runs = d.paragraph->GetChildNodes(NodeType::Run, false);
    NodeCollectionEnumerator e = runs->GetEnumerator();
    EXPECT_THROW(static_cast<void>(e.Current()), InvalidOperationException);
    ASSERT_TRUE(e.MoveNext());
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current()->GetText(), u"b");
    e.Current()->Remove();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current()->GetText(), u"c");
    // Now the current node and the node it was reached from.
    Node* current = e.Current();
    current->PreviousSibling()->Remove();
    current->Remove();
    ExpectMessage<InvalidOperationException>([&] { e.MoveNext(); }, u"Document structure was changed.");
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current()->GetText(), u"d");
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    ExpectMessage<InvalidOperationException>([&] { static_cast<void>(e.Current()); },
                                             u"Invalid position of the enumerator.");
}

TEST(NodeCollectionTest, CompositeEnumeratesEveryChildWithoutEnteringMarkup) {
    SmallDocument d;
    d.AddRun(u"a");
    auto* tag = d.paragraph->AppendChildForLoad(MakeRef<Markup::SmartTag>(d.doc.Get()));
    tag->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")));
    d.AddRun(u"c");
    std::vector<NodeType> seen;
    NodeCollectionEnumerator e = d.paragraph->GetEnumerator();
    while (e.MoveNext())
        seen.push_back(e.Current()->NodeType());
    EXPECT_EQ(seen, (std::vector<NodeType>{NodeType::Run, NodeType::SmartTag, NodeType::Run}));
    // The run collection does look into the smart tag.
    EXPECT_EQ(d.paragraph->Runs()->Count(), 3);
    EXPECT_EQ(d.paragraph->Runs()->Item(1)->Text(), u"b");
    EXPECT_EQ(d.paragraph->Runs()->ToArray().Length(), 3);
}

TEST(NodeCollectionTest, EmptyCollectionAndArgumentChecks) {
    Ref<NodeCollection> empty = NodeCollection::CreateEmpty();
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(empty->Item(0), nullptr);
    EXPECT_FALSE(empty->GetEnumerator().MoveNext());
    ExpectMessage<ArgumentNullException>([] { NodeCollection(nullptr, NodeType::Any, false); }, u"container");
    SmallDocument d;
    ExpectMessage<ArgumentNullException>([&] { NodeCollection(d.body, Ref<NodeMatcher>(), false); },
                                         u"matcher");
    EXPECT_EQ(NodeTypeMatcher::GetMatcher(NodeType::Run), NodeTypeMatcher::GetMatcher(NodeType::Run));
    EXPECT_NE(NodeTypeMatcher::GetMatcher(NodeType::Table), NodeTypeMatcher::GetMatcher(NodeType::Table));
    EXPECT_EQ(NodeUtil::FindChildOrSelf(d.doc.Get(), *NodeTypeMatcher::GetMatcher(NodeType::Paragraph)),
              d.paragraph);
    EXPECT_EQ(NodeUtil::FindChildOrSelf(d.paragraph, *NodeTypeMatcher::GetMatcher(NodeType::Run)), nullptr);
}

TEST(NodeCollectionTest, CachedCollectionsLeaveNothingBehind) {
    int64_t before = Node::LiveCountForTesting();
    {
        SmallDocument d;
        d.AddRun(u"a");
        d.AddRun(u"b");
        EXPECT_EQ(d.paragraph->Runs()->Item(1)->Text(), u"b");
        // A handle on the collection keeps the paragraph and its document.
        Ref<RunCollection> runs(d.paragraph->Runs());
        d.paragraph->Remove();
        d.doc = nullptr;
        EXPECT_EQ(runs->Item(0)->Text(), u"a");
    }
    EXPECT_EQ(Node::LiveCountForTesting(), before);
}

TEST(NodeCollectionTest, ImageMatcherTakesShapesWithImagesOnly) {
    class Picture final : public Drawing::Shape {
    public:
        using Shape::Shape;
        bool HasImage() const override { return true; }
    };
    SmallDocument d;
    d.paragraph->AppendChildForLoad(MakeRef<Drawing::Shape>(d.doc.Get()));
    auto* picture = d.paragraph->AppendChildForLoad(MakeRef<Picture>(d.doc.Get()));
    Ref<NodeCollection> images =
        MakeRef<NodeCollection>(d.doc.Get(), MakeRef<Drawing::ImageNodeMatcher>(), true);
    EXPECT_EQ(images->Count(), 1);
    EXPECT_EQ(images->Item(0), picture);
    EXPECT_EQ(d.doc->GetChildNodes(NodeType::Shape, true)->Count(), 2);
}

class VectorSource final : public INodeSource {
public:
    explicit VectorSource(std::vector<Node*> nodes) : nodes_(std::move(nodes)) {}
    bool MoveNext() override {
        ++pulled;
        return ++index_ < static_cast<int32_t>(nodes_.size());
    }
    Node* CurrentNode() override { return nodes_[static_cast<size_t>(index_)]; }
    int32_t pulled = 0;

private:
    std::vector<Node*> nodes_;
    int32_t index_ = -1;
};

TEST(NodeListTest, PullsLazilyAndKeepsRemovedNodes) {
    SmallDocument d;
    auto* a = d.AddRun(u"a");
    auto* b = d.AddRun(u"b");
    auto source = std::make_unique<VectorSource>(std::vector<Node*>{a, nullptr, b});
    VectorSource* pulls = source.get();
    auto list = MakeRef<NodeList>(std::move(source));
    EXPECT_EQ(list->Item(0), a);
    EXPECT_EQ(pulls->pulled, 1);
    // The cached node outlives its removal from the tree.
    a->Remove();
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(-1), b);
    EXPECT_EQ(list->Item(2), nullptr);
    EXPECT_EQ(list->Item(-3), nullptr);
    NodeList::Enumerator e = list->GetEnumerator();
    EXPECT_EQ(e.Current(), nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), a);
    EXPECT_EQ(a->ParentNode(), nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(e.Current(), nullptr);
    EXPECT_EQ(list->ToArray().Length(), 2);
}

}  // namespace
}  // namespace Quiren::Tarnel
