#include "formats/wordml/DocxMathWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/core/Exceptions.h"
#include "formats/wordml/IMathWriterContext.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/MathObjects.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Quiren::Tarnel::Math;
using Saving::OoxmlCompliance;

// A math writer context over the memory context of the markup writer tests; run properties are
// written as an empty "w:rPr" whose "n" counts them.
class MathMemoryContext final : public IMathWriterContext {
public:
    explicit MathMemoryContext(bool isDocx = true,
                               OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional)
        : inner(isDocx, compliance) {}
    NrxXmlBuilder& Builder() override { return inner.Builder(); }
    bool IsDocx() const override { return inner.IsDocx(); }
    OoxmlCompliance Compliance() const override { return inner.Compliance(); }
    int32_t GetNextAnnotationId() override { return inner.GetNextAnnotationId(); }
    void WriteRunPr(const RunPr& runPr) override {
        Builder().StartElement(u"w:rPr");
        Builder().WriteAttribute(String(u"n"), runPr.Count());
        Builder().EndElement();
    }
    Testing::NrxMemoryWriterContext inner;
};

Ref<RunPr> BoldRunPr() {
    auto runPr = RunPr::Create();
    runPr->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    return runPr;
}

Ref<MathObjectMatrix> MatrixOf(
    std::initializer_list<std::pair<Drawing::HorizontalAlignment, int32_t>> columns) {
    auto matrix = MakeRef<MathObjectMatrix>();
    for (const auto& [alignment, count] : columns) {
        MathMatrixColumnPr column;
        column.SetHorizontalAlignment(alignment);
        matrix->ColumnPrCollection()->Add(column, count);
    }
    return matrix;
}

std::string McEntry(int32_t count, const std::string& alignment) {
    return "<m:mc><m:mcPr><m:count m:val=\"" + std::to_string(count) + "\" /><m:mcJc m:val=\"" + alignment +
           "\" /></m:mcPr></m:mc>";
}

// One object opened and closed: what each construct, argument and property looks like.
TEST(DocxMathWriterTest, ObjectsAndTheirProperties) {
    using Left = Drawing::HorizontalAlignment;
    struct Case {
        const char* name;
        std::function<Ref<MathObject>()> make;
        std::string expected;
        Ref<RunPr> runPr = RunPr::Create();
    };
    const Case cases[] = {
        {"bare fraction", [] { return MakeRef<MathObjectFraction>(); }, "<m:f />"},
        {"fraction with control properties", [] { return MakeRef<MathObjectFraction>(); },
         "<m:f><m:fPr><m:ctrlPr><w:rPr n=\"1\" /></m:ctrlPr></m:fPr></m:f>", BoldRunPr()},
        {"three left columns",
         [] {
             return MatrixOf({{Left::Left, 3}});
         },
         "<m:m><m:mPr><m:mcs>" + McEntry(3, "left") + "</m:mcs></m:mPr></m:m>"},
        {"left, left, right",
         [] {
             return MatrixOf({{Left::Left, 2}, {Left::Right, 1}});
         },
         "<m:m><m:mPr><m:mcs>" + McEntry(2, "left") + McEntry(1, "right") + "</m:mcs></m:mPr></m:m>"},
        {"seventy right columns",
         [] {
             return MatrixOf({{Left::Right, 70}});
         },
         "<m:m><m:mPr><m:mcs>" + McEntry(65, "right") + McEntry(5, "right") + "</m:mcs></m:mPr></m:m>"},
        {"matrix properties before the columns",
         [] {
             auto matrix = MatrixOf({{Left::Center, 1}});
             matrix->SetColumnGap(12);
             matrix->SetBaseJustification(MathBaseJustification::Top);
             matrix->SetIsHidePlaceholders(true);
             return matrix;
         },
         "<m:m><m:mPr><m:baseJc m:val=\"top\" /><m:plcHide /><m:cGp m:val=\"12\" /><m:mcs>" +
             McEntry(1, "center") + "</m:mcs><m:ctrlPr><w:rPr n=\"1\" /></m:ctrlPr></m:mPr></m:m>",
         BoldRunPr()},
        {"inline display justification",
         [] {
             auto para = MakeRef<MathObjectOMathPara>();
             para->SetJustification(OfficeMathJustification::Inline);
             return para;
         },
         "<m:oMathPara><m:oMathParaPr /></m:oMathPara>"},
        {"left display justification",
         [] {
             auto para = MakeRef<MathObjectOMathPara>();
             para->SetJustification(OfficeMathJustification::Left);
             return para;
         },
         "<m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\" /></m:oMathParaPr></m:oMathPara>"},
        {"zero beginning character",
         [] {
             auto delimiter = MakeRef<MathObjectDelimiter>();
             delimiter->SetBeginningCharacter(u'\0');
             delimiter->SetGrowToMatchOperand(false);
             delimiter->SetDelimiterShape(MathDelimiterShape::Match);
             return delimiter;
         },
         "<m:d><m:dPr><m:begChr m:val=\"\" /><m:grow m:val=\"0\" /><m:shp m:val=\"match\" /></m:dPr></m:d>"},
        {"bottom vertical justification",
         [] {
             auto group = MakeRef<MathObjectGroupCharacter>();
             group->SetVerticalJustification(MathVerticalJustification::Bottom);
             return group;
         },
         "<m:groupChr><m:groupChrPr><m:vertJc /></m:groupChrPr></m:groupChr>"},
        {"top vertical justification",
         [] {
             auto group = MakeRef<MathObjectGroupCharacter>();
             group->SetAttr(MathObject::kVerticalJustification,
                            AttrValue::FromEnum(MathVerticalJustification::Top));
             group->SetCharacter(u'\u23DE');
             group->SetPosition(MathPosition::Top);
             return group;
         },
         "<m:groupChr><m:groupChrPr><m:chr m:val=\"\u23DE\" /><m:pos m:val=\"top\" /><m:vertJc m:val=\"top\" "
         "/>"
         "</m:groupChrPr></m:groupChr>"},
        {"sized argument with control properties",
         [] {
             auto argument = MakeRef<MathObjectArgumentBase>(MathObjectType::Argument);
             argument->SetArgumentSize(-1);
             return argument;
         },
         "<m:e><m:ctrlPr><w:rPr n=\"1\" /></m:ctrlPr><m:argPr><m:argSz m:val=\"-1\" /></m:argPr></m:e>",
         BoldRunPr()},
        {"plain numerator", [] { return MakeRef<MathObjectArgumentBase>(MathObjectType::Numerator); },
         "<m:num />"},
        {"line break at the default alignment",
         [] {
             auto box = MakeRef<MathObjectBox>();
             box->SetLineBreak(MakeRef<MathLineBreak>());
             return box;
         },
         "<m:box><m:boxPr><m:brk /></m:boxPr></m:box>"},
        {"line break aligned to the second operator",
         [] {
             auto box = MakeRef<MathObjectBox>();
             auto lineBreak = MakeRef<MathLineBreak>();
             lineBreak->SetAlignment(2);
             box->SetLineBreak(lineBreak);
             box->SetIsUnbreakable(false);
             return box;
         },
         "<m:box><m:boxPr><m:brk m:alnAt=\"2\" /><m:noBreak m:val=\"0\" /></m:boxPr></m:box>"},
        {"border box flags in key order",
         [] {
             auto box = MakeRef<MathObjectBorderBox>();
             box->SetStrikeH(true);
             box->SetHideTopEdge(true);
             return box;
         },
         "<m:borderBox><m:borderBoxPr><m:hideTop /><m:strikeH /></m:borderBoxPr></m:borderBox>"},
        {"n-ary operator",
         [] {
             auto nary = MakeRef<MathObjectNAry>();
             nary->SetCharacter(u'\u2211');
             nary->SetLimitLocation(MathLimitLocation::SubscriptSuperscript);
             nary->SetIsHideSuperscript(true);
             return nary;
         },
         "<m:nary><m:naryPr><m:chr m:val=\"\u2211\" /><m:limLoc m:val=\"subSup\" /><m:supHide "
         "/></m:naryPr></m:nary>"},
        {"undefined limit location is left out",
         [] {
             auto nary = MakeRef<MathObjectNAry>();
             nary->SetAttr(MathObject::kLimitLocation, AttrValue::FromEnum(MathLimitLocation::Undefined));
             return nary;
         },
         "<m:nary><m:naryPr /></m:nary>"},
        {"equation array spacing",
         [] {
             auto array = MakeRef<MathObjectArray>();
             array->SetRowSpacingRule(MathSpacingRule::Exactly);
             array->SetRowSpacing(240);
             return array;
         },
         "<m:eqArr><m:eqArrPr><m:rSp m:val=\"240\" /><m:rSpRule m:val=\"3\" /></m:eqArrPr></m:eqArr>"},
        {"equation line", [] { return MakeRef<MathObjectOMath>(); }, "<m:oMath />"},
    };
    for (const Case& c : cases) {
        MathMemoryContext context;
        DocxMathWriter::WriteStart(*c.make(), *c.runPr, context);
        EXPECT_TRUE(context.Builder().IsInMath()) << c.name;
        DocxMathWriter::WriteEnd(context.Builder());
        EXPECT_FALSE(context.Builder().IsInMath()) << c.name;
        EXPECT_EQ(context.inner.Inside(), c.expected) << c.name;
    }
}

// Only a first-edition DOCX spells a bottom base justification "bot"; later editions and the 2003
// markup spell it "bottom". Off flags take the builder's false value.
TEST(DocxMathWriterTest, SpellingsFollowTheFormatAndCompliance) {
    struct Case {
        bool isDocx;
        OoxmlCompliance compliance;
        const char* bottom;
        const char* off;
    };
    for (const Case& c : {Case{true, OoxmlCompliance::Ecma376_2006, "bot", "0"},
                          Case{true, OoxmlCompliance::Iso29500_2008_Transitional, "bottom", "0"},
                          Case{true, OoxmlCompliance::Iso29500_2008_Strict, "bottom", "0"},
                          Case{false, OoxmlCompliance::Ecma376_2006, "bottom", "off"}}) {
        MathMemoryContext context(c.isDocx, c.compliance);
        auto array = MakeRef<MathObjectArray>();
        array->SetBaseJustification(MathBaseJustification::Bottom);
        array->SetAttr(MathObject::kIsMaximumDistribution, AttrValue::FromBool(false));
        DocxMathWriter::WriteStart(*array, *RunPr::Create(), context);
        DocxMathWriter::WriteEnd(context.Builder());
        EXPECT_EQ(context.inner.Inside(), std::string("<m:eqArr><m:eqArrPr><m:baseJc m:val=\"") + c.bottom +
                                              "\" /><m:maxDist m:val=\"" + c.off +
                                              "\" /></m:eqArrPr></m:eqArr>")
            << c.bottom;
    }
}

// A construct inserted and deleted again holds both marks in its control properties, the insertion
// first, each around the whole properties and with an id of its own.
TEST(DocxMathWriterTest, RevisionsOfControlProperties) {
    MathMemoryContext context;
    Ref<RunPr> runPr = BoldRunPr();
    const DateTime date(2024, 1, 2, 3, 4, 5);
    runPr->SetInsertRevision(
        MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert, String(u"Ann"), date));
    runPr->SetDeleteRevision(
        MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kDelete, String(u"Bob"), date));
    DocxMathWriter::WriteStart(*MakeRef<MathObjectRadical>(), *runPr, context);
    DocxMathWriter::WriteEnd(context.Builder());
    EXPECT_EQ(context.inner.Inside(),
              "<m:rad><m:radPr><m:ctrlPr>"
              "<w:ins w:id=\"42\" w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr n=\"3\" /></w:ins>"
              "<w:del w:id=\"43\" w:author=\"Bob\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr n=\"3\" /></w:del>"
              "</m:ctrlPr></m:radPr></m:rad>");
}

// Nested objects close in order: a fraction's arguments follow it as the visitor gives them.
TEST(DocxMathWriterTest, NestedObjectsAndAnObjectOfNoConstruct) {
    MathMemoryContext context;
    Ref<RunPr> runPr = RunPr::Create();
    DocxMathWriter::WriteStart(*MakeRef<MathObjectFraction>(), *runPr, context);
    for (MathObjectType part : {MathObjectType::Numerator, MathObjectType::Denominator}) {
        DocxMathWriter::WriteStart(*MakeRef<MathObjectArgumentBase>(part), *runPr, context);
        DocxMathWriter::WriteEnd(context.Builder());
    }
    EXPECT_TRUE(context.Builder().IsInMath());
    DocxMathWriter::WriteEnd(context.Builder());
    EXPECT_EQ(context.inner.Inside(), "<m:f><m:num /><m:den /></m:f>");

    class NoConstruct final : public MathObjectOf<NoConstruct, MathObjectType::None> {};
    MathMemoryContext failing;
    try {
        DocxMathWriter::WriteStart(NoConstruct(), *runPr, failing);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Please report exception.");
    }
    EXPECT_FALSE(failing.Builder().IsInMath());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
