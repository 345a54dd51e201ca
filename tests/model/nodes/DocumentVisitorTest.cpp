#include "model/nodes/DocumentVisitor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/EmptyCompositeNode.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// Writes one letter per visit into a trace.
class Tracer : public DocumentVisitor {
public:
    std::u16string trace;
    VisitorAction tableStart = VisitorAction::Continue;
    VisitorAction runAction = VisitorAction::Continue;

    VisitorAction VisitDocumentStart(Document*) override { return Add(u'D'); }
    VisitorAction VisitDocumentEnd(Document*) override { return Add(u'd'); }
    VisitorAction VisitSectionStart(Section*) override { return Add(u'S'); }
    VisitorAction VisitSectionEnd(Section*) override { return Add(u's'); }
    VisitorAction VisitBodyStart(Body*) override { return Add(u'B'); }
    VisitorAction VisitBodyEnd(Body*) override { return Add(u'b'); }
    VisitorAction VisitParagraphStart(Paragraph*) override { return Add(u'P'); }
    VisitorAction VisitParagraphEnd(Paragraph*) override { return Add(u'p'); }
    VisitorAction VisitTableStart(Tables::Table*) override {
        Add(u'T');
        return tableStart;
    }
    VisitorAction VisitTableEnd(Tables::Table*) override { return Add(u't'); }
    VisitorAction VisitCellStart(Tables::Cell*) override { return Add(u'C'); }
    VisitorAction VisitRun(Tarnel::Run* run) override {
        trace += run->Text().View();
        return runAction;
    }
    VisitorAction VisitSpecialChar(SpecialChar*) override { return Add(u'#'); }

private:
    VisitorAction Add(char16_t c) {
        trace += c;
        return VisitorAction::Continue;
    }
};

// Body: table (one row, one cell, paragraph "in"), then a paragraph with runs "x" "y".
struct TableDocument : SmallDocument {
    TableDocument() {
        DocumentBase* d = doc.Get();
        auto table = MakeRef<Tables::Table>(d);
        auto* cell =
            table->AppendChildForLoad(MakeRef<Tables::Row>(d))->AppendChildForLoad(MakeRef<Tables::Cell>(d));
        cell->AppendChildForLoad(MakeRef<Paragraph>(d))
            ->AppendChildForLoad(MakeRef<Tarnel::Run>(d, String(u"in")));
        body->InsertBefore(table, paragraph);
        AddRun(u"x");
        AddRun(u"y");
    }
};

TEST(DocumentVisitorTest, WalksTheWholeTreeInOrder) {
    TableDocument d;
    Tracer tracer;
    EXPECT_TRUE(d.doc->Accept(tracer));
    EXPECT_EQ(tracer.trace, u"DSBTCPinptPxypbsd");
    DocumentVisitor plain;
    EXPECT_TRUE(d.doc->Accept(plain));
}

TEST(DocumentVisitorTest, SkipThisNodeSkipsChildrenAndEndVisit) {
    TableDocument d;
    Tracer tracer;
    tracer.tableStart = VisitorAction::SkipThisNode;
    EXPECT_TRUE(d.doc->Accept(tracer));
    EXPECT_EQ(tracer.trace, u"DSBTPxypbsd");
}

TEST(DocumentVisitorTest, StopEndsTheWalkWithoutEndVisits) {
    TableDocument d;
    Tracer tracer;
    tracer.runAction = VisitorAction::Stop;
    EXPECT_FALSE(d.doc->Accept(tracer));
    EXPECT_EQ(tracer.trace, u"DSBTCPin");
}

TEST(DocumentVisitorTest, UnknownActionsFail) {
    TableDocument d;
    for (bool inStart : {true, false}) {
        Tracer tracer;
        (inStart ? tracer.tableStart : tracer.runAction) = static_cast<VisitorAction>(3);
        try {
            d.doc->Accept(tracer);
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unknown visitor action.");
        }
    }
}

TEST(DocumentVisitorTest, AVisitorMayRemoveTheVisitedNodeOrItsNextSibling) {
    SmallDocument d;
    for (const char16_t* text : {u"a", u"b", u"c", u"d"})
        d.AddRun(String(std::u16string_view(text)));
    class Remover : public DocumentVisitor {
    public:
        std::u16string seen;
        VisitorAction VisitRun(Tarnel::Run* run) override {
            seen += run->Text().View();
            Node* next = run->NextSibling();
            if (run->Text() == u"a" && next && next->GetText() == u"b")
                next->Remove();
            if (run->Text() == u"c")
                run->Remove();
            return VisitorAction::Continue;
        }
    } remover;
    EXPECT_TRUE(d.doc->Accept(remover));
    // "b" was already read as the next node: it is visited detached, and the walk ends there.
    EXPECT_EQ(remover.seen, u"ab");
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"acd");
    remover.seen.clear();
    EXPECT_TRUE(d.paragraph->Accept(remover));
    EXPECT_EQ(remover.seen, u"acd");
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"ad");
}

TEST(DocumentVisitorTest, AbsolutePositionTabFallsBackToSpecialChar) {
    SmallDocument d;
    d.paragraph->AppendChildForLoad(MakeRef<AbsolutePositionTab>(d.doc.Get()));
    Tracer tracer;
    d.paragraph->Accept(tracer);
    EXPECT_EQ(tracer.trace, u"P#p");
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"\t");
}

TEST(DocumentVisitorTest, SystemContainersVisitTheirOwnWay) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* separator = d.body->AppendChildForLoad(
        MakeRef<Notes::FootnoteSeparator>(doc, Notes::FootnoteSeparatorType::FootnoteSeparator));
    separator->AppendChildForLoad(MakeRef<Paragraph>(doc))
        ->AppendChildForLoad(MakeRef<Tarnel::Run>(doc, String(u"s")));
    auto* empty = d.body->AppendChildForLoad(MakeRef<EmptyCompositeNode>(doc));
    empty->AppendChildForLoad(MakeRef<Tarnel::Run>(doc, String(u"hidden")));
    Tracer tracer;
    EXPECT_TRUE(d.doc->Accept(tracer));
    EXPECT_EQ(tracer.trace, u"DSBPpPspbsd");
}

TEST(DocumentVisitorTest, LockCountNeverGoesNegative) {
    DocumentVisitor visitor;
    visitor.Unlock();
    EXPECT_FALSE(visitor.IsLocked());
    visitor.Lock();
    visitor.Lock();
    visitor.Unlock();
    EXPECT_TRUE(visitor.IsLocked());
    visitor.Unlock();
    EXPECT_FALSE(visitor.IsLocked());
}

}  // namespace
}  // namespace Quiren::Tarnel
