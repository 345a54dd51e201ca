#include "model/nodes/CompositeNode.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/core/Exceptions.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "model/markup/SdtMarkerStart.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/SmartTag.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

String TextOf(const Node* node) {
    return node->GetText();
}

TEST(CompositeNodeTest, InsertChecksRunInOrderWithFixedTexts) {
    SmallDocument d;
    Tarnel::Run* first = d.AddRun(u"a");
    Tarnel::Run* last = d.AddRun(u"b");
    SmallDocument other;
    Ref<Tarnel::Run> foreign = MakeRef<Tarnel::Run>(other.doc.Get(), String(u"x"));
    Ref<Tarnel::Run> fresh = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"y"));
    struct Case {
        const char* label;
        std::function<void()> act;
        const char16_t* message;
    };
    const Case cases[] = {
        {"ref child elsewhere", [&] { d.paragraph->InsertAfter(fresh, d.paragraph); },
         u"The reference node is not a child of this node."},
        {"null", [&] { d.paragraph->AppendChild(static_cast<Node*>(nullptr)); },
         u"Cannot insert a null node."},
        {"self", [&] { d.paragraph->AppendChild(static_cast<Node*>(d.paragraph)); },
         u"Cannot add a node to self."},
        {"ancestor", [&] { d.paragraph->AppendChild(static_cast<Node*>(d.body)); },
         u"The newChild is an ancestor of this node."},
        {"append the last child", [&] { d.paragraph->AppendChild(static_cast<Node*>(last)); },
         u"Cannot add a node before/after itself."},
        {"prepend the first child", [&] { d.paragraph->PrependChild(static_cast<Node*>(first)); },
         u"Cannot add a node before/after itself."},
        {"other document", [&] { d.paragraph->AppendChild(foreign); },
         u"The newChild was created from a different document than the one that created this node."},
        {"run into a body", [&] { d.body->AppendChild(fresh); },
         u"Cannot insert a node of this type at this location."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        int32_t changes = d.doc->TreeChangeCount();
        try {
            c.act();
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), String(std::u16string_view(c.message)));
        }
        EXPECT_EQ(d.doc->TreeChangeCount(), changes);
        EXPECT_EQ(TextOf(d.paragraph), u"ab\f");
    }
}

TEST(CompositeNodeTest, RemoveErrors) {
    SmallDocument d;
    Tarnel::Run* run = d.AddRun(u"a");
    try {
        d.paragraph->RemoveChild(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"oldChild");
    }
    EXPECT_THROW(d.body->RemoveChild(run), ArgumentException);
    Ref<Node> held(run);
    run->Remove();
    EXPECT_EQ(run->ParentNode(), nullptr);
    EXPECT_EQ(run->NextSibling(), nullptr);
    EXPECT_EQ(run->Document(), d.doc.Get());
    try {
        run->Remove();
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot remove because there is no parent.");
    }
}

TEST(CompositeNodeTest, InsertPositions) {
    SmallDocument d;
    Tarnel::Run* b = d.AddRun(u"b");
    d.paragraph->InsertAfter(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"a")),
                             nullptr);  // after nothing: first
    d.paragraph->InsertBefore(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"d")),
                              nullptr);  // before nothing: last
    d.paragraph->InsertAfter(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"c")), b);
    EXPECT_EQ(d.paragraph->GetText(), u"abcd\f");
    EXPECT_EQ(d.paragraph->Count(), 4);
    EXPECT_EQ(d.paragraph->IndexOf(b), 1);
    EXPECT_EQ(d.paragraph->IndexOf(d.paragraph), -1);

    // Into an empty composite, from either direction.
    Ref<Paragraph> empty1 = MakeRef<Paragraph>(d.doc.Get());
    Ref<Paragraph> empty2 = MakeRef<Paragraph>(d.doc.Get());
    Tarnel::Run* only1 = empty1->InsertAfter(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")), nullptr);
    Tarnel::Run* only2 = empty2->InsertBefore(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"y")), nullptr);
    EXPECT_TRUE(empty1->FirstChild() == only1 && empty1->LastChild() == only1);
    EXPECT_TRUE(empty2->FirstChild() == only2 && empty2->LastChild() == only2);

    // Moving an earlier child to the end.
    d.paragraph->AppendChild(static_cast<Node*>(d.paragraph->FirstChild()));
    EXPECT_EQ(d.paragraph->GetText(), u"bcda\f");

    // The kept child count follows every link and unlink, a move, a copy and a clearing.
    auto counted = [](const CompositeNode* node) {
        int32_t n = 0;
        for (Node* c = node->FirstChild(); c; c = c->NextSibling())
            ++n;
        return n;
    };
    EXPECT_EQ(d.paragraph->Count(), 4);
    empty1->AppendChild(static_cast<Node*>(d.paragraph->LastChild()));
    EXPECT_EQ(d.paragraph->Count(), 3);
    EXPECT_EQ(empty1->Count(), 2);
    d.paragraph->FirstChild()->Remove();
    Ref<Node> copy = d.paragraph->Clone(true);
    EXPECT_EQ(static_cast<CompositeNode*>(copy.Get())->Count(), 2);
    EXPECT_EQ(static_cast<CompositeNode*>(d.paragraph->Clone(false).Get())->Count(), 0);
    for (const CompositeNode* node :
         {static_cast<CompositeNode*>(d.paragraph), static_cast<CompositeNode*>(empty1.Get())})
        EXPECT_EQ(node->Count(), counted(node));
    d.paragraph->RemoveAllChildren();
    EXPECT_EQ(d.paragraph->Count(), 0);
    EXPECT_FALSE(d.paragraph->HasChildNodes());
}

TEST(CompositeNodeTest, SystemNodesSkipTheContentModel) {
    SmallDocument d;
    Ref<Tables::Table> table = MakeRef<Tables::Table>(d.doc.Get());
    EXPECT_THROW(table->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x"))), ArgumentException);
    EXPECT_NO_THROW(table->AppendChild(MakeRef<Markup::SdtMarkerStart>(d.doc.Get())));
}

TEST(CompositeNodeTest, ContentModel) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto blockSdt = MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Block);
    auto inlineSdt = MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Inline);
    auto table = MakeRef<Tables::Table>(doc);
    auto row = MakeRef<Tables::Row>(doc);
    auto cell = MakeRef<Tables::Cell>(doc);
    auto run = MakeRef<Tarnel::Run>(doc, String(u"x"));
    auto para = MakeRef<Paragraph>(doc);
    auto bookmark = MakeRef<BookmarkStart>(doc);
    auto shape = MakeRef<Drawing::Shape>(doc);
    auto group = MakeRef<Drawing::GroupShape>(doc);
    auto secondBody = MakeRef<Body>(doc);
    struct Case {
        const char* label;
        CompositeNode* parent;
        Node* child;
        bool accepted;
    };
    const Case cases[] = {
        {"document takes sections", doc, d.section, true},
        {"document refuses paragraphs", doc, para.Get(), false},
        {"second body", d.section, secondBody.Get(), false},
        {"body takes a block content control", d.body, blockSdt.Get(), true},
        {"body refuses an inline content control", d.body, inlineSdt.Get(), false},
        {"body takes a table", d.body, table.Get(), true},
        {"table takes rows", table.Get(), row.Get(), true},
        {"table refuses cells", table.Get(), cell.Get(), false},
        {"row takes cells", row.Get(), cell.Get(), true},
        {"cell takes paragraphs", cell.Get(), para.Get(), true},
        {"paragraph takes runs", d.paragraph, run.Get(), true},
        {"paragraph takes bookmarks", d.paragraph, bookmark.Get(), true},
        {"table takes bookmarks", table.Get(), bookmark.Get(), true},
        {"block content control takes paragraphs", blockSdt.Get(), para.Get(), true},
        {"block content control refuses runs", blockSdt.Get(), run.Get(), false},
        {"inline content control takes runs", inlineSdt.Get(), run.Get(), true},
        {"group takes shapes", group.Get(), shape.Get(), true},
        {"group refuses paragraphs", group.Get(), para.Get(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.parent->CanInsert(c.child), c.accepted);
    }
}

TEST(CompositeNodeTest, TextOfParagraphsRowsAndMarkers) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    d.AddRun(u"Hi");
    d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc));
    auto table = MakeRef<Tables::Table>(doc);
    auto* row = table->AppendChildForLoad(MakeRef<Tables::Row>(doc));
    for (const char16_t* text : {u"a", u"b"}) {
        auto* cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(doc));
        auto* para = cell->AppendChildForLoad(MakeRef<Paragraph>(doc));
        para->AppendChildForLoad(MakeRef<Tarnel::Run>(doc, String(std::u16string_view(text))));
    }
    d.body->InsertBefore(table, d.paragraph);
    EXPECT_EQ(row->GetText(), u"a\ab\a\a");
    EXPECT_EQ(d.doc->GetText(), u"a\ab\a\aHi\f");
    EXPECT_EQ(d.doc->GetTextLength(), d.doc->GetText().Length());
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"Hi");
}

TEST(CompositeNodeTest, GetChildLooksThroughMarkup) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto sdt = MakeRef<Markup::StructuredDocumentTag>(doc, Markup::MarkupLevel::Block);
    auto* inner = sdt->AppendChildForLoad(MakeRef<Paragraph>(doc));
    d.body->PrependChild(sdt);
    EXPECT_EQ(d.body->GetChild(NodeType::Paragraph, 0, false), inner);
    EXPECT_EQ(d.body->GetChild(NodeType::Paragraph, 1, false), d.paragraph);
    EXPECT_EQ(d.body->GetChild(NodeType::Any, 0, false), sdt.Get());
    EXPECT_EQ(d.body->GetChild(NodeType::Paragraph, -1, true), d.paragraph);
    EXPECT_EQ(d.body->GetChild(NodeType::Paragraph, 2, false), nullptr);
    EXPECT_EQ(d.body->GetChild(NodeType::Paragraph, -3, true), nullptr);
    EXPECT_EQ(d.body->GetParagraph(0, false), inner);
    EXPECT_EQ(d.body->GetSdt(0, false), sdt.Get());
    EXPECT_EQ(d.body->GetTable(0, true), nullptr);
}

TEST(CompositeNodeTest, CloneCopiesTheSubtreeDetachedInTheSameDocument) {
    SmallDocument d;
    d.AddRun(u"one");
    d.AddRun(u"two")->SetCustomNodeId(7);
    Ref<Node> shallow = d.paragraph->Clone(false);
    EXPECT_FALSE(static_cast<CompositeNode*>(shallow.Get())->HasChildNodes());
    Ref<Node> deep = d.body->Clone(true);
    auto* body = static_cast<Body*>(deep.Get());
    EXPECT_EQ(body->ParentNode(), nullptr);
    EXPECT_EQ(body->Document(), d.doc.Get());
    auto* para = static_cast<Paragraph*>(body->FirstChild());
    EXPECT_EQ(para->GetChildrenText(), u"onetwo");
    EXPECT_EQ(para->LastChild()->CustomNodeId(), 7);
    EXPECT_NE(para->FirstChild(), d.paragraph->FirstChild());
    EXPECT_EQ(para->FirstChild()->Document(), d.doc.Get());
}

TEST(CompositeNodeTest, SmartTagIsInlineMarkup) {
    SmallDocument d;
    auto tag = MakeRef<Markup::SmartTag>(d.doc.Get());
    EXPECT_TRUE(d.paragraph->CanInsert(tag.Get()));
    auto run = MakeRef<Tarnel::Run>(d.doc.Get());
    auto para = MakeRef<Paragraph>(d.doc.Get());
    EXPECT_TRUE(tag->CanInsert(run.Get()));
    EXPECT_FALSE(tag->CanInsert(para.Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// Runs "a".."e" in one paragraph.
struct FiveRuns : SmallDocument {
    Tarnel::Run* runs[5] = {};
    FiveRuns() {
        const char16_t* texts[] = {u"a", u"b", u"c", u"d", u"e"};
        for (int i = 0; i < 5; ++i)
            runs[i] = AddRun(String(std::u16string_view(texts[i])));
    }
};

TEST(CompositeNodeTest, RangeMovesKeepOrder) {
    FiveRuns d;
    auto target = d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    target->InsertAfter(d.runs[1], d.runs[3], nullptr);  // b, c
    EXPECT_EQ(target->GetChildrenText(), u"bc");
    target->InsertBefore(d.runs[0], nullptr, nullptr);  // a, d, e appended
    EXPECT_EQ(target->GetChildrenText(), u"bcade");
    EXPECT_FALSE(d.paragraph->HasChildNodes());
    SmallDocument other;
    Tarnel::Run* foreignEnd = other.AddRun(u"x");
    EXPECT_THROW(target->InsertBefore(d.runs[0], foreignEnd, nullptr), ArgumentException);
    // Inserting next to a node.
    d.runs[2]->InsertNext(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"!")).Get());
    d.runs[1]->InsertPrevious(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"?")).Get());
    EXPECT_EQ(target->GetChildrenText(), u"?bc!ade");
}

TEST(CompositeNodeTest, SmartTagsUnwrapInPlace) {
    FiveRuns d;
    auto tag = MakeRef<Markup::SmartTag>(d.doc.Get());
    d.paragraph->InsertAfter(tag, d.runs[0]);
    tag->InsertAfter(d.runs[1], d.runs[3], nullptr);
    EXPECT_EQ(d.paragraph->Count(), 4);
    EXPECT_EQ(d.paragraph->IndexOfChildByDescendant(d.runs[2], false), 1);
    EXPECT_EQ(d.paragraph->IndexOfChildByDescendant(d.paragraph, false), -1);
    d.doc->RemoveSmartTags();
    EXPECT_EQ(d.paragraph->Count(), 5);
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"abcde");
    EXPECT_EQ(tag->ParentNode(), nullptr);
    try {
        tag->CoreRemoveSelfOnly();
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"This node is not attached to any document");
    }
}

TEST(CompositeNodeTest, InlineSearchAndCasts) {
    SmallDocument d;
    EXPECT_FALSE(d.doc->HasInlineNodes());
    d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get()));
    EXPECT_FALSE(d.doc->HasInlineNodes());
    d.AddRun(u"x");
    EXPECT_TRUE(d.doc->HasInlineNodes());
    EXPECT_EQ(Node::As<Paragraph>(d.paragraph), d.paragraph);
    EXPECT_EQ(Node::As<Paragraph>(nullptr), nullptr);
    EXPECT_THROW(static_cast<void>(Node::As<Body>(d.paragraph)), InvalidCastException);
    EXPECT_EQ(d.paragraph->FetchDocument(), d.doc.Get());
    Tarnel::Run* run = d.AddRun(u"r");
    EXPECT_EQ(d.doc->AsDocument(), d.doc.Get());
    EXPECT_EQ(d.section->AsSection(), d.section);
    EXPECT_EQ(d.body->AsBody(), d.body);
    EXPECT_EQ(d.paragraph->AsParagraph(), d.paragraph);
    EXPECT_EQ(run->AsRun(), run);
    EXPECT_EQ(d.doc->AsCompositeNode(), d.doc.Get());
    EXPECT_EQ(d.body->AsCompositeNode(), d.body);
    const std::function<void()> wrongCasts[] = {
        [&] { (void)run->AsCompositeNode(); }, [&] { (void)d.body->AsDocument(); },
        [&] { (void)d.doc->AsSection(); },     [&] { (void)d.paragraph->AsBody(); },
        [&] { (void)run->AsParagraph(); },     [&] { (void)d.paragraph->AsRun(); },
    };
    for (const auto& cast : wrongCasts)
        EXPECT_THROW(cast(), InvalidCastException);
    Ref<Markup::SmartTag> tag = MakeRef<Markup::SmartTag>(nullptr);
    EXPECT_THROW(static_cast<void>(tag->FetchDocument()), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel
