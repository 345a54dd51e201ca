// Equations written by the main document writer: read from a package, saved, and read again.
#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/nodes/Body.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/MathTreeTestUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Math::OfficeMath;

struct SavedMath {
    Ref<MemoryStream> package;
    std::string main;  // the main document part
};

SavedMath SaveMath(Document& document,
                   Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Iso29500_2008_Transitional) {
    SavedMath saved{MemoryStream::Create(), ""};
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    document.Save(saved.package.Get(), options.Get());
    saved.package->SetPosition(0);
    OpcPackaging::OpcPackage package(*saved.package);
    ByteArray bytes = package.GetPartByName(u"/word/document.xml")->GetAsMemoryStream()->ToArray();
    saved.main.assign(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    saved.package->SetPosition(0);
    return saved;
}

// Every node of the first paragraph as a math tree (a run as its text).
std::string FirstParagraphTree(Document& document) {
    auto* paragraph = static_cast<Paragraph*>(document.FirstSection()->Body()->FirstChild());
    std::string out;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling())
        out += ::Quiren::Testing::MathTree(node) + " ";
    return out;
}

// The one paragraph of a new document.
Paragraph& MathTestParagraph(Document& document) {
    auto section = MakeRef<Section>(&document);
    document.AppendChild(section);
    auto body = MakeRef<Body>(&document);
    section->AppendChild(body);
    auto paragraph = MakeRef<Paragraph>(&document);
    body->AppendChild(paragraph);
    return *paragraph;
}

OfficeMath& AppendMath(CompositeNode& parent, Ref<Math::MathObject> object,
                       Ref<RunPr> runPr = RunPr::Create()) {
    auto node = MakeRef<OfficeMath>(parent.Document(), std::move(object), std::move(runPr));
    parent.AppendChild(node);
    return *node;
}

OfficeMath& AppendArgument(CompositeNode& parent, Math::MathObjectType type, const char16_t* text) {
    OfficeMath& argument = AppendMath(parent, MakeRef<Math::MathObjectArgumentBase>(type));
    argument.AppendChild(MakeRef<Tarnel::Run>(parent.Document(), String(std::u16string_view(text))));
    return argument;
}

// "x a^2 =" inline and one half on a line of its own: math runs with their style, a superscript and
// a display fraction are written as their markup and read back alike.
TEST(DocxDocumentWriterMathTest, EquationsRoundTrip) {
    using Type = Math::MathObjectType;
    auto document = MakeRef<Document>(false);
    Paragraph& paragraph = MathTestParagraph(*document);
    paragraph.AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"x")));
    OfficeMath& line = AppendMath(paragraph, MakeRef<Math::MathObjectOMath>());
    OfficeMath& power = AppendMath(line, MakeRef<Math::MathObjectSuperscript>());
    AppendArgument(power, Type::Argument, u"a");
    AppendArgument(power, Type::SuperscriptPart, u"2");
    auto plain = RunPr::Create();
    plain->SetAttr(RunPr::kMathStyle, AttrValue::FromEnum(MathStyle::Plain));
    line.AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"="), plain));
    auto display = MakeRef<Math::MathObjectOMathPara>();
    display->SetJustification(Math::OfficeMathJustification::Center);
    OfficeMath& fraction =
        AppendMath(AppendMath(AppendMath(paragraph, display), MakeRef<Math::MathObjectOMath>()),
                   MakeRef<Math::MathObjectFraction>());
    AppendArgument(fraction, Type::Numerator, u"1");
    AppendArgument(fraction, Type::Denominator, u"2");
    const std::string tree = FirstParagraphTree(*document);
    ASSERT_EQ(tree,
              "'x' OMath(Superscript(Argument('a'),SuperscriptPart('2')),'=') "
              "OMathPara(OMath(Fraction(Numerator('1'),Denominator('2')))) ");

    SavedMath saved = SaveMath(*document);
    EXPECT_NE(saved.main.find(
                  "<m:oMath><m:sSup><m:e><m:r><m:t>a</m:t></m:r></m:e><m:sup><m:r><m:t>2</m:t></m:r>"
                  "</m:sup></m:sSup><m:r><m:rPr><m:sty m:val=\"p\" /></m:rPr><m:t>=</m:t></m:r></m:oMath>"),
              std::string::npos)
        << saved.main;
    EXPECT_NE(
        saved.main.find("<m:oMathPara><m:oMathParaPr><m:jc m:val=\"center\" /></m:oMathParaPr><m:oMath><m:f>"
                        "<m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f>"
                        "</m:oMath></m:oMathPara>"),
        std::string::npos)
        << saved.main;
    auto reloaded = MakeRef<Document>(saved.package.Get());
    EXPECT_EQ(FirstParagraphTree(*reloaded), tree);
}

// A tracked deletion of a construct and its formatting survive a save; a bottom base
// justification is spelled as the save's compliance asks.
TEST(DocxDocumentWriterMathTest, ControlPropertiesAndCompliance) {
    auto document = MakeRef<Document>(false);
    Paragraph& paragraph = MathTestParagraph(*document);
    auto controls = RunPr::Create();
    controls->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    controls->SetDeleteRevision(MakeRef<Revisions::EditRevision>(
        Revisions::EditRevision::kDelete, String(u"Ann"), DateTime(2024, 1, 2, 3, 4, 5)));
    auto array = MakeRef<Math::MathObjectArray>();
    array->SetBaseJustification(Math::MathBaseJustification::Bottom);
    OfficeMath& arrayNode =
        AppendMath(AppendMath(paragraph, MakeRef<Math::MathObjectOMath>()), array, controls);
    AppendArgument(arrayNode, Math::MathObjectType::Argument, u"y");

    SavedMath saved = SaveMath(*document);
    EXPECT_NE(saved.main.find("<m:eqArr><m:eqArrPr><m:baseJc m:val=\"bottom\" /><m:ctrlPr><w:del w:id=\""),
              std::string::npos)
        << saved.main;
    EXPECT_NE(
        saved.main.find("w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr><w:b /></w:rPr></w:del>"
                        "</m:ctrlPr></m:eqArrPr><m:e><m:r><m:t>y</m:t></m:r></m:e></m:eqArr>"),
        std::string::npos)
        << saved.main;
    auto reloaded = MakeRef<Document>(saved.package.Get());
    auto* line = static_cast<OfficeMath*>(
        static_cast<Paragraph*>(reloaded->FirstSection()->Body()->FirstChild())->FirstChild());
    auto* reread = static_cast<OfficeMath*>(line->FirstChild());
    auto* deletion = dynamic_cast<Revisions::EditRevision*>(reread->RunPr()->DeleteRevision());
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->Author(), u"Ann");
    EXPECT_EQ(reread->RunPr()->Bold(), AttrBoolEx::FromBool(true));

    EXPECT_NE(
        SaveMath(*document, Saving::OoxmlCompliance::Ecma376_2006).main.find("<m:baseJc m:val=\"bot\" />"),
        std::string::npos);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
