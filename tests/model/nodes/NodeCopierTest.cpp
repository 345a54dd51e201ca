#include "model/nodes/NodeCopier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

// The texts of a paragraph's children joined by "|".
std::u16string Runs(const CompositeNode* paragraph) {
    std::u16string out;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling()) {
        if (!out.empty())
            out += u'|';
        String text = node->GetText();
        out += text.IsEmpty() ? std::u16string(String(NodeTypeToString(node->NodeType())).View())
                              : std::u16string(text.View());
    }
    return out;
}

int32_t Count(CompositeNode* node, NodeType type) {
    return node->GetChildNodes(type, true)->Count();
}

struct CopyDocument : RangeDocument {
    Paragraph* source = nullptr;
    Paragraph* target = nullptr;
    CopyDocument() {
        source = AddParagraph({u"abcdef", u"ghij"});
        target = AddParagraph({u"X", u"Y"});
    }
};

TEST(NodeCopierTest, MidRunToMidRunInsertsTheCoveredCharactersWithoutSplit) {
    CopyDocument d;
    NodeRange range(DocumentPosition(d.source->FirstChild(), 2), DocumentPosition(d.source->LastChild(), 2));
    int32_t paragraphs = Count(d.body, NodeType::Paragraph);
    NodeCopier::Copy(range, d.target->LastChild());
    EXPECT_EQ(Runs(d.target), u"X|cdef|gh|Y");
    EXPECT_EQ(Count(d.body, NodeType::Paragraph), paragraphs);
    EXPECT_EQ(Runs(d.source), u"abcdef|ghij");
}

TEST(NodeCopierTest, WholeParagraphsSplitTheTargetOnceUnlessBeforeItsFirstChild) {
    struct Case {
        const char* label;
        bool beforeFirst;
    };
    for (const Case& c : {Case{"before a later run", false}, Case{"before the first run", true}}) {
        SCOPED_TRACE(c.label);
        RangeDocument d;
        Paragraph* one = d.AddParagraph({u"one"});
        Paragraph* two = d.AddParagraph({u"two"});
        Paragraph* target = d.AddParagraph({u"X", u"Y"});
        target->ParagraphBreakRunPr()->SetSize(40);
        Node* reference = c.beforeFirst ? target->FirstChild() : target->LastChild();
        NodeCopier::Copy(NodeRange(one, two), reference);
        std::u16string texts;
        for (Node* p = one->NextSibling()->NextSibling(); p; p = p->NextSibling())
            texts += std::u16string(p->GetText().View()) + u"/";
        if (c.beforeFirst) {
            EXPECT_EQ(texts, u"one\r/two\r/XY\f/");
        } else {
            EXPECT_EQ(texts, u"X\r/one\r/two\r/Y\f/");
            EXPECT_EQ(target->GetText(), u"Y\f");  // the second half is the target paragraph
            EXPECT_EQ(target->ParagraphBreakRunPr()->Size(), 40);
        }
    }
}

TEST(NodeCopierTest, OptionsDecideWhetherBookmarkMarkersAreCopied) {
    struct Case {
        int32_t options;
        int32_t markers;
    };
    for (const Case& c : {Case{6, 0}, Case{0, 2}, Case{5, 2}, Case{13, 2}}) {
        SCOPED_TRACE(c.options);
        CopyDocument d;
        d.source->InsertBefore(MakeRef<BookmarkStart>(d.doc.Get(), String(u"b")).Get(),
                               d.source->LastChild());
        d.source->InsertBefore(MakeRef<BookmarkEnd>(d.doc.Get(), String(u"b")).Get(), d.source->LastChild());
        NodeRange range(DocumentPosition(d.source->FirstChild(), 1),
                        DocumentPosition(d.source->LastChild(), 1));
        NodeCopier::Copy(range, d.target->LastChild(), c.options);
        EXPECT_EQ(Count(d.target, NodeType::BookmarkStart) + Count(d.target, NodeType::BookmarkEnd),
                  c.markers);
    }
}

TEST(NodeCopierTest, WithoutCloningTheSourceNodesMove) {
    RangeDocument d;
    Paragraph* source = d.AddParagraph({u"a", u"b", u"c"});
    Paragraph* target = d.AddParagraph({u"X", u"Y"});
    Node* b = source->FirstChild()->NextSibling();
    NodeCopier::Copy(NodeRange(b, b), target->LastChild(), 0);
    EXPECT_EQ(Runs(source), u"a|c");
    EXPECT_EQ(Runs(target), u"X|b|Y");
    EXPECT_EQ(target->FirstChild()->NextSibling(), b);  // the node itself, not a copy
}

TEST(NodeCopierTest, TwoSectionsCopiedIntoAFootnoteSplitWithAPageBreak) {
    RangeDocument d;
    Paragraph* first = d.AddParagraph({u"one"});
    auto second = MakeRef<Section>(d.doc.Get());
    d.doc->AppendChildForLoad(second);
    auto* body = second->AppendChildForLoad(MakeRef<Body>(d.doc.Get()));
    auto* last = body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    last->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"two")));
    auto* note =
        d.paragraph->AppendChildForLoad(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    auto* noteParagraph = note->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    noteParagraph->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"N")));
    Tarnel::Run* reference =
        noteParagraph->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"M")));

    NodeCopier::Copy(NodeRange(first, last), reference);
    EXPECT_EQ(Count(d.doc.Get(), NodeType::Section), 2);  // no section break
    EXPECT_NE(note->GetText().View().find(u'\f'), std::u16string_view::npos);
    EXPECT_NE(note->GetText().View().find(u"two"), std::u16string_view::npos);
    EXPECT_EQ(Runs(first), u"one");
}

TEST(NodeCopierTest, RangeFromInsideACellRecreatesTheTableFromTheStartCell) {
    RangeDocument d;
    Tables::Table* table = d.AddTable(2, 3);
    Paragraph* after = d.AddParagraph({u"after", u"more"});
    Paragraph* target = d.AddParagraph({u"T"});
    auto* firstRow = static_cast<CompositeNode*>(table->FirstChild());
    auto* startCell = static_cast<CompositeNode*>(firstRow->FirstChild()->NextSibling());
    Node* startRun = static_cast<CompositeNode*>(startCell->FirstChild())->FirstChild();
    NodeRange range(DocumentPosition(startRun, 1), DocumentPosition(after->LastChild(), 2));
    NodeCopier::Copy(range, target);
    auto* copy = Node::As<Tables::Table>(target->PreviousSibling()->PreviousSibling());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, table);
    auto* copiedRow = static_cast<CompositeNode*>(copy->FirstChild());
    EXPECT_EQ(copiedRow->GetChildNodes(NodeType::Cell, false)->Count(), 2);  // not the cell before
    EXPECT_EQ(copiedRow->GetText(), u"0c1\ar0c2\a\a");
    EXPECT_EQ(copy->GetChildNodes(NodeType::Row, false)->Count(), 2);
    EXPECT_EQ(target->PreviousSibling()->GetText(), u"aftermo\r");
}

TEST(NodeCopierTest, CopiedParagraphsTakeTheDestinationsFrame) {
    struct Case {
        const char* label;
        int32_t sourceWidth;
        int32_t targetWidth;
        bool copyFramed;
    };
    for (const Case& c : {Case{"framed destination", 0, 100, true}, Case{"framed source only", 50, 0, false},
                          Case{"no frames", 0, 0, false}}) {
        SCOPED_TRACE(c.label);
        RangeDocument d;
        Paragraph* source = d.AddParagraph({u"s"});
        Paragraph* target = d.AddParagraph({u"t"});
        if (c.sourceWidth)
            source->ParaPr()->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(c.sourceWidth));
        if (c.targetWidth)
            target->ParaPr()->SetAttr(ParaPr::kFrameWidth, AttrValue::FromInt32(c.targetWidth));
        NodeCopier::Copy(NodeRange(source, source), target);
        auto* copy = static_cast<Paragraph*>(target->PreviousSibling());
        ASSERT_NE(copy, source);
        AttrValue width = copy->ParaPr()->GetDirectAttr(ParaPr::kFrameWidth);
        EXPECT_EQ(static_cast<bool>(width), c.copyFramed);
        if (c.copyFramed) {
            EXPECT_EQ(width.AsInt32(), c.targetWidth);
        }
        EXPECT_EQ(source->ParaPr()->GetDirectAttr(ParaPr::kFrameWidth).IsNull(), c.sourceWidth == 0);
    }
}

TEST(NodeCopierTest, ReferenceInsideTheRangeCopiesEachNodeOnce) {
    RangeDocument d;
    Paragraph* p = d.AddParagraph({u"a", u"b", u"c"});
    NodeCopier::Copy(NodeRange(p->FirstChild(), p->LastChild()), p->LastChild());
    EXPECT_EQ(Runs(p), u"a|b|a|b|c|c");  // the reference itself is in the range
}

TEST(NodeCopierTest, TwoSectionsCopiedIntoTheBodySplitTheSection) {
    RangeDocument d;
    Paragraph* first = d.AddParagraph({u"one"});
    auto addSection = [&](std::initializer_list<const char16_t*> texts) {
        auto section = MakeRef<Section>(d.doc.Get());
        d.doc->AppendChildForLoad(section);
        auto* body = section->AppendChildForLoad(MakeRef<Body>(d.doc.Get()));
        auto* p = body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
        for (const char16_t* text : texts)
            p->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(std::u16string_view(text))));
        return p;
    };
    Paragraph* last = addSection({u"two"});
    last->ParentSection()->SectPr()->SetSectionStart(SectionStart::OddPage);
    Paragraph* target = addSection({u"X", u"Y"});

    NodeCopier::Copy(NodeRange(first, last), target->LastChild());
    ASSERT_EQ(Count(d.doc.Get(), NodeType::Section), 4);  // one more than before
    auto* inserted = static_cast<Section*>(target->ParentSection()->PreviousSibling());
    EXPECT_EQ(inserted->Body()->GetText(), u"X\rone\f");
    EXPECT_EQ(target->ParentSection()->Body()->GetText(), u"two\rY\f");
    EXPECT_EQ(target->ParentSection()->SectPr()->SectionStart(), SectionStart::OddPage);
    EXPECT_EQ(first->GetText(), u"one\f");  // the source stays
}

TEST(NodeCopierTest, CopyWithoutFieldsWaitsForTheFieldRemover) {
    CopyDocument d;
    EXPECT_THROW(NodeCopier::CopyWithoutFields(NodeRange(d.source, d.source), d.target, 6),
                 NotSupportedException);
    EXPECT_THROW(NodeCopier::Copy(NodeRange(d.source, d.source), nullptr), ArgumentNullException);
    NodeCopier::Copy(NodeRange::VoidRange(), d.target->FirstChild());  // nothing to copy
    EXPECT_EQ(Runs(d.target), u"X|Y");
}

}  // namespace
}  // namespace Quiren::Tarnel
