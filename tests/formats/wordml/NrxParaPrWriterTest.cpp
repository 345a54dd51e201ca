#include "formats/wordml/NrxParaPrWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Height.h"
#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/Shading.h"
#include "model/formatting/TabStopCollection.h"
#include "model/formatting/TextboxTightWrap.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;

std::string WritePara(ParaPr& pr, bool isDocx,
                      OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional) {
    Testing::NrxMemoryWriterContext context(isDocx, compliance);
    NrxParaPrWriter::Write(&pr, context);
    return context.Inside();
}

void SetInt(ParaPr& pr, int32_t key, int32_t value) {
    pr.SetAttr(key, AttrValue::FromInt32(value));
}

TEST(NrxParaPrWriterTest, FirstLineIndentWritesItsHangingOrFirstLineForm) {
    struct Row {
        int32_t value;
        const char* docx;
        const char* wml;
    };
    const Row rows[] = {
        {-360, "<w:pPr><w:ind w:hanging=\"360\" /></w:pPr>", "<w:pPr><w:ind w:hanging=\"360\" /></w:pPr>"},
        {0, "<w:pPr><w:ind w:firstLine=\"0\" /></w:pPr>", "<w:pPr><w:ind w:first-line=\"0\" /></w:pPr>"},
        {360, "<w:pPr><w:ind w:firstLine=\"360\" /></w:pPr>",
         "<w:pPr><w:ind w:first-line=\"360\" /></w:pPr>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        Ref<ParaPr> pr = ParaPr::Create();
        SetInt(*pr, ParaPr::kFirstLineIndent, row.value);
        EXPECT_EQ(WritePara(*pr, true), row.docx);
        EXPECT_EQ(WritePara(*pr, false), row.wml);
    }
    Ref<ParaPr> chars = ParaPr::Create();
    SetInt(*chars, ParaPr::kCharacterUnitFirstLineIndent, -150);
    EXPECT_EQ(WritePara(*chars, false), "<w:pPr><w:ind w:hanging-chars=\"150\" /></w:pPr>");
}

TEST(NrxParaPrWriterTest, StrictWritesStartAndEndButKeepsTheCharacterForms) {
    Ref<ParaPr> pr = ParaPr::Create();
    SetInt(*pr, ParaPr::kLeftIndent, 720);
    SetInt(*pr, ParaPr::kRightIndent, 360);
    SetInt(*pr, ParaPr::kCharacterUnitLeftIndent, 200);
    SetInt(*pr, ParaPr::kCharacterUnitRightIndent, 100);
    pr->SetAlignment(ParagraphAlignment::Left);
    EXPECT_EQ(WritePara(*pr, true, OoxmlCompliance::Iso29500_2008_Strict),
              "<w:pPr><w:ind w:start=\"720\" w:end=\"360\" w:leftChars=\"200\" w:rightChars=\"100\" />"
              "<w:jc w:val=\"start\" /></w:pPr>");
    pr->SetAlignment(ParagraphAlignment::Right);
    EXPECT_EQ(WritePara(*pr, true),
              "<w:pPr><w:ind w:left=\"720\" w:right=\"360\" w:leftChars=\"200\" w:rightChars=\"100\" />"
              "<w:jc w:val=\"right\" /></w:pPr>");
    EXPECT_NE(WritePara(*pr, true, OoxmlCompliance::Iso29500_2008_Strict).find("<w:jc w:val=\"end\" />"),
              std::string::npos);
}

TEST(NrxParaPrWriterTest, TabsAreClampedAndSpelledPerDialect) {
    Ref<ParaPr> pr = ParaPr::Create();
    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(TabStop::FromTwips(-40000, TabAlignment::List, TabLeader::None));
    tabs->Add(TabStop::FromTwips(720, TabAlignment::Left, TabLeader::MiddleDot));
    pr->SetTabStops(tabs);
    EXPECT_EQ(WritePara(*pr, true),
              "<w:pPr><w:tabs><w:tab w:val=\"num\" w:pos=\"-31680\" />"
              "<w:tab w:val=\"left\" w:leader=\"middleDot\" w:pos=\"720\" /></w:tabs></w:pPr>");
    EXPECT_EQ(WritePara(*pr, false),
              "<w:pPr><w:tabs><w:tab w:val=\"list\" w:pos=\"-31680\" />"
              "<w:tab w:val=\"left\" w:leader=\"middle-dot\" w:pos=\"720\" /></w:tabs></w:pPr>");
    EXPECT_NE(WritePara(*pr, true, OoxmlCompliance::Iso29500_2008_Strict).find("w:val=\"start\""),
              std::string::npos);
}

TEST(NrxParaPrWriterTest, MirrorIndentsAndCollapsedExistOnlyInNewerDocx) {
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetAttr(ParaPr::kMirrorIndents, AttrValue::FromBool(true));
    pr->SetAttr(ParaPr::kCollapsed, AttrValue::FromBool(true));
    pr->SetKeepWithNext(true);

    Testing::NrxMemoryWriterContext wml(false);
    NrxParaPrWriter::Write(pr.Get(), wml);
    EXPECT_EQ(wml.Inside(), "<w:pPr><w:keepNext /></w:pPr>");
    ASSERT_EQ(wml.warnings.size(), 1u);
    EXPECT_EQ(wml.warnings[0], u"MirrorIndents is not supported in WordML.");

    EXPECT_EQ(WritePara(*pr, true), "<w:pPr><w:keepNext /><w:mirrorIndents /><w15:collapsed /></w:pPr>");
    EXPECT_EQ(WritePara(*pr, true, OoxmlCompliance::Ecma376_2006),
              "<w:pPr><w:keepNext /><w:mirrorIndents /></w:pPr>");
}

TEST(NrxParaPrWriterTest, NothingIsWrittenWithoutCountedContent) {
    Testing::NrxMemoryWriterContext context(true);
    EXPECT_FALSE(NrxParaPrWriter::WriteStart(nullptr, context));
    Ref<ParaPr> empty = ParaPr::Create();
    EXPECT_FALSE(NrxParaPrWriter::WriteStart(empty.Get(), context));
    Ref<ParaPr> normal = ParaPr::Create();
    normal->SetIstd(0);
    EXPECT_FALSE(NrxParaPrWriter::WriteStart(normal.Get(), context));
    Testing::SmallDocument small;
    Ref<ParaPr> inherited = ParaPr::Create();
    inherited->SetBorderTop(Border::MakeInherited(small.paragraph->ParagraphFormat(), ParaPr::kBorderTop));
    inherited->SetAttr(ParaPr::kRsidP, AttrValue::FromInt32(7));
    EXPECT_FALSE(NrxParaPrWriter::WriteStart(inherited.Get(), context));
    EXPECT_EQ(context.Inside(), "");
}

TEST(NrxParaPrWriterTest, ListStylesAndTheStylesPartWriteNoStyleReference) {
    Ref<Document> doc = MakeRef<Document>(false);
    const int32_t listIstd = doc->Styles()->Add(StyleType::List, u"Outline")->Istd();
    const int32_t paraIstd = doc->Styles()->Add(StyleType::Paragraph, u"Body")->Istd();
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetIstd(listIstd);

    Testing::NrxMemoryWriterContext context(true);
    context.document = doc.Get();
    EXPECT_FALSE(NrxParaPrWriter::WriteStart(pr.Get(), context));
    pr->SetIstd(paraIstd);
    NrxParaPrWriter::Write(pr.Get(), context);
    EXPECT_EQ(context.Inside(), "<w:pPr><w:pStyle w:val=\"S" + std::to_string(paraIstd) + "\" /></w:pPr>");
}

TEST(NrxParaPrWriterTest, AFormatChangeWritesTheCurrentPropertiesThenTheFormerOnes) {
    Ref<ParaPr> before = ParaPr::Create();
    before->SetAlignment(ParagraphAlignment::Center);
    Ref<ParaPr> changed = ParaPr::Create();
    changed->SetAlignment(ParagraphAlignment::Right);
    SetInt(*changed, ParaPr::kLeftIndent, 100);
    before->SetFormatRevision(MakeRef<FormatRevision>(changed, String(u"Ann")));

    Testing::NrxMemoryWriterContext context(true);
    ASSERT_TRUE(NrxParaPrWriter::WriteStart(before.Get(), context));
    // The outer element is left open for the caller.
    context.Builder().WriteElement(u"w:rPr", u"");
    context.Builder().EndElement();
    EXPECT_EQ(
        context.Inside(),
        "<w:pPr><w:ind w:left=\"100\" /><w:jc w:val=\"right\" />"
        "<w:pPrChange w:id=\"42\" w:author=\"Ann\"><w:pPr><w:jc w:val=\"center\" /></w:pPr></w:pPrChange>"
        "<w:rPr /></w:pPr>");
}

TEST(NrxParaPrWriterTest, FramesWriteOnlyWhatMakesThemFrames) {
    Ref<ParaPr> lone = ParaPr::Create();
    lone->SetAttr(ParaPr::kFrameWrapType, AttrValue::FromEnum(Drawing::WrapType::Inline));
    EXPECT_EQ(WritePara(*lone, true), "");
    EXPECT_FALSE(lone->ContainsKey(ParaPr::kFrameWrapType));

    Ref<ParaPr> frame = ParaPr::Create();
    frame->SetAttr(ParaPr::kFrameWrapType, AttrValue::FromEnum(Drawing::WrapType::TopBottom));
    SetInt(*frame, ParaPr::kFrameLeft, 0);
    SetInt(*frame, ParaPr::kFrameWidth, 2000);
    frame->SetAttr(ParaPr::kFrameHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::AtLeast, 300)));
    frame->SetAttr(ParaPr::kFrameHorizontalAlignment,
                   AttrValue::FromEnum(Drawing::HorizontalAlignment::None));
    frame->SetAttr(ParaPr::kFrameRelativeVerticalPosition,
                   AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Paragraph));
    EXPECT_EQ(WritePara(*frame, true),
              "<w:pPr><w:framePr w:w=\"2000\" w:h=\"300\" w:hRule=\"atLeast\" w:wrap=\"notBeside\" "
              "w:vAnchor=\"text\" /></w:pPr>");
    EXPECT_EQ(WritePara(*frame, false),
              "<w:pPr><w:framePr w:w=\"2000\" w:h=\"300\" w:h-rule=\"at-least\" w:wrap=\"not-beside\" "
              "w:vanchor=\"text\" /></w:pPr>");
}

TEST(NrxParaPrWriterTest, NumberingCarriesTheLabelIn2003AndTheRevisionInDocx) {
    Ref<ParaPr> pr = ParaPr::Create();
    SetInt(*pr, ParaPr::kListLevel, 1);
    SetInt(*pr, ParaPr::kListId, 4);

    Testing::NrxMemoryWriterContext wml(false);
    wml.listLabel = String(u"a)");
    wml.listLabelFont = String(u"Symbol");
    NrxParaPrWriter::Write(pr.Get(), wml);
    EXPECT_EQ(wml.Inside(),
              "<w:pPr><w:listPr><w:ilvl w:val=\"1\" /><w:ilfo w:val=\"4\" /><wx:t wx:val=\"a)\" />"
              "<wx:font wx:val=\"Symbol\" /></w:listPr></w:pPr>");

    auto revision = MakeRef<Revisions::ParagraphNumberRevision>();
    revision->SetIsInsertion(true);
    pr->SetNumberRevision(revision);
    EXPECT_EQ(WritePara(*pr, true),
              "<w:pPr><w:numPr><w:ilvl w:val=\"1\" /><w:numId w:val=\"4\" /><w:ins w:id=\"42\" "
              "/></w:numPr></w:pPr>");
    // A revision that is neither an insertion nor numbering is not active: it neither counts nor
    // writes.
    revision->SetIsInsertion(false);
    Ref<ParaPr> onlyRevision = ParaPr::Create();
    onlyRevision->SetNumberRevision(revision);
    EXPECT_EQ(WritePara(*onlyRevision, true), "");
}

// All the elements in their fixed order, in both dialects.
TEST(NrxParaPrWriterTest, ElementOrderOfBothDialects) {
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetAttr(ParaPr::kOutlineLevel, AttrValue::FromEnum(OutlineLevel::BodyText));
    pr->SetAlignment(ParagraphAlignment::ArabicHighKashida);
    pr->SetAttr(ParaPr::kTextboxTightWrap, AttrValue::FromEnum(TextboxTightWrap::AllLines));
    pr->SetHtmlBlockId(9);
    pr->SetAttr(ParaPr::kSpaceBefore, AttrValue::FromInt32(120));
    pr->SetAttr(ParaPr::kSpaceAfterAuto, AttrValue::FromBool(true));
    pr->SetAttr(ParaPr::kLineSpacing,
                AttrValue::FromObject(MakeRef<LineSpacing>(276, LineSpacingRule::Multiple)));
    pr->SetBidi(true);
    pr->SetWidowControl(false);
    pr->SetAttr(ParaPr::kSuppressLineNumbers, AttrValue::FromBool(true));
    pr->SetAttr(ParaPr::kFrameTextOrientation, AttrValue::FromEnum(TextOrientation::Upward));
    pr->SetAttr(ParaPr::kBaselineAlignment, AttrValue::FromEnum(BaselineAlignment::Baseline));
    pr->SetAttr(ParaPr::kNoSpaceBetweenSameStyle, AttrValue::FromBool(true));
    EXPECT_EQ(WritePara(*pr, true),
              "<w:pPr><w:textboxTightWrap w:val=\"allLines\" /><w:divId w:val=\"9\" /><w:widowControl "
              "w:val=\"0\" />"
              "<w:suppressLineNumbers /><w:bidi /><w:spacing w:before=\"120\" w:afterAutospacing=\"1\" "
              "w:line=\"276\" w:lineRule=\"auto\" /><w:contextualSpacing /><w:jc w:val=\"highKashida\" />"
              "<w:textDirection w:val=\"btLr\" /><w:textAlignment w:val=\"baseline\" />"
              "<w:outlineLvl w:val=\"9\" /></w:pPr>");
    EXPECT_EQ(WritePara(*pr, false),
              "<w:pPr><w:textboxTightWrap w:val=\"allLines\" /><w:divId w:val=\"9\" />"
              "<w:widowControl w:val=\"off\" /><w:supressLineNumbers /><w:bidi />"
              "<w:spacing w:before=\"120\" w:after-autospacing=\"on\" w:line=\"276\" w:line-rule=\"auto\" />"
              "<w:contextualSpacing /><w:jc w:val=\"high-kashida\" />"
              "<w:textDirection w:val=\"bt-lr\" /><w:textAlignment w:val=\"baseline\" />"
              "<w:outlineLvl w:val=\"9\" /></w:pPr>");
}

// What the writer writes, the reader reads back to the same attributes, in both dialects.
TEST(NrxParaPrWriterTest, WrittenPropertiesReadBack) {
    Ref<ParaPr> pr = ParaPr::Create();
    SetInt(*pr, ParaPr::kLeftIndent, 720);
    SetInt(*pr, ParaPr::kFirstLineIndent, -360);
    SetInt(*pr, ParaPr::kCharacterUnitRightIndent, 50);
    SetInt(*pr, ParaPr::kSpaceAfter, 200);
    SetInt(*pr, ParaPr::kLineUnitBefore, 100);
    pr->SetAttr(ParaPr::kLineSpacing,
                AttrValue::FromObject(MakeRef<LineSpacing>(240, LineSpacingRule::Exactly)));
    pr->SetAlignment(ParagraphAlignment::ThaiDistributed);
    pr->SetKeepTogether(true);
    pr->SetAttr(ParaPr::kWordWrap, AttrValue::FromBool(false));
    SetInt(*pr, ParaPr::kListLevel, 2);
    SetInt(*pr, ParaPr::kListId, 3);
    pr->SetAttr(ParaPr::kFrameWrapType, AttrValue::FromEnum(Drawing::WrapType::Square));
    pr->SetAttr(ParaPr::kFrameHeight, AttrValue::FromObject(MakeRef<Height>(HeightRule::Exactly, 500)));
    SetInt(*pr, ParaPr::kFrameLeft, 1440);
    pr->SetAttr(ParaPr::kFrameVerticalAlignment, AttrValue::FromEnum(Drawing::VerticalAlignment::Inline));
    pr->SetAttr(ParaPr::kDropCapPosition, AttrValue::FromEnum(DropCapPosition::Margin));
    pr->SetAttr(ParaPr::kFrameLockAnchor, AttrValue::FromBool(true));
    auto tabs = MakeRef<TabStopCollection>();
    tabs->Add(TabStop::FromTwips(1000, TabAlignment::Decimal, TabLeader::Dashes));
    tabs->Add(TabStop::FromTwips(2000, TabAlignment::Clear, TabLeader::None));
    pr->SetTabStops(tabs);
    pr->SetAttr(ParaPr::kOutlineLevel, AttrValue::FromEnum(OutlineLevel::Level3));

    for (bool isDocx : {true, false}) {
        SCOPED_TRACE(isDocx ? "DOCX" : "WordprocessingML 2003");
        const std::string written = WritePara(*pr, isDocx);
        Testing::SmallDocument small;
        Testing::NrxFragmentReader reader(small.doc.Get(),
                                          u"<r xmlns:w='urn:w' xmlns:wx='urn:wx'>" +
                                              std::u16string(String::FromUtf8(written).View()) + u"</r>",
                                          nullptr, isDocx);
        NrxXmlReader& xml = reader.XmlReader();
        ASSERT_TRUE(xml.ReadChild(u"r"));
        Testing::NrxBoldRunPrReader runPrReader;
        Testing::NrxSkippingSectPrReader sectPrReader;
        Testing::NrxPlainParaPrReader paraPrReader(runPrReader, sectPrReader);
        Ref<ParaPr> read = ParaPr::Create();
        Ref<RunPr> runPr = RunPr::Create();
        paraPrReader.Read(reader, *read, *runPr);
        EXPECT_TRUE(read->Equals(pr.Get())) << written;
        EXPECT_EQ(read->Count(), pr->Count()) << written;
    }
}

// An independent reader of the format sees what the writer meant, and the entry is well-formed.
TEST(NrxParaPrWriterTest, AParagraphOpensElsewhereWithItsIndentsAndAlignment) {
    Testing::NrxJudgePackage package;
    DocxBuilder& b = package.Builder();
    b.StartDocumentWithStandardNamespaces(u"w:document");
    b.StartElement(u"w:body");
    b.StartElement(u"w:p");
    Ref<ParaPr> pr = ParaPr::Create();
    pr->SetLeftIndent(720);
    pr->SetFirstLineIndent(-360);
    pr->SetAlignment(ParagraphAlignment::Center);
    ASSERT_TRUE(NrxParaPrWriter::WriteStart(pr.Get(), package.Context()));
    b.EndElement();
    b.StartElement(u"w:r");
    b.WriteElement(u"w:t", u"Hi");

    const std::string dir = ::testing::TempDir();
    const std::string docx = dir + "paragraph_properties_judge.docx";
    const std::string part = dir + "paragraph_properties_judge.xml";
    package.Save(docx, part);
    const auto [xmlOk, xmlLine] = Testing::NrxJudgePackage::Run("xmllint --noout " + part + " 2>&1");
    EXPECT_TRUE(xmlOk) << xmlLine;
    const auto [ok, line] = Testing::NrxJudgePackage::Run(
        "/usr/bin/python3 -c \"import docx,sys; f=docx.Document(sys.argv[1]).paragraphs[0].paragraph_format; "
        "print(f.left_indent.twips, f.first_line_indent.twips, f.alignment)\" " +
        docx);
    EXPECT_TRUE(ok);
    EXPECT_EQ(line, "720 -360 CENTER (1)");
    std::remove(docx.c_str());
    std::remove(part.c_str());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
