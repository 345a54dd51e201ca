#include "model/saving/SaveOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "base/core/Exceptions.h"
#include "model/saving/DocSaveOptions.h"
#include "model/saving/DoclingSaveOptions.h"
#include "model/saving/HtmlFixedSaveOptions.h"
#include "model/saving/HtmlSaveOptions.h"
#include "model/saving/ImageSaveOptions.h"
#include "model/saving/MarkdownSaveOptions.h"
#include "model/saving/OdtSaveOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/PclSaveOptions.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/PsSaveOptions.h"
#include "model/saving/RtfSaveOptions.h"
#include "model/saving/SvgSaveOptions.h"
#include "model/saving/TxtSaveOptions.h"
#include "model/saving/WordML2003SaveOptions.h"
#include "model/saving/XamlFixedSaveOptions.h"
#include "model/saving/XamlFlowSaveOptions.h"
#include "model/saving/XlsxSaveOptions.h"
#include "model/saving/XpsSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

constexpr char16_t kInvalidRequested[] = u"Invalid save format requested.";
constexpr char16_t kInvalidFamily[] = u"An invalid SaveFormat for this options type was chosen.";

// The message of the ArgumentException `action` raises; "" when it raises none.
std::u16string ArgumentError(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArgumentException& e) {
        return std::u16string(e.Message().View());
    }
    return u"";
}

// The most derived options class, by name.
std::string ClassOf(SaveOptions* o) {
    if (dynamic_cast<DocSaveOptions*>(o))
        return "Doc";
    if (dynamic_cast<OoxmlSaveOptions*>(o))
        return "Ooxml";
    if (dynamic_cast<RtfSaveOptions*>(o))
        return "Rtf";
    if (dynamic_cast<WordML2003SaveOptions*>(o))
        return "WordML2003";
    if (dynamic_cast<PdfSaveOptions*>(o))
        return "Pdf";
    if (dynamic_cast<XpsSaveOptions*>(o))
        return "Xps";
    if (dynamic_cast<XamlFixedSaveOptions*>(o))
        return "XamlFixed";
    if (dynamic_cast<SvgSaveOptions*>(o))
        return "Svg";
    if (dynamic_cast<HtmlFixedSaveOptions*>(o))
        return "HtmlFixed";
    if (dynamic_cast<PsSaveOptions*>(o))
        return "Ps";
    if (dynamic_cast<PclSaveOptions*>(o))
        return "Pcl";
    if (dynamic_cast<HtmlSaveOptions*>(o))
        return "Html";
    if (dynamic_cast<OdtSaveOptions*>(o))
        return "Odt";
    if (dynamic_cast<TxtSaveOptions*>(o))
        return "Txt";
    if (dynamic_cast<XamlFlowSaveOptions*>(o))
        return "XamlFlow";
    if (dynamic_cast<MarkdownSaveOptions*>(o))
        return "Markdown";
    if (dynamic_cast<XlsxSaveOptions*>(o))
        return "Xlsx";
    if (dynamic_cast<DoclingSaveOptions*>(o))
        return "Docling";
    if (dynamic_cast<ImageSaveOptions*>(o))
        return "Image";
    return "?";
}

TEST(SaveOptionsTest, CreateSaveOptionsPicksTheFamilyOfEveryFormat) {
    const std::pair<SaveFormat, const char*> cases[] = {
        {SaveFormat::Doc, "Doc"},
        {SaveFormat::Dot, "Doc"},
        {SaveFormat::Docx, "Ooxml"},
        {SaveFormat::Docm, "Ooxml"},
        {SaveFormat::Dotx, "Ooxml"},
        {SaveFormat::Dotm, "Ooxml"},
        {SaveFormat::FlatOpc, "Ooxml"},
        {SaveFormat::FlatOpcMacroEnabled, "Ooxml"},
        {SaveFormat::FlatOpcTemplate, "Ooxml"},
        {SaveFormat::FlatOpcTemplateMacroEnabled, "Ooxml"},
        {SaveFormat::Rtf, "Rtf"},
        {SaveFormat::WordML, "WordML2003"},
        {SaveFormat::Pdf, "Pdf"},
        {SaveFormat::Xps, "Xps"},
        {SaveFormat::XamlFixed, "XamlFixed"},
        {SaveFormat::Svg, "Svg"},
        {SaveFormat::HtmlFixed, "HtmlFixed"},
        {SaveFormat::OpenXps, "Xps"},
        {SaveFormat::Ps, "Ps"},
        {SaveFormat::Pcl, "Pcl"},
        {SaveFormat::Html, "Html"},
        {SaveFormat::Mhtml, "Html"},
        {SaveFormat::Epub, "Html"},
        {SaveFormat::Azw3, "Html"},
        {SaveFormat::Mobi, "Html"},
        {SaveFormat::Odt, "Odt"},
        {SaveFormat::Ott, "Odt"},
        {SaveFormat::Text, "Txt"},
        {SaveFormat::XamlFlow, "XamlFlow"},
        {SaveFormat::XamlFlowPack, "XamlFlow"},
        {SaveFormat::Markdown, "Markdown"},
        {SaveFormat::Xlsx, "Xlsx"},
        {SaveFormat::Docling, "Docling"},
        {SaveFormat::Tiff, "Image"},
        {SaveFormat::Png, "Image"},
        {SaveFormat::Bmp, "Image"},
        {SaveFormat::Emf, "Image"},
        {SaveFormat::Jpeg, "Image"},
        {SaveFormat::Gif, "Image"},
        {SaveFormat::Eps, "Image"},
        {SaveFormat::WebP, "Image"},
    };
    // Every member but Unknown is in the table.
    ASSERT_EQ(std::size(cases) + 1, Enum::Members<SaveFormat>().size());
    for (const auto& [format, expected] : cases) {
        Ref<SaveOptions> options = SaveOptions::CreateSaveOptions(format);
        EXPECT_EQ(ClassOf(options.Get()), expected) << static_cast<int>(format);
        EXPECT_EQ(options->SaveFormat(), format);
    }
}

TEST(SaveOptionsTest, CreateSaveOptionsRefusesFormatsWithoutAFamily) {
    for (int32_t value : {0, 9999, 43, 49, 255, -1}) {
        EXPECT_EQ(
            ArgumentError([&] { (void)SaveOptions::CreateSaveOptions(static_cast<SaveFormat>(value)); }),
            kInvalidRequested)
            << value;
    }
}

TEST(SaveOptionsTest, CreateSaveOptionsTakesTheFormatFromTheFileName) {
    const std::pair<const char16_t*, SaveFormat> cases[] = {
        {u"a.docx", SaveFormat::Docx},        {u"a.xml", SaveFormat::FlatOpc},
        {u"/tmp/out/A.PDF", SaveFormat::Pdf}, {u"report.v2.html", SaveFormat::Html},
        {u"page.htm", SaveFormat::Html},      {u"c:\\docs\\x.md", SaveFormat::Markdown},
    };
    for (const auto& [name, format] : cases) {
        Ref<SaveOptions> options = SaveOptions::CreateSaveOptions(String(std::u16string_view(name)));
        EXPECT_EQ(options->SaveFormat(), format) << String(std::u16string_view(name)).ToUtf8();
    }
    EXPECT_EQ(ClassOf(SaveOptions::CreateSaveOptions(String(u"a.docx")).Get()), "Ooxml");
    for (const char16_t* name : {u"noext", u"", u"a.", u"dir.d/file", u"a.unknownext"}) {
        EXPECT_EQ(
            ArgumentError([&] { (void)SaveOptions::CreateSaveOptions(String(std::u16string_view(name))); }),
            kInvalidRequested)
            << String(std::u16string_view(name)).ToUtf8();
    }
}

// The formats each options class accepts, found by trying every member.
std::set<int32_t> Accepted(SaveOptions& options) {
    std::set<int32_t> accepted;
    for (const auto& member : Enum::Members<SaveFormat>()) {
        SaveFormat before = options.SaveFormat();
        std::u16string error =
            ArgumentError([&] { options.SetSaveFormat(static_cast<SaveFormat>(member.value)); });
        if (error.empty()) {
            accepted.insert(member.value);
            continue;
        }
        EXPECT_EQ(error, kInvalidFamily);
        EXPECT_EQ(options.SaveFormat(), before) << "a refused format changed the options";
    }
    return accepted;
}

TEST(SaveOptionsTest, EachClassAcceptsOnlyItsFamily) {
    const std::pair<Ref<SaveOptions>, std::set<int32_t>> cases[] = {
        {MakeRef<DocSaveOptions>(), {10, 11}},
        {MakeRef<OoxmlSaveOptions>(), {20, 21, 22, 23, 24, 25, 26, 27}},
        {MakeRef<RtfSaveOptions>(), {30}},
        {MakeRef<WordML2003SaveOptions>(), {31}},
        {MakeRef<PdfSaveOptions>(), {40}},
        {MakeRef<XpsSaveOptions>(), {41, 46}},
        {MakeRef<XamlFixedSaveOptions>(), {42}},
        {MakeRef<SvgSaveOptions>(), {44}},
        {MakeRef<HtmlFixedSaveOptions>(), {45}},
        {MakeRef<PsSaveOptions>(), {47}},
        {MakeRef<PclSaveOptions>(), {48}},
        {MakeRef<HtmlSaveOptions>(), {50, 51, 52, 53, 54}},
        {MakeRef<OdtSaveOptions>(), {60, 61}},
        {MakeRef<TxtSaveOptions>(), {70}},
        {MakeRef<XamlFlowSaveOptions>(), {71, 72}},
        {MakeRef<MarkdownSaveOptions>(), {73}},
        {MakeRef<XlsxSaveOptions>(), {80}},
        {MakeRef<DoclingSaveOptions>(), {81}},
        {MakeRef<ImageSaveOptions>(SaveFormat::Png), {44, 100, 101, 102, 103, 104, 105, 106, 107}},
    };
    for (const auto& [options, expected] : cases) {
        SCOPED_TRACE(ClassOf(options.Get()));
        EXPECT_EQ(Accepted(*options), expected);
    }
    EXPECT_EQ(MakeRef<PclSaveOptions>()->SaveFormat(), SaveFormat::Pcl);
    EXPECT_EQ(MakeRef<DoclingSaveOptions>()->SaveFormat(), SaveFormat::Docling);
}

TEST(SaveOptionsTest, ConstructorsRefuseAFormatOutsideTheFamily) {
    EXPECT_EQ(ArgumentError([] { (void)MakeRef<OoxmlSaveOptions>(SaveFormat::Doc); }), kInvalidFamily);
    EXPECT_EQ(ArgumentError([] { (void)MakeRef<ImageSaveOptions>(SaveFormat::Pdf); }), kInvalidFamily);
    EXPECT_EQ(ArgumentError([] { (void)MakeRef<HtmlSaveOptions>(SaveFormat::HtmlFixed); }), kInvalidFamily);
    EXPECT_EQ(MakeRef<OoxmlSaveOptions>()->SaveFormat(), SaveFormat::Docx);
    EXPECT_EQ(MakeRef<XpsSaveOptions>(SaveFormat::OpenXps)->SaveFormat(), SaveFormat::OpenXps);
}

TEST(SaveOptionsTest, DefaultsOfTheBaseAndThePackageOptions) {
    auto options = MakeRef<OoxmlSaveOptions>();
    EXPECT_TRUE(options->ExportGeneratorName());
    EXPECT_TRUE(options->TempFolder().IsNull());
    EXPECT_TRUE(options->DefaultTemplate().IsNull());
    EXPECT_FALSE(options->PrettyFormat());
    EXPECT_FALSE(options->UpdateFields());
    EXPECT_FALSE(options->MemoryOptimization());
    EXPECT_FALSE(options->UpdateAmbiguousTextFont());
    EXPECT_FALSE(options->AllowEmbeddingPostScriptFonts());
    EXPECT_EQ(options->DmlRenderingMode(), DmlRenderingMode::Fallback);
    EXPECT_EQ(options->DmlEffectsRenderingMode(), DmlEffectsRenderingMode::Simplified);
    EXPECT_EQ(options->Dml3DEffectsRenderingMode(), Dml3DEffectsRenderingMode::Basic);
    EXPECT_TRUE(options->WriteRsidTable());
    EXPECT_TRUE(options->WriteW14DocId());

    EXPECT_EQ(options->Compliance(), OoxmlCompliance::Ecma376_2006);
    EXPECT_FALSE(options->UserSetCompliance());
    EXPECT_EQ(options->CompressionLevel(), CompressionLevel::Normal);
    EXPECT_EQ(options->Zip64Mode(), Zip64Mode::IfNecessary);
    EXPECT_TRUE(options->Password().IsNull());
    EXPECT_EQ(options->DigitalSignatureDetails(), nullptr);
    EXPECT_FALSE(options->ConvertDmlPictureToVml());
    EXPECT_TRUE(options->WriteLatentStyles());
    EXPECT_TRUE(options->Write2019LatentStyle());
    EXPECT_TRUE(options->WriteClrSchemeMapping());
    EXPECT_TRUE(options->WriteWordCountOption());
    EXPECT_TRUE(options->WriteDoNotTrackMovesCorrectly());
    options->SetCompliance(OoxmlCompliance::Ecma376_2006);
    EXPECT_TRUE(options->UserSetCompliance()) << "setting the default value is still the caller's choice";

    EXPECT_TRUE(MakeRef<HtmlSaveOptions>()->UpdateAmbiguousTextFont());
}

TEST(SaveOptionsTest, OnlyThePackageOptionsConvertDmlPicturesAndPdfKeepsItsOwnEffectsMode) {
    auto ooxml = MakeRef<OoxmlSaveOptions>();
    ooxml->SetConvertDmlPictureToVml(true);
    Ref<SaveOptions> asBase = ooxml;
    EXPECT_TRUE(asBase->ConvertDmlPictureToVml());
    EXPECT_FALSE(SaveOptions::CreateSaveOptions(SaveFormat::Doc)->ConvertDmlPictureToVml());

    Ref<SaveOptions> pdf = MakeRef<PdfSaveOptions>();
    pdf->SetDmlEffectsRenderingMode(DmlEffectsRenderingMode::Fine);
    EXPECT_EQ(pdf->DmlEffectsRenderingMode(), DmlEffectsRenderingMode::Fine);
    EXPECT_EQ(dynamic_cast<PdfSaveOptions*>(pdf.Get())->DmlEffectsRenderingMode(),
              DmlEffectsRenderingMode::Fine);
}

TEST(SaveOptionsTest, FixedPageFormatsAreNotFlowFormats) {
    const std::set<int32_t> fixed = {40, 41, 42, 44, 45, 46, 47, 48, 100, 101, 102, 103, 104, 105, 106, 107};
    for (const auto& member : Enum::Members<SaveFormat>())
        EXPECT_EQ(SaveOptions::IsFlowFormat(static_cast<SaveFormat>(member.value)),
                  !fixed.count(member.value))
            << member.value;
    EXPECT_FALSE(SaveOptions::CreateSaveOptions(SaveFormat::Png)->IsFlowFormat());
    EXPECT_TRUE(SaveOptions::CreateSaveOptions(SaveFormat::Docx)->IsFlowFormat());
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
