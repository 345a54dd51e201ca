#include "formats/docx/reader/DocxMathReader.h"

#include <gtest/gtest.h>

#include <string>

#include "model/nodes/MathTreeTestUtil.h"
#include "tests/formats/docx/DocxTestPackage.h"

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/RunPr.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Math::OfficeMath;

constexpr char kMathNamespace[] = " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"";

struct MathLoaded {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
};

// A package whose body holds `body`, loaded.
MathLoaded LoadMathBody(const std::string& body) {
    MathLoaded loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document" +
                            std::string(Testing::kDocxTestNamespaces) + kMathNamespace + "><w:body>" + body +
                            "</w:body></w:document>";
    loaded.document = MakeRef<Document>(Testing::DocxTestPackage(xml).Save().Get(), options.Get());
    return loaded;
}

Paragraph& FirstParagraphOf(Document& document) {
    return *static_cast<Paragraph*>(document.FirstSection()->Body()->FirstChild());
}

using ::Quiren::Testing::MathTree;

// The markup pandoc writes for "a^2" inline and a display fraction one half: the equations land in
// their paragraphs with the text around them, and a line in a display group has the structure an
// inline equation has.
TEST(DocxMathReaderTest, InlineAndDisplayEquationsBecomeMathNodes) {
    const std::string power =
        "<m:sSup><m:e><m:r><m:t>a</m:t></m:r></m:e><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup>";
    MathLoaded loaded = LoadMathBody(
        "<w:p><w:r><w:t>x</w:t></w:r><m:oMath>" + power +
        "<m:r><m:rPr><m:scr m:val=\"double-struck\"/><m:sty m:val=\"p\"/></m:rPr><m:t>R</m:t></m:r>"
        "</m:oMath><w:r><w:t>y</w:t></w:r></w:p>"
        "<w:p><m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/></m:oMathParaPr><m:oMath>" +
        power +
        "</m:oMath><m:oMath><m:f><m:fPr><m:type m:val=\"lin\"/></m:fPr><m:num><m:r><m:t>1</m:t></m:r></m:num>"
        "<m:den><m:r><m:t>2</m:t></m:r></m:den></m:f></m:oMath></m:oMathPara></w:p>");
    Paragraph& inlinePara = FirstParagraphOf(*loaded.document);
    ASSERT_EQ(inlinePara.GetChildNodes(NodeType::Any, false)->Count(), 3);
    Node* inlineMath = inlinePara.FirstChild()->NextSibling();
    EXPECT_EQ(MathTree(inlineMath), "OMath(Superscript(Argument('a'),SuperscriptPart('2')),'R')");
    // The math run properties of a run.
    const RunPr& plain =
        *static_cast<Tarnel::Run*>(static_cast<OfficeMath*>(inlineMath)->LastChild())->RunPr();
    EXPECT_EQ(plain.MathStyle(), MathStyle::Plain);
    EXPECT_EQ(plain.MathScript(), MathScript::DoubleStruck);
    EXPECT_EQ(static_cast<Tarnel::Run*>(inlineMath->NextSibling())->Text(), u"y");

    auto& displayPara = *static_cast<Paragraph*>(inlinePara.NextSibling());
    auto* display = static_cast<OfficeMath*>(displayPara.FirstChild());
    EXPECT_EQ(MathTree(display),
              "OMathPara(OMath(Superscript(Argument('a'),SuperscriptPart('2'))),"
              "OMath(Fraction(Numerator('1'),Denominator('2'))))");
    EXPECT_EQ(static_cast<Math::MathObjectOMathPara*>(display->MathObject())->Justification(),
              Math::OfficeMathJustification::Left);
    auto* fraction = static_cast<OfficeMath*>(static_cast<OfficeMath*>(display->LastChild())->FirstChild());
    EXPECT_EQ(static_cast<Math::MathObjectFraction*>(fraction->MathObject())->FractionType(),
              Math::MathFractionType::Linear);
    EXPECT_EQ(loaded.warnings->Count(), 0);
}

// An equation met inside a run is read there too, between the run's texts.
TEST(DocxMathReaderTest, AnEquationInsideARun) {
    MathLoaded loaded = LoadMathBody(
        "<w:p><w:r><w:t>x</w:t><m:oMath><m:r><m:t>z</m:t></m:r></m:oMath><w:t>y</w:t></w:r></w:p>");
    Paragraph& paragraph = FirstParagraphOf(*loaded.document);
    std::string children;
    for (Node* node = paragraph.FirstChild(); node; node = node->NextSibling())
        children += MathTree(node) + " ";
    EXPECT_EQ(children, "'x' OMath('z') 'y' ");
}

// "ins" and "del" in control properties give the construct that revision, by the mark's author,
// and the formatting inside the mark; other elements there change nothing.
TEST(DocxMathReaderTest, RevisionMarksInControlProperties) {
    struct Case {
        const char* mark;
        int32_t type;
    };
    for (const Case& c :
         {Case{"del", Revisions::EditRevision::kDelete}, Case{"ins", Revisions::EditRevision::kInsert}}) {
        const std::string mark = c.mark;
        MathLoaded loaded = LoadMathBody(
            "<w:p><m:oMath><m:f><m:fPr><m:ctrlPr><w:" + mark +
            " w:id=\"1\" w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr><w:b/><w:i/></w:rPr></w:" +
            mark + "><w:unknown/></m:ctrlPr></m:fPr><m:num/><m:den/></m:f></m:oMath></w:p>");
        auto* fraction = static_cast<OfficeMath*>(
            static_cast<OfficeMath*>(FirstParagraphOf(*loaded.document).FirstChild())->FirstChild());
        ASSERT_EQ(fraction->MathObjectType(), Math::MathObjectType::Fraction) << mark;
        RunPr& runPr = *fraction->RunPr();
        auto* revision = dynamic_cast<Revisions::EditRevision*>(
            c.type == Revisions::EditRevision::kDelete ? runPr.DeleteRevision() : runPr.InsertRevision());
        ASSERT_NE(revision, nullptr) << mark;
        EXPECT_EQ(revision->Type(), c.type) << mark;
        EXPECT_EQ(revision->Author(), u"Ann") << mark;
        EXPECT_EQ(runPr.Bold(), AttrBoolEx::FromBool(true)) << mark;
        EXPECT_EQ(runPr.Italic(), AttrBoolEx::FromBool(true)) << mark;
        EXPECT_EQ(runPr.FormatRevision(), nullptr) << mark;
        // The other mark is absent; the unknown element left nothing.
        EXPECT_EQ(
            c.type == Revisions::EditRevision::kDelete ? runPr.InsertRevision() : runPr.DeleteRevision(),
            nullptr)
            << mark;
    }
}

// "bottom" is the transitional spelling of a bottom base justification and marks the document so;
// the first edition's "bot" reads alike without marking it.
TEST(DocxMathReaderTest, BottomBaseJustificationSpellings) {
    for (const char* spelling : {"bot", "bottom"}) {
        MathLoaded loaded =
            LoadMathBody("<w:p><m:oMath><m:eqArr><m:eqArrPr><m:baseJc m:val=\"" + std::string(spelling) +
                         "\"/></m:eqArrPr><m:e/></m:eqArr><m:m><m:mPr><m:baseJc m:val=\"" + spelling +
                         "\"/></m:mPr></m:m></m:oMath></w:p>");
        Node* array = static_cast<OfficeMath*>(FirstParagraphOf(*loaded.document).FirstChild())->FirstChild();
        for (Node* node : {array, array->NextSibling()}) {
            auto* math = static_cast<OfficeMath*>(node);
            EXPECT_EQ(math->MathObject()->GetDirectAttr(Math::MathObject::kBaseJustification),
                      AttrValue::FromEnum(Math::MathBaseJustification::Bottom))
                << spelling;
        }
        const bool marked = std::string(spelling) == "bottom";
        EXPECT_EQ(loaded.document->ComplianceInfo()->Compliance(),
                  marked ? Saving::OoxmlCompliance::Iso29500_2008_Transitional
                         : Saving::OoxmlCompliance::Ecma376_2006)
            << spelling;
    }
}

// Nested constructs count against the reader's depth limit: a deep chain ends the load as a
// corrupted file instead of exhausting the stack.
TEST(DocxMathReaderTest, DeeplyNestedMathFailsTheLoad) {
    constexpr int kDepth = 100000;
    std::string open;
    std::string close;
    open.reserve(kDepth * 12);
    close.reserve(kDepth * 14);
    for (int i = 0; i < kDepth; ++i) {
        open += "<m:d><m:e>";
        close += "</m:e></m:d>";
    }
    EXPECT_THROW(
        LoadMathBody("<w:p><m:oMathPara><m:oMath>" + open + close + "</m:oMath></m:oMathPara></w:p>"),
        FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
