#include "model/nodes/OfficeMath.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/shapes/Shape.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/OfficeMathUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Math {
namespace {

using Testing::SmallDocument;

Ref<OfficeMath> MathNode(DocumentBase* doc, Ref<MathObject> object) {
    return MakeRef<OfficeMath>(doc, std::move(object));
}

Ref<OfficeMath> Part(DocumentBase* doc, MathObjectType type) {
    return MathNode(doc, MakeRef<MathObjectArgumentBase>(type));
}

template <typename F>
void ExpectArgumentMessage(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), String(std::u16string_view(message)));
    }
}

TEST(MathObjectTest, DefaultsAndStoreOrRemove) {
    MathObjectDelimiter delimiter;
    EXPECT_EQ(delimiter.BeginningCharacter(), u'(');
    EXPECT_EQ(delimiter.EndingCharacter(), u')');
    EXPECT_EQ(delimiter.SeparatorCharacter(), u'\u2502');
    EXPECT_TRUE(delimiter.GrowToMatchOperand());
    delimiter.SetGrowToMatchOperand(false);
    EXPECT_FALSE(delimiter.GrowToMatchOperand());
    EXPECT_FALSE(delimiter.GetDirectAttr(MathObject::kGrowToMatchOperand).AsBool());
    delimiter.SetGrowToMatchOperand(true);
    EXPECT_FALSE(delimiter.ContainsKey(MathObject::kGrowToMatchOperand));
    delimiter.SetBeginningCharacter(u'[');
    EXPECT_EQ(delimiter.BeginningCharacter(), u'[');
    delimiter.SetBeginningCharacter(u'(');
    EXPECT_EQ(delimiter.Count(), 0);

    MathObjectNAry nary;
    EXPECT_EQ(nary.Character(), u'\u222B');
    EXPECT_EQ(nary.LimitLocation(), MathLimitLocation::Undefined);
    EXPECT_FALSE(nary.GrowToMatchOperand());
    nary.SetGrowToMatchOperand(true);
    EXPECT_TRUE(nary.GrowToMatchOperand());

    MathObjectBox box;
    box.SetIsUnbreakable(false);
    EXPECT_FALSE(box.FetchAttr(MathObject::kIsUnbreakable).AsBool());
    box.SetIsUnbreakable(true);
    EXPECT_TRUE(box.FetchAttr(MathObject::kIsUnbreakable).AsBool());
    EXPECT_FALSE(box.ContainsKey(MathObject::kIsUnbreakable));
    box.SetIsOperatorEmulation(true);
    box.SetIsAlignmentPoint(true);
    box.SetIsOperatorEmulation(false);
    EXPECT_FALSE(box.ContainsKey(MathObject::kIsAlignmentPoint));
    auto lineBreak = MakeRef<MathLineBreak>();
    lineBreak->SetAlignment(300);
    EXPECT_EQ(lineBreak->Alignment(), 255);
    box.SetLineBreak(lineBreak);
    EXPECT_EQ(box.GetDirectAttr(MathObject::kLineBreak).As<MathLineBreak>(), lineBreak.Get());
    box.SetLineBreak(nullptr);
    EXPECT_FALSE(box.ContainsKey(MathObject::kLineBreak));
    EXPECT_FALSE(MathObject::Defaults().ContainsKey(MathObject::kLineBreak));

    MathObjectMatrix matrix;
    matrix.SetMinimumColumnWidth(40000);
    EXPECT_EQ(matrix.MinimumColumnWidth(), 31680);
    MathObjectArgumentBase argument(MathObjectType::Argument);
    argument.SetArgumentSize(5);
    EXPECT_EQ(argument.ArgumentSize(), 2);
    argument.SetArgumentSize(-7);
    EXPECT_EQ(argument.ArgumentSize(), -2);
    argument.SetArgumentSize(0);
    EXPECT_EQ(argument.ArgumentSize(), -2);
    try {
        MathObjectArgumentBase wrong(MathObjectType::Array);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Please report exception");
    }
}

TEST(MathObjectTest, AccentCharactersAreMadeCombining) {
    struct Case {
        char16_t in, out;
    };
    const Case cases[] = {{u'\u0041', u'\u0300'}, {u'\u0301', u'\u0301'}, {u'\u1000', u'\u036F'},
                          {u'\u2000', u'\u20D0'}, {u'\u20E0', u'\u20E0'}, {u'\u2192', u'\u2192'},
                          {u'\u2310', u'\u2310'}, {u'\u2500', u'\u20EF'}};
    MathObjectAccent accent;
    EXPECT_EQ(accent.Character(), u'\u0302');
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        accent.SetCharacter(c.in);
        EXPECT_EQ(accent.Character(), c.out);
        EXPECT_TRUE(MathObjectAccent::IsValidAccent(c.out));
    }
    EXPECT_FALSE(MathObjectAccent::IsValidAccent(u'A'));
}

TEST(MathObjectTest, MatrixColumnsAreCopiedWithTheMatrix) {
    MathMatrixColumnPrCollection columns;
    MathMatrixColumnPr left;
    left.SetHorizontalAlignment(Drawing::HorizontalAlignment::Left);
    columns.Add(left, 5);
    EXPECT_NE(columns.Item(0), columns.Item(1));
    columns.ValidateCollection(3);
    EXPECT_EQ(columns.Count(), 3);
    columns.ValidateCollection(5);
    EXPECT_EQ(columns.Item(4)->HorizontalAlignment(), Drawing::HorizontalAlignment::Center);
    left.SetHorizontalAlignment(Drawing::HorizontalAlignment::Inside);
    EXPECT_EQ(left.HorizontalAlignment(), Drawing::HorizontalAlignment::Center);

    auto matrix = MakeRef<MathObjectMatrix>();
    matrix->ColumnPrCollection()->Add(MathMatrixColumnPr(), 2);
    matrix->SetColumnGap(12);
    matrix->SetIsEqArray(true);
    Ref<MathObjectMatrix> copy = AttrCollection::Clone(*matrix);
    EXPECT_EQ(copy->ColumnGap(), 12);
    EXPECT_TRUE(copy->IsEqArray());
    ASSERT_EQ(copy->ColumnPrCollection()->Count(), 2);
    EXPECT_NE(copy->ColumnPrCollection(), matrix->ColumnPrCollection());
    EXPECT_NE(copy->ColumnPrCollection()->Item(0), matrix->ColumnPrCollection()->Item(0));
}

TEST(OfficeMathTest, NestingRules) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto fraction = MathNode(doc, MakeRef<MathObjectFraction>());
    auto line = MakeRef<OfficeMath>(doc);
    auto run = MakeRef<Tarnel::Run>(doc);
    auto shape = MakeRef<Drawing::Shape>(doc);
    auto radical = MathNode(doc, MakeRef<MathObjectRadical>());
    auto matrix = MathNode(doc, MakeRef<MathObjectMatrix>());
    auto para = MathNode(doc, MakeRef<MathObjectOMathPara>());
    auto argument = Part(doc, MathObjectType::Argument);
    struct Case {
        const char* label;
        OfficeMath* parent;
        Ref<Node> child;
        bool accepted;
    };
    const Case cases[] = {
        {"fraction, argument", fraction.Get(), Part(doc, MathObjectType::Argument), false},
        {"fraction, numerator", fraction.Get(), Part(doc, MathObjectType::Numerator), true},
        {"fraction, run", fraction.Get(), run, false},
        {"line, line", line.Get(), MakeRef<OfficeMath>(doc), false},
        {"line, matrix row", line.Get(), MathNode(doc, MakeRef<MathObjectMatrixRow>()), false},
        {"line, run", line.Get(), run, true},
        {"line, shape", line.Get(), shape, true},
        {"line, fraction", line.Get(), fraction, true},
        {"line, argument", line.Get(), Part(doc, MathObjectType::Argument), false},
        {"argument, fraction", argument.Get(), fraction, true},
        {"radical, degree", radical.Get(), Part(doc, MathObjectType::Degree), true},
        {"radical, argument", radical.Get(), Part(doc, MathObjectType::Argument), true},
        {"matrix, row", matrix.Get(), MathNode(doc, MakeRef<MathObjectMatrixRow>()), true},
        {"display, line", para.Get(), MakeRef<OfficeMath>(doc), true},
        {"display, argument", para.Get(), Part(doc, MathObjectType::Argument), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.parent->CanInsert(c.child.Get()), c.accepted);
    }
    ExpectArgumentMessage([&] { fraction->AppendChild(Part(doc, MathObjectType::Argument)); },
                          u"Cannot insert a node of this type at this location.");
    EXPECT_EQ(MathNode(doc, nullptr)->MathObjectType(), MathObjectType::None);
    EXPECT_FALSE(MathNode(doc, nullptr)->CanInsert(run.Get()));
}

TEST(OfficeMathTest, NodePropertiesAndClone) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    try {
        OfficeMath(doc, MakeRef<MathObjectOMath>(), nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"runPr");
    }
    d.AddRun(u"a");
    d.AddRun(u"b");
    auto* equation = d.paragraph->AppendChild(MakeRef<OfficeMath>(doc));
    auto* nested = equation->AppendChild(MathNode(doc, MakeRef<MathObjectFraction>()));
    EXPECT_TRUE(equation->IsTopLevel());
    EXPECT_FALSE(nested->IsTopLevel());
    EXPECT_FALSE(MakeRef<OfficeMath>(doc)->IsTopLevel());
    EXPECT_EQ(nested->GetTopLevelOfficeMath(), equation);
    EXPECT_EQ(nested->ParentParagraph(), d.paragraph);
    EXPECT_EQ(equation->GetId(), u"OfficeMath 2.0.0.0");
    EXPECT_EQ(equation->DisplayType(), OfficeMathDisplayType::Inline);
    EXPECT_EQ(equation->Justification(), OfficeMathJustification::Inline);
    equation->SetJustification(OfficeMathJustification::Inline);
    ExpectArgumentMessage(
        [&] { equation->SetJustification(OfficeMathJustification::Left); },
        u"Justification cannot be set to the Office Math displayed inline with text. Please, use "
        u"OfficeMath.DisplayType property to change OfficeMathDisplayType.");
    ExpectArgumentMessage(
        [&] { nested->SetDisplayType(OfficeMathDisplayType::Display); },
        u"DisplayType cannot be changed for the nested Office Math. Please, check the parent node "
        u"type to make sure it is top level Office Math.");
    equation->SetDisplayType(OfficeMathDisplayType::Display);
    EXPECT_EQ(equation->MathObjectType(), MathObjectType::OMathPara);
    EXPECT_EQ(equation->Justification(), OfficeMathJustification::CenterGroup);
    equation->SetJustification(OfficeMathJustification::Left);
    EXPECT_EQ(equation->Justification(), OfficeMathJustification::Left);
    ExpectArgumentMessage(
        [&] { equation->SetJustification(OfficeMathJustification::Inline); },
        u"Inline justification cannot be set to the Office Math displayed on its own line. Please, "
        u"use OfficeMath.DisplayType property to change OfficeMathDisplayType.");
    EXPECT_THROW(equation->SetRunPr(nullptr), ArgumentNullException);
    EXPECT_THROW(equation->GetMathRenderer(), NotSupportedException);

    equation->SetRunAttr(RunPr::kSize, AttrValue::FromInt32(30));
    Ref<Node> copy = equation->Clone(true);
    auto* copied = static_cast<OfficeMath*>(copy.Get());
    EXPECT_NE(copied->RunPr(), equation->RunPr());
    EXPECT_EQ(copied->GetDirectRunAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_NE(copied->MathObject(), equation->MathObject());
    EXPECT_EQ(copied->Justification(), OfficeMathJustification::Left);
}

TEST(OfficeMathTest, RevisionsOfAllRevisableParts) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto equation = MakeRef<OfficeMath>(doc);
    EXPECT_FALSE(equation->HasInsertRevision());  // a line alone is not revisable
    auto* fraction = equation->AppendChildForLoad(MathNode(doc, MakeRef<MathObjectFraction>()));
    auto* numerator = fraction->AppendChildForLoad(Part(doc, MathObjectType::Numerator));
    auto* bar = numerator->AppendChildForLoad(MathNode(doc, MakeRef<MathObjectBar>()));
    fraction->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    EXPECT_FALSE(equation->HasInsertRevision());
    bar->SetInsertRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert));
    EXPECT_TRUE(equation->HasInsertRevision());
    EXPECT_FALSE(equation->HasDeleteRevision());
    bar->SetMoveToRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo));
    bar->RemoveMoveRevisions();
    EXPECT_EQ(bar->MoveToRevision(), nullptr);
}

// paragraph: [before] equation(line: [inner...]) [after]
struct EquationParagraph : SmallDocument {
    OfficeMath* equation = nullptr;
    OfficeMath* line = nullptr;
    EquationParagraph() {
        DocumentBase* d = doc.Get();
        equation = paragraph->AppendChildForLoad(MathNode(d, MakeRef<MathObjectOMathPara>()));
        line = equation->AppendChildForLoad(MakeRef<OfficeMath>(d));
    }
    Tarnel::Run* AddInner(const char16_t* text) {
        return line->AppendChildForLoad(MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text))));
    }
    Tarnel::Run* AddBefore(const char16_t* text) {
        auto run = MakeRef<Tarnel::Run>(doc.Get(), String(std::u16string_view(text)));
        paragraph->InsertBefore(run, equation);
        return run.Get();
    }
};

TEST(OfficeMathUtilTest, ToInlineDropsLineBreaksAndAddsSpaces) {
    EquationParagraph d;
    auto* inner = d.AddInner(u"x\v");
    inner->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(40));
    auto* previous = d.AddBefore(u"abc\v");
    d.equation->SetDisplayType(OfficeMathDisplayType::Inline);
    EXPECT_EQ(d.equation->MathObjectType(), MathObjectType::OMath);
    EXPECT_EQ(d.equation->FirstChild(), inner);
    EXPECT_EQ(inner->Text(), u"x");
    auto* space = static_cast<Tarnel::Run*>(d.equation->NextSibling());
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->Text(), u" ");
    EXPECT_EQ(space->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 40);
    EXPECT_EQ(previous->Text(), u"abc ");
    // Already inline: nothing changes.
    d.equation->SetDisplayType(OfficeMathDisplayType::Inline);
    EXPECT_EQ(d.paragraph->Count(), 3);

    EquationParagraph e;
    e.AddInner(u"y");
    auto* first = e.AddBefore(u"a ");
    auto* onlyBreak = e.AddBefore(u"\v");
    e.paragraph->AppendChildForLoad(MakeRef<Tarnel::Run>(e.doc.Get(), String(u" z")));
    OfficeMathUtil::ChangeToInline(e.equation);
    EXPECT_EQ(onlyBreak->Text(), u"");
    EXPECT_EQ(first->Text(), u"a ");
    EXPECT_EQ(e.paragraph->Count(), 4);  // no space run: the next run starts with one

    // A display equation whose first child is not a line stays as it is.
    EquationParagraph f;
    f.line->Remove();
    f.equation->AppendChildForLoad(MakeRef<Tarnel::Run>(f.doc.Get()));
    OfficeMathUtil::ChangeToInline(f.equation);
    EXPECT_EQ(f.equation->MathObjectType(), MathObjectType::OMathPara);
}

TEST(OfficeMathUtilTest, ToDisplayMovesContentIntoALineAndBreaksTheNeighbours) {
    SmallDocument d;
    DocumentBase* doc = d.doc.Get();
    auto* before = d.AddRun(u"a ");
    auto* equation = d.paragraph->AppendChild(MakeRef<OfficeMath>(doc));
    auto* x = equation->AppendChild(MakeRef<Tarnel::Run>(doc, String(u"x")));
    auto* after = d.AddRun(u" b");
    after->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(28));
    equation->SetDisplayType(OfficeMathDisplayType::Display);
    ASSERT_EQ(equation->Count(), 1);
    auto* line = static_cast<OfficeMath*>(equation->FirstChild());
    EXPECT_EQ(line->MathObjectType(), MathObjectType::OMath);
    EXPECT_EQ(line->FirstChild(), x);
    auto* lineBreak = static_cast<Tarnel::Run*>(line->LastChild());
    EXPECT_EQ(lineBreak->Text(), u"\v");
    EXPECT_EQ(lineBreak->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 28);
    EXPECT_EQ(after->Text(), u"b");
    EXPECT_EQ(before->Text(), u"a");
    EXPECT_EQ(static_cast<Tarnel::Run*>(equation->PreviousSibling())->Text(), u"\v");
    EXPECT_EQ(equation->PreviousSibling()->PreviousSibling(), before);
}

TEST(OfficeMathUtilTest, InlineDetection) {
    struct Case {
        const char* label;
        const char16_t* before;
        const char16_t* after;
        bool isInline;
    };
    const Case cases[] = {
        {"alone", nullptr, nullptr, false},
        {"text after", nullptr, u"b", true},
        {"breaks on both sides", u"a\v", u"\vb", false},
        {"text before, break after", u"a", u"\vb", true},
        {"empty runs", u"", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SmallDocument d;
        if (c.before)
            d.AddRun(String(std::u16string_view(c.before)));
        auto* equation = d.paragraph->AppendChildForLoad(MakeRef<OfficeMath>(d.doc.Get()));
        auto* inner = equation->AppendChildForLoad(MathNode(d.doc.Get(), MakeRef<MathObjectBar>()));
        if (c.after)
            d.AddRun(String(std::u16string_view(c.after)));
        EXPECT_EQ(inner->IsInline(), c.isInline);
    }
    SmallDocument d;
    auto detached = MakeRef<OfficeMath>(d.doc.Get());
    EXPECT_FALSE(detached->IsInline());
    EXPECT_TRUE(OfficeMathUtil::RetrieveEquationXML(detached.Get()).IsNull());
}

}  // namespace
}  // namespace Quiren::Tarnel::Math
