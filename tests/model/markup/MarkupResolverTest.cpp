#include "model/markup/MarkupResolver.h"

#include <gtest/gtest.h>

#include <string>

#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Markup {
namespace {

// The tree under `node` as text: node kinds with their children in brackets, runs by their text.
std::string Dump(const Node* node) {
    std::string text;
    switch (node->NodeType()) {
        case NodeType::Run:
            return static_cast<const Tarnel::Run*>(node)->Text().ToUtf8();
        case NodeType::Paragraph:
            text = "P";
            break;
        case NodeType::StructuredDocumentTag:
            text = "Sdt";
            break;
        case NodeType::StructuredDocumentTagRangeStart:
            return "RangeStart";
        case NodeType::StructuredDocumentTagRangeEnd:
            return "RangeEnd";
        case NodeType::Table:
            text = "Table";
            break;
        case NodeType::Row:
            text = "Row";
            break;
        case NodeType::Cell:
            text = "Cell";
            break;
        case NodeType::Body:
            text = "Body";
            break;
        default:
            text = "?";
    }
    if (!node->IsComposite())
        return text;
    text += "[";
    for (const Node* child = static_cast<const CompositeNode*>(node)->FirstChild(); child;
         child = child->NextSibling()) {
        if (child != static_cast<const CompositeNode*>(node)->FirstChild())
            text += " ";
        text += Dump(child);
    }
    return text + "]";
}

// A reader's view: a document whose body the test fills, a resolver and the warnings.
struct Reading {
    Ref<Document> doc = MakeRef<Document>();
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Ref<Loading::LoadOptions> options = MakeRef<Loading::LoadOptions>();
    Body* body = doc->FirstSection()->Body();
    MarkupResolver resolver{[this] {
                                options->SetWarningCallback(warnings);
                                return options.Get();
                            }(),
                            WarningSource::Docx};

    Reading() { body->RemoveAllChildren(); }

    Ref<StructuredDocumentTag> Control(MarkupLevel level) const {
        return MakeRef<StructuredDocumentTag>(doc.Get(), level);
    }
    Paragraph* AddParagraph(CompositeNode* parent, const char16_t* text) const {
        auto paragraph = MakeRef<Paragraph>(doc.Get());
        paragraph->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text))).Get());
        parent->AppendChild(paragraph.Get());
        return paragraph.Get();
    }
};

TEST(MarkupResolverTest, AnInlineControlTakesTheRunsBetweenItsStartAndEnd) {
    Reading r;
    Paragraph* paragraph = r.AddParagraph(r.body, u"a");
    auto control = r.Control(MarkupLevel::Inline);
    r.resolver.PendingStart(control.Get());
    EXPECT_EQ(r.resolver.InlineResolver().PendingCount(), 1);
    auto b = MakeRef<Tarnel::Run>(r.doc.Get(), String(u"b"));
    auto c = MakeRef<Tarnel::Run>(r.doc.Get(), String(u"c"));
    paragraph->AppendChild(b.Get());
    r.resolver.FlushPendingStarts(b.Get());
    paragraph->AppendChild(c.Get());
    r.resolver.ProcessEnd(control.Get(), c.Get());
    EXPECT_EQ(r.resolver.LastMarkup(), control.Get());
    EXPECT_EQ(r.resolver.EndNodeOfLastMarkup(), c.Get());
    EXPECT_EQ(r.resolver.GetReadMarkupRange(control.Get()).size(), 2u);
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[P[a Sdt[b c]]]");
    EXPECT_EQ(r.warnings->Count(), 0);

    // A control the reader built in place is left there, even when announced as well.
    auto inPlace = r.Control(MarkupLevel::Inline);
    paragraph->AppendChild(inPlace.Get());
    auto d = MakeRef<Tarnel::Run>(r.doc.Get(), String(u"d"));
    inPlace->AppendChild(d.Get());
    r.resolver.PendingStart(inPlace.Get());
    r.resolver.FlushPendingStarts(d.Get());
    r.resolver.ProcessEnd(inPlace.Get(), d.Get());
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[P[a Sdt[b c] Sdt[d]]]");
}

TEST(MarkupResolverTest, BlockControlsOverParagraphsNestOuterFirst) {
    Reading r;
    auto outer = r.Control(MarkupLevel::Block);
    auto inner = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(outer.Get());
    r.resolver.PendingStart(inner.Get());
    Paragraph* one = r.AddParagraph(r.body, u"one");
    r.resolver.FlushPendingStarts(one);
    r.resolver.ProcessEnd(inner.Get(), one);
    Paragraph* two = r.AddParagraph(r.body, u"two");
    r.resolver.ProcessEnd(outer.Get(), two);
    r.AddParagraph(r.body, u"three");
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[Sdt[Sdt[P[one]] P[two]] P[three]]");
    EXPECT_EQ(r.warnings->Count(), 0);
}

TEST(MarkupResolverTest, AnEndReadBeforeItsStartStillEnclosesBoth) {
    Reading r;
    Paragraph* one = r.AddParagraph(r.body, u"one");
    Paragraph* two = r.AddParagraph(r.body, u"two");
    r.AddParagraph(r.body, u"three");
    auto control = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(control.Get());
    r.resolver.FlushPendingStarts(two);
    r.resolver.ProcessEnd(control.Get(), one);
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[Sdt[P[one] P[two]] P[three]]");
}

TEST(MarkupResolverTest, AControlEndingInAnotherRowsCellBecomesARangedControlWithOneId) {
    Reading r;
    auto table = MakeRef<Tables::Table>(r.doc.Get());
    r.body->AppendChild(table.Get());
    Paragraph* cells[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto row = MakeRef<Tables::Row>(r.doc.Get());
        auto cell = MakeRef<Tables::Cell>(r.doc.Get());
        table->AppendChild(row.Get());
        row->AppendChild(cell.Get());
        cells[i] = r.AddParagraph(cell.Get(), i == 0 ? u"x" : u"y");
    }
    auto control = r.Control(MarkupLevel::Cell);
    r.resolver.PendingStart(control.Get());
    r.resolver.FlushPendingStarts(cells[0]);
    r.resolver.ProcessEnd(control.Get(), cells[1]);
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[RangeStart Table[Row[Cell[P[x]]] Row[Cell[P[y]]]] RangeEnd]");
    auto* start = static_cast<StructuredDocumentTagRangeStart*>(r.body->FirstChild());
    auto* end = static_cast<StructuredDocumentTagRangeEnd*>(r.body->LastChild());
    EXPECT_EQ(start->Control(), control.Get());
    EXPECT_NE(control->Id(), 0);
    EXPECT_EQ(start->Id(), control->Id());
    EXPECT_EQ(end->Id(), control->Id());
    EXPECT_EQ(r.warnings->Count(), 0);
}

TEST(MarkupResolverTest, TableLevelsLiftTheRangeToTheControlsLevel) {
    const struct {
        MarkupLevel level;
        const char* dump;
    } cases[] = {
        {MarkupLevel::Block, "Body[Sdt[Table[Row[Cell[P[x]] Cell[P[y]]]]]]"},
        {MarkupLevel::Row, "Body[Table[Sdt[Row[Cell[P[x]] Cell[P[y]]]]]]"},
        {MarkupLevel::Cell, "Body[Table[Row[Sdt[Cell[P[x]] Cell[P[y]]]]]]"},
    };
    for (const auto& c : cases) {
        Reading r;
        auto table = MakeRef<Tables::Table>(r.doc.Get());
        auto row = MakeRef<Tables::Row>(r.doc.Get());
        r.body->AppendChild(table.Get());
        table->AppendChild(row.Get());
        Paragraph* paragraphs[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto cell = MakeRef<Tables::Cell>(r.doc.Get());
            row->AppendChild(cell.Get());
            paragraphs[i] = r.AddParagraph(cell.Get(), i == 0 ? u"x" : u"y");
        }
        auto control = r.Control(c.level);
        r.resolver.PendingStart(control.Get());
        r.resolver.FlushPendingStarts(paragraphs[0]);
        r.resolver.ProcessEnd(control.Get(), paragraphs[1]);
        r.resolver.Resolve();
        EXPECT_EQ(Dump(r.body), c.dump);
    }
}

TEST(MarkupResolverTest, AnEmptyControlFollowsTheLastNodeReadWithAParagraphOfItsOwn) {
    Reading r;
    Paragraph* one = r.AddParagraph(r.body, u"one");
    auto control = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(control.Get());
    EXPECT_TRUE(r.resolver.IsInStartingMarkup());
    r.resolver.ProcessEnd(control.Get(), one);
    EXPECT_FALSE(r.resolver.IsInStartingMarkup());
    r.resolver.Resolve();
    EXPECT_EQ(Dump(r.body), "Body[P[one] Sdt[P[]]]");
}

TEST(MarkupResolverTest, WhatCannotBePlacedIsDroppedWithADataLossWarningFromTheReader) {
    Reading r;
    Paragraph* inBody = r.AddParagraph(r.body, u"a");
    // No common parent: the end is not in the document's tree.
    auto detached = MakeRef<Paragraph>(r.doc.Get());
    auto lost = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(lost.Get());
    r.resolver.FlushPendingStarts(inBody);
    r.resolver.ProcessEnd(lost.Get(), detached.Get());
    r.resolver.Resolve();
    // Across two sections: the document takes no control and no range spans two bodies.
    auto section = MakeRef<Section>(r.doc.Get());
    auto body = MakeRef<Body>(r.doc.Get());
    r.doc->AppendChild(section.Get());
    section->AppendChild(body.Get());
    Paragraph* inSecond = r.AddParagraph(body.Get(), u"b");
    auto across = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(across.Get());
    r.resolver.FlushPendingStarts(inBody);
    r.resolver.ProcessEnd(across.Get(), inSecond);
    r.resolver.Resolve();

    ASSERT_EQ(r.warnings->Count(), 2);
    EXPECT_EQ(r.warnings->Item(0)->Description(), u"Unable to get common parent range, markup ignored.");
    EXPECT_EQ(r.warnings->Item(1)->Description(), u"Node is unable to accept markup, markup ignored.");
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.warnings->Item(i)->WarningType(), WarningType::DataLoss);
        EXPECT_EQ(r.warnings->Item(i)->Source(), WarningSource::Docx);
    }
    EXPECT_EQ(Dump(r.body), "Body[P[a]]");
}

TEST(MarkupResolverTest, DeepNestingClimbsWithoutRecursion) {
    constexpr int kDepth = 20000;
    Reading r;
    CompositeNode* parent = r.body;
    for (int i = 0; i < kDepth; ++i) {
        auto nested = r.Control(MarkupLevel::Block);
        parent->AppendChild(nested.Get());
        parent = nested.Get();
    }
    Paragraph* deep = r.AddParagraph(parent, u"deep");
    Paragraph* after = r.AddParagraph(r.body, u"after");
    auto control = r.Control(MarkupLevel::Block);
    r.resolver.PendingStart(control.Get());
    r.resolver.FlushPendingStarts(deep);
    r.resolver.ProcessEnd(control.Get(), after);
    r.resolver.Resolve();
    ASSERT_EQ(r.body->FirstChild(), control.Get());
    EXPECT_EQ(control->LastChild(), after);
    EXPECT_EQ(r.warnings->Count(), 0);
}

TEST(MarkupResolverTest, AnInlineControlHoldingABlockBecomesBlockLevel) {
    Reading r;
    auto control = r.Control(MarkupLevel::Inline);
    r.resolver.PendingStart(control.Get());
    Paragraph* one = r.AddParagraph(r.body, u"one");
    r.resolver.FlushPendingStarts(one);
    InlineMarkupResolver& inlines = r.resolver.InlineResolver();
    inlines.EndPendingInline(one, one, 0);
    EXPECT_EQ(inlines.PendingCount(), 0);
    EXPECT_EQ(inlines.TopLevelInline(), nullptr);
    EXPECT_EQ(
        inlines.StartPendingInline(r.Control(MarkupLevel::Block).Get(), NodeType::StructuredDocumentTag), -1);
    r.resolver.ProcessEnd(control.Get(), one);
    r.resolver.Resolve();
    EXPECT_EQ(control->Level(), MarkupLevel::Block);
    EXPECT_EQ(Dump(r.body), "Body[Sdt[P[one]]]");
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
