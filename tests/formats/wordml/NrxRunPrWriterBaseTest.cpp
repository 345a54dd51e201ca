#include "formats/wordml/NrxRunPrWriterBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "drawing/dml/format/DmlColor.h"
#include "drawing/dml/format/DmlFill.h"
#include "drawing/dml/format/DmlOutline.h"
#include "formats/docx/DocxRunPrWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxMathWriter.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxTestUtil.h"
#include "formats/wordml/WmlRunPrWriter.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/MathLineBreak.h"
#include "model/themes/FormatScheme.h"
#include "model/themes/IThemeProvider.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Themes::ThemeFontCore;

class FakeTheme final : public Drawing::Core::Dml::Themes::IThemeProvider {
public:
    String GetFontName(ThemeFontCore font) const override {
        return font == ThemeFontCore::MinorHAnsi ? String(u"Minor Sans") : String();
    }
    Ref<Drawing::Core::Dml::DmlColor> GetThemeColor(Themes::ThemeColor) const override { return {}; }
    Ref<Drawing::Core::Dml::DmlFill> GetBackgroundFillStyle(int32_t) const override { return {}; }
    Ref<Drawing::Core::Dml::DmlFill> GetFillStyle(int32_t) const override { return {}; }
    Ref<Drawing::Core::Dml::DmlOutline> GetLineStyle(int32_t) const override { return {}; }
    Ref<Themes::EffectStyle> GetEffectStyle(int32_t) const override { return {}; }
    void OnChange() override {}
};

class RunPrWriter final : public NrxRunPrWriterBase {
protected:
    const IThemeProvider* ThemeOf(INrxWriterContext&) const override { return &theme_; }
    bool IsWriteMathPr(INrxWriterContext& context) const override { return context.Builder().IsInMath(); }
    void WriteMathLineBreak(const Math::MathLineBreak& lineBreak, NrxXmlBuilder& builder) const override {
        DocxMathWriter::WriteLineBreak(lineBreak, builder);
    }

private:
    FakeTheme theme_;
};

std::string WriteRun(const RunPr& pr, bool isDocx,
                     OoxmlCompliance compliance = OoxmlCompliance::Iso29500_2008_Transitional) {
    Testing::NrxMemoryWriterContext context(isDocx, compliance);
    RunPrWriter().WriteForNodes(&pr, nullptr, false, context);
    return context.Inside();
}

Ref<ComplexFontName> Theme(ThemeFontCore core) {
    return ComplexFontName::FromTheme(core);
}

TEST(NrxRunPrWriterBaseTest, WhatOpensTheRunProperties) {
    Ref<RunPr> rsids = RunPr::Create();
    rsids->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(7));
    rsids->SetAttr(RunPr::kRsidRPr, AttrValue::FromInt32(8));
    EXPECT_EQ(WriteRun(*rsids, true), "");

    Ref<RunPr> inherited = RunPr::Create();
    inherited->SetBold(AttrBoolEx(AttrBoolEx::kSameAsInherited));
    EXPECT_EQ(WriteRun(*inherited, true), "<w:rPr />");

    // 2003 has no theme fonts, so a theme font alone is not worth an element there.
    Ref<RunPr> themeOnly = RunPr::Create();
    themeOnly->SetAttr(RunPr::kNameAscii, AttrValue::FromObject(Theme(ThemeFontCore::MinorHAnsi)));
    EXPECT_EQ(WriteRun(*themeOnly, false), "");

    Ref<RunPr> unknown = RunPr::Create();
    unknown->SetAttr(RunPr::kItalic, AttrValue::FromBoolEx(AttrBoolEx(5)));
    Testing::NrxMemoryWriterContext context(true);
    EXPECT_THROW(
        {
            try {
                RunPrWriter().WriteForNodes(unknown.Get(), nullptr, false, context);
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(String(e.Message()), String(u"Unknown BoolEx value."));
                throw;
            }
        },
        InvalidOperationException);
}

TEST(NrxRunPrWriterBaseTest, TogglesFontsLocalesAndScalingPerFormat) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetBold(AttrBoolEx::FromBool(false));
    pr->SetItalic(AttrBoolEx::FromBool(true));
    EXPECT_EQ(WriteRun(*pr, true), "<w:rPr><w:b w:val=\"0\" /><w:i /></w:rPr>");
    EXPECT_EQ(WriteRun(*pr, false), "<w:rPr><w:b w:val=\"off\" /><w:i /></w:rPr>");

    Ref<RunPr> font = RunPr::Create();
    font->SetAttr(RunPr::kNameAscii, AttrValue::FromObject(Theme(ThemeFontCore::MinorHAnsi)));
    font->SetAttr(RunPr::kNameOther, AttrValue::FromObject(ComplexFontName::Create(u"Plain")));
    EXPECT_EQ(WriteRun(*font, true),
              "<w:rPr><w:rFonts w:hAnsi=\"Plain\" w:asciiTheme=\"minorHAnsi\" /></w:rPr>");
    EXPECT_EQ(WriteRun(*font, false),
              "<w:rPr><w:rFonts w:ascii=\"Minor Sans\" w:h-ansi=\"Plain\" /></w:rPr>");

    Ref<RunPr> lang = RunPr::Create();
    lang->SetLocaleId(0);
    EXPECT_EQ(WriteRun(*lang, true), "<w:rPr><w:lang w:val=\"x-none\" /></w:rPr>");

    Ref<RunPr> scaling = RunPr::Create();
    scaling->SetAttr(RunPr::kScaling, AttrValue::FromInt32(150));
    EXPECT_EQ(WriteRun(*scaling, true), "<w:rPr><w:w w:val=\"150\" /></w:rPr>");
    EXPECT_EQ(WriteRun(*scaling, true, OoxmlCompliance::Iso29500_2008_Strict),
              "<w:rPr><w:w w:val=\"150%\" /></w:rPr>");
}

TEST(NrxRunPrWriterBaseTest, UnderlineCarriesItsThemeColourInDocxOnly) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetUnderline(Underline::Double);
    pr->SetAttr(RunPr::kUnderlineThemeColor, AttrValue::FromString(u"accent1"));
    pr->SetAttr(RunPr::kUnderlineThemeShade, AttrValue::FromString(u"BF"));
    pr->SetAttr(RunPr::kUnderlineThemeTint, AttrValue::FromString(u"99"));
    EXPECT_EQ(WriteRun(*pr, true),
              "<w:rPr><w:u w:val=\"double\" w:themeColor=\"accent1\" w:themeShade=\"BF\" "
              "w:themeTint=\"99\" /></w:rPr>");
    EXPECT_EQ(WriteRun(*pr, false), "<w:rPr><w:u w:val=\"double\" /></w:rPr>");
}

TEST(NrxRunPrWriterBaseTest, FormatChangeOfAStyleHasIdentifierZeroAndOfARunAFreshOne) {
    Ref<RunPr> before = RunPr::Create();
    before->SetItalic(AttrBoolEx::FromBool(true));
    Ref<RunPr> changed = RunPr::Create();
    changed->SetBold(AttrBoolEx::FromBool(true));
    before->SetFormatRevision(MakeRef<FormatRevision>(changed, String(u"Ann")));

    Testing::NrxMemoryWriterContext style(true);
    EXPECT_TRUE(RunPrWriter().WriteForStyles(before.Get(), nullptr, style));
    const std::string styleText = style.Inside();
    EXPECT_NE(styleText.find("<w:rPrChange w:id=\"0\""), std::string::npos) << styleText;
    EXPECT_NE(styleText.find("<w:rPr><w:b />"), std::string::npos) << styleText;
    EXPECT_NE(styleText.find("<w:rPr><w:i /></w:rPr></w:rPrChange></w:rPr>"), std::string::npos) << styleText;

    const std::string runText = WriteRun(*before, true);
    EXPECT_NE(runText.find("<w:rPrChange w:id=\"42\""), std::string::npos) << runText;
}

TEST(NrxRunPrWriterBaseTest, MathRunPropertiesComeFirstAndOnlyInsideMath) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetMathIsLiteral(true);
    pr->SetMathIsNormalText(true);
    pr->SetMathScript(MathScript::Fraktur);
    pr->SetMathStyle(MathStyle::Bold);
    auto lineBreak = MakeRef<Math::MathLineBreak>();
    lineBreak->SetAlignment(3);
    pr->SetMathLineBreak(lineBreak);
    pr->SetMathIsAlignmentPoint(true);
    pr->SetBold(AttrBoolEx::FromBool(true));
    auto writeInMath = [](const RunPr& runPr) {
        Testing::NrxMemoryWriterContext context(true);
        context.Builder().StartMath();
        RunPrWriter().WriteForNodes(&runPr, nullptr, false, context);
        return context.Inside();
    };
    EXPECT_EQ(writeInMath(*pr),
              "<m:rPr><m:lit /><m:nor /><m:scr m:val=\"fraktur\" /><m:sty m:val=\"b\" />"
              "<m:brk m:alnAt=\"3\" /><m:aln /></m:rPr><w:rPr><w:b /></w:rPr>");
    // Outside an equation the math keys are not written and open nothing themselves.
    EXPECT_EQ(WriteRun(*pr, true), "<w:rPr><w:b /></w:rPr>");

    // The defaults, Roman script and Italic style, are not written; a default break is empty.
    Ref<RunPr> plain = RunPr::Create();
    plain->SetMathStyle(MathStyle::Italic);
    plain->SetMathLineBreak(MakeRef<Math::MathLineBreak>());
    EXPECT_EQ(writeInMath(*plain), "<m:rPr><m:brk /></m:rPr>");
}

TEST(NrxRunPrWriterBaseTest, FitTextAndEastAsianLayoutInTheirPlacesAndSpellings) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetAttr(RunPr::kFitText, AttrValue::FromObject(MakeRef<FitText>(720, 5)));
    auto layout = MakeRef<FarEastLayout>();
    layout->SetFarEastLayoutId(9);
    layout->SetCombine(true);
    layout->SetCombineBrackets(2);
    pr->SetAttr(RunPr::kFarEastLayout, AttrValue::FromObject(layout));
    pr->SetVerticalAlignment(RunVerticalAlignment::Superscript);
    pr->SetLocaleId(1033);
    pr->SetAttr(RunPr::kSpecVanish, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    EXPECT_EQ(WriteRun(*pr, true),
              "<w:rPr><w:fitText w:val=\"720\" w:id=\"5\" /><w:vertAlign w:val=\"superscript\" />"
              "<w:lang w:val=\"en-US\" /><w:eastAsianLayout w:id=\"9\" w:vert=\"0\" w:vertCompress=\"0\" "
              "w:combine=\"1\" w:combineBrackets=\"square\" /><w:specVanish /></w:rPr>");

    Ref<RunPr> vertical = RunPr::Create();
    auto upright = MakeRef<FarEastLayout>();
    upright->SetVertical(true);
    vertical->SetAttr(RunPr::kFarEastLayout, AttrValue::FromObject(upright));
    EXPECT_EQ(WriteRun(*vertical, false),
              "<w:rPr><w:asianLayout w:id=\"0\" w:vert=\"on\" w:vert-compress=\"off\" w:combine=\"off\" />"
              "</w:rPr>");
}

TEST(NrxRunPrWriterBaseTest, TheDialectsWriteMathRunPropertiesOnlyInsideMathOfTheirFormat) {
    Ref<RunPr> pr = RunPr::Create();
    pr->SetMathIsNormalText(true);
    struct Case {
        const NrxRunPrWriterBase* writer;
        bool isDocx;
        bool inMath;
        const char* expected;
    };
    const Case cases[] = {
        {&Docx::DocxRunPrWriter::Instance(), true, true, "<m:rPr><m:nor /></m:rPr>"},
        {&Docx::DocxRunPrWriter::Instance(), true, false, ""},
        {&WmlRunPrWriter::Instance(), false, true, "<m:rPr><m:nor /></m:rPr>"},
        {&WmlRunPrWriter::Instance(), false, false, ""},
        {&WmlRunPrWriter::Instance(), true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isDocx) + std::to_string(c.inMath));
        Testing::NrxMemoryWriterContext context(c.isDocx);
        if (c.inMath)
            context.Builder().StartMath();
        EXPECT_FALSE(c.writer->WriteForNodes(pr.Get(), nullptr, false, context));
        EXPECT_EQ(context.Inside(), c.expected);
    }
}

// An independent reader of the format sees what the writer meant.
TEST(NrxRunPrWriterBaseTest, ARunOpensElsewhereWithItsFormatting) {
    Testing::NrxJudgePackage package;
    DocxBuilder& b = package.Builder();
    b.StartDocumentWithStandardNamespaces(u"w:document");
    b.StartElement(u"w:body");
    b.StartElement(u"w:p");
    b.StartElement(u"w:r");
    Ref<RunPr> pr = RunPr::Create();
    pr->SetBold(AttrBoolEx::FromBool(true));
    pr->SetItalic(AttrBoolEx::FromBool(true));
    pr->SetSize(24);
    pr->SetUnderline(Underline::Double);
    pr->SetColor(::Quiren::Drawing::DrColor::FromArgb(255, 0, 0));
    ASSERT_TRUE(RunPrWriter().WriteForNodes(pr.Get(), nullptr, false, package.Context()));
    b.WriteElement(u"w:t", u"Hi");

    const std::string dir = ::testing::TempDir();
    const std::string docx = dir + "run_properties_judge.docx";
    const std::string part = dir + "run_properties_judge.xml";
    package.Save(docx, part);
    const auto [ok, line] = Testing::NrxJudgePackage::Run(
        "/usr/bin/python3 -c \"import docx,sys; r=docx.Document(sys.argv[1]).paragraphs[0].runs[0]; "
        "print(r.bold, r.italic, r.font.size.pt, r.underline, r.font.color.rgb)\" " +
        docx);
    EXPECT_TRUE(ok);
    EXPECT_EQ(line, "True True 12.0 DOUBLE (3) FF0000");
    std::remove(docx.c_str());
    std::remove(part.c_str());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
