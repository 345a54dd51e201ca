#include "model/nodes/NodeTextCollector.h"

#include <gtest/gtest.h>

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/RangeTestUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel {
namespace {

using Fields::FieldType;
using Testing::RangeDocument;

String CollectParagraph(Paragraph* p, bool fieldResultMode) {
    return NodeTextCollector::GetText(p, true, p, true, fieldResultMode);
}

TEST(NodeTextCollectorTest, WholeParagraphsEachEndWithTheirMark) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"A", u"a"});
    auto* empty = d.AddParagraph({});
    auto* b = d.AddParagraph({u"B"});
    d.AddParagraph({u"last"});
    EXPECT_EQ(NodeTextCollector::GetText(a, true, b, true, false), u"Aa\r\rB\r");
    EXPECT_EQ(NodeTextCollector::GetText(empty, true, empty, true, false), u"\r");
    EXPECT_EQ(NodeTextCollector::GetText(NodeRange::VoidRange()), u"");
    EXPECT_EQ(NodeTextCollector::GetText(
                  NodeRange(DocumentPosition(a->FirstChild(), 0), DocumentPosition(a->FirstChild(), 0))),
              u"");
}

TEST(NodeTextCollectorTest, FieldsWithoutSeparatorAndDeadFields) {
    RangeDocument d;
    Paragraph* p = d.AddParagraph({});
    auto add = [&](Ref<Node> node) { p->AppendChildForLoad(node.Get()); };
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
    add(MakeRef<Fields::FieldStart>(d.doc.Get(), FieldType::FieldDate));
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"DATE")));
    add(MakeRef<Fields::FieldEnd>(d.doc.Get(), FieldType::FieldDate, false));
    add(MakeRef<Fields::FieldStart>(d.doc.Get(), FieldType::FieldIndexEntry));
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"XE a")));
    add(MakeRef<Fields::FieldEnd>(d.doc.Get(), FieldType::FieldIndexEntry, false));
    add(MakeRef<Fields::FieldStart>(d.doc.Get(), FieldType::FieldPage));
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"PAGE")));
    add(MakeRef<Fields::FieldSeparator>(d.doc.Get(), FieldType::FieldPage));
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"7")));
    add(MakeRef<Fields::FieldEnd>(d.doc.Get(), FieldType::FieldPage, true));
    add(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"y")));
    d.AddParagraph({u"last"});
    EXPECT_EQ(CollectParagraph(p, true), u"x7y\r");
    EXPECT_EQ(CollectParagraph(p, false),
              u"x\x13"
              u"DATE\x15\x13PAGE\x14"
              u"7\x15y\r");
    // Starting inside a code, the partial code is dropped at the separator.
    EXPECT_EQ(NodeTextCollector::GetText(NodeRange(DocumentPosition(p->GetChild(NodeType::Run, 3, false), 1),
                                                   DocumentPosition::CreatePositionAfter(p->LastChild())),
                                         true),
              u"7y");
}

TEST(NodeTextCollectorTest, DeletedRunsCanBeLeftOutButParagraphMarksStay) {
    RangeDocument d;
    auto* a = d.AddParagraph({u"keep", u"gone"});
    auto* b = d.AddParagraph({u"more"});
    d.AddParagraph({u"last"});
    static_cast<Tarnel::Run*>(a->LastChild())
        ->SetDeleteRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kDelete, String(u""),
                                                             DateTime(2020, 1, 1)));
    NodeTextCollectorOptions options;
    EXPECT_EQ(NodeTextCollector::GetText(a, true, b, true, options), u"keepgone\rmore\r");
    options.SetAllowDeletedText(false);
    EXPECT_EQ(NodeTextCollector::GetText(a, true, b, true, options), u"keep\rmore\r");
}

TEST(NodeTextCollectorTest, RangeEndingAtAMarkerAfterACellsLastParagraphHasNoCellMark) {
    RangeDocument d;
    auto* table = d.AddTable(1, 1);
    auto* cell = static_cast<CompositeNode*>(static_cast<CompositeNode*>(table->FirstChild())->FirstChild());
    auto* p = static_cast<Paragraph*>(cell->FirstChild());
    auto end = MakeRef<BookmarkEnd>(d.doc.Get(), String(u"b"));
    cell->AppendChildForLoad(end);
    EXPECT_EQ(NodeTextCollector::GetText(p, true, end.Get(), true, false), u"r0c0");
    EXPECT_EQ(NodeTextCollector::GetText(p, true, p, true, false), u"r0c0\a");
}

}  // namespace
}  // namespace Quiren::Tarnel
