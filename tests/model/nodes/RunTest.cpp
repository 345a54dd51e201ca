#include "model/nodes/Run.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "model/formatting/MathStyle.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(RunTest, NullTextsAreRefusedByName) {
    SmallDocument d;
    try {
        Tarnel::Run run(d.doc.Get(), String());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"text");
    }
    auto run = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"a"));
    try {
        run->SetText(String());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"value");
    }
    try {
        run->SetRunPr(nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"value");
    }
    EXPECT_THROW(Tarnel::Run(d.doc.Get(), u"x", nullptr), ArgumentNullException);
}

TEST(RunTest, TrackedTextChangesLeaveTheOldTextDeletedBehind) {
    SmallDocument d;
    d.doc->StartTrackRevisions(String(u"Ann"), DateTime(2020, 1, 2));
    auto* run = d.AddRun(u"ab");
    run->RunPr()->SetSize(30);
    run->SetText(u"cd");
    ASSERT_EQ(d.paragraph->Count(), 2);
    EXPECT_EQ(run->Text(), u"cd");
    auto* insert = dynamic_cast<Revisions::EditRevision*>(run->InsertRevision());
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->Author(), u"Ann");
    auto* deleted = static_cast<Tarnel::Run*>(run->NextSibling());
    EXPECT_EQ(deleted->Text(), u"ab");
    EXPECT_TRUE(deleted->IsDeleteRevision());
    EXPECT_FALSE(deleted->IsInsertRevision());
    EXPECT_EQ(deleted->RunPr()->Size(), 30);
    EXPECT_NE(deleted->RunPr(), run->RunPr());

    auto* same = d.AddRun(u"s");
    same->SetText(u"s");
    EXPECT_FALSE(same->IsInsertRevision());
    auto* empty = d.AddRun(u"");
    empty->SetText(u"x");
    EXPECT_TRUE(empty->IsInsertRevision());
    EXPECT_EQ(empty->NextSibling(), nullptr);
    EXPECT_EQ(d.paragraph->Count(), 4);

    // A split under tracking goes through the text setter, so it records revisions too: the
    // split run is marked inserted and its whole old text stays behind it, deleted.
    SmallDocument split;
    split.doc->StartTrackRevisions(String(u""));
    auto* whole = split.AddRun(u"abcd");
    whole->SplitBefore(2);
    ASSERT_EQ(split.paragraph->Count(), 3);
    EXPECT_EQ(split.paragraph->GetChildrenText(), u"abcdabcd");
    EXPECT_TRUE(whole->IsInsertRevision());
    EXPECT_EQ(static_cast<Tarnel::Run*>(whole->NextSibling())->Text(), u"abcd");
    EXPECT_TRUE(static_cast<Tarnel::Run*>(whole->NextSibling())->IsDeleteRevision());

    // The saved setting alone records nothing.
    SmallDocument saved;
    saved.doc->SetTrackRevisions(true);
    auto* plain = saved.AddRun(u"a");
    plain->SetText(u"b");
    EXPECT_FALSE(plain->IsInsertRevision());
    EXPECT_EQ(saved.paragraph->Count(), 1);
}

TEST(RunTest, SplitsAndCuts) {
    SmallDocument d;
    auto* run = d.AddRun(u"abcd");
    EXPECT_EQ(run->SplitBefore(0), nullptr);
    EXPECT_EQ(run->SplitBefore(4), nullptr);
    EXPECT_EQ(run->SplitAfter(-1), nullptr);
    EXPECT_EQ(d.paragraph->Count(), 1);
    Tarnel::Run* head = run->SplitBefore(2);
    EXPECT_EQ(head->Text(), u"ab");
    EXPECT_EQ(head->NextSibling(), run);
    EXPECT_EQ(run->Text(), u"cd");
    Tarnel::Run* tail = run->SplitAfter(1);
    EXPECT_EQ(tail->Text(), u"d");
    EXPECT_EQ(run->NextSibling(), tail);
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"abcd");
    EXPECT_THROW(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"xy"))->SplitBefore(1), InvalidOperationException);

    Ref<Tarnel::Run> cut = head->CutText(1, 1, true);
    EXPECT_EQ(cut->Text(), u"b");
    EXPECT_EQ(cut->ParentNode(), nullptr);
    EXPECT_EQ(head->Text(), u"ab");
    EXPECT_EQ(head->CutText(0, 0, false)->Text(), u"");
    EXPECT_THROW(head->CutText(1, 5, false), ArgumentOutOfRangeException);
}

TEST(RunTest, ItalicInsideAnEquationBecomesTheMathStyle) {
    SmallDocument d;
    auto* outside = d.AddRun(u"a");
    outside->SetRunAttr(RunPr::kItalic, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    EXPECT_TRUE(outside->RunPr()->ContainsKey(RunPr::kItalic));
    auto* equation = d.paragraph->AppendChildForLoad(MakeRef<Math::OfficeMath>(d.doc.Get()));
    auto* inside = equation->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
    inside->SetRunAttr(RunPr::kItalic, AttrValue::FromBool(true));
    EXPECT_FALSE(inside->RunPr()->ContainsKey(RunPr::kItalic));
    EXPECT_EQ(inside->RunPr()->GetDirectAttr(RunPr::kMathStyle).AsEnum<MathStyle>(), MathStyle::Italic);
    inside->SetRunAttr(RunPr::kItalic, AttrValue::FromBool(false));
    EXPECT_EQ(inside->RunPr()->GetDirectAttr(RunPr::kMathStyle).AsEnum<MathStyle>(), MathStyle::Plain);
    EXPECT_EQ(inside->ParentParagraph(), d.paragraph);
}

TEST(RunTest, SymbolsAndCopies) {
    SmallDocument d;
    EXPECT_TRUE(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"\uF020\uF021"))->IsSymbolic());
    EXPECT_FALSE(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"\uF020a"))->IsSymbolic());
    EXPECT_FALSE(MakeRef<Tarnel::Run>(d.doc.Get())->IsSymbolic());
    EXPECT_TRUE(Tarnel::Run::IsSymbolicCharacter(u"\uE000a"));
    EXPECT_FALSE(Tarnel::Run::IsSymbolicCharacter(u""));
    auto run = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"a"));
    run->RunPr()->SetSize(24);
    Ref<Node> copy = run->Clone(false);
    auto* copied = static_cast<Tarnel::Run*>(copy.Get());
    EXPECT_NE(copied->RunPr(), run->RunPr());
    EXPECT_EQ(copied->RunPr()->Size(), 24);
    EXPECT_FALSE(run->IsHiddenOrDeleted());
    run->RunPr()->SetAttr(RunPr::kHidden, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    EXPECT_TRUE(run->IsHiddenOrDeleted());
    class SkipsDeleted : public DocumentVisitor {
    public:
        bool VisitsDeletedNodes() const override { return false; }
    } skipsDeleted;
    EXPECT_TRUE(run->IsVisitorAcceptable(skipsDeleted));
    run->SetDeleteRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    EXPECT_FALSE(run->IsVisitorAcceptable(skipsDeleted));
    run->SetMoveToRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo));
    EXPECT_TRUE(run->IsMoveToRevision());
    run->RemoveMoveRevisions();
    EXPECT_FALSE(run->IsMoveToRevision());
}

TEST(RunTest, AbsolutePositionTabDefaults) {
    SmallDocument d;
    auto runPr = RunPr::Create();
    auto tab = MakeRef<AbsolutePositionTab>(d.doc.Get(), runPr);
    EXPECT_EQ(tab->Alignment(), AbsolutePositionTabAlignment::Left);
    EXPECT_EQ(tab->LeaderChar(), AbsolutePositionTabLeaderChar::None);
    EXPECT_EQ(tab->PositioningBase(), AbsolutePositionTabPositioningBase::Margin);
    EXPECT_EQ(tab->GetText(), u"\t");
    EXPECT_EQ(tab->RunPr(), runPr.Get());
    EXPECT_EQ(tab->NodeType(), NodeType::SpecialChar);
    EXPECT_THROW(AbsolutePositionTab(d.doc.Get(), nullptr), ArgumentNullException);
}

TEST(RunTest, FieldCharactersAreInlineNodesWithTheirOwnFormatting) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    Ref<Inline> chars[] = {MakeRef<Fields::FieldStart>(doc), MakeRef<Fields::FieldSeparator>(doc),
                           MakeRef<Fields::FieldEnd>(doc), MakeRef<Fields::FormField>(doc)};
    for (Ref<Inline>& c : chars)
        d.paragraph->AppendChild(c);
    EXPECT_EQ(d.paragraph->GetChildrenText(), u"\u0013\u0014\u0015\u0001");
    chars[0]->RunPr()->SetSize(30);
    EXPECT_EQ(chars[1]->RunPr()->Size(), 20);
    Ref<Node> copy = chars[0]->Clone(false);
    EXPECT_EQ(static_cast<Inline*>(copy.Get())->RunPr()->Size(), 30);
}

}  // namespace
}  // namespace Quiren::Tarnel
