#include "model/saving/HtmlSaveOptions.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::Saving {
namespace {

using Tarnel::SaveFormat;

TEST(HtmlSaveOptionsTest, EachFormatStartsWithItsFamilyDefaults) {
    struct Row {
        SaveFormat format;
        bool roundtrip;
        bool ebook;
    };
    const Row rows[] = {{SaveFormat::Html, true, false},
                        {SaveFormat::Mhtml, false, false},
                        {SaveFormat::Epub, false, true},
                        {SaveFormat::Azw3, false, true},
                        {SaveFormat::Mobi, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.format));
        auto options = MakeRef<HtmlSaveOptions>(row.format);
        EXPECT_EQ(options->ExportRoundtripInformation(), row.roundtrip);
        EXPECT_EQ(options->ExportHeadersFootersMode(),
                  row.ebook ? ExportHeadersFootersMode::None : ExportHeadersFootersMode::PerSection);
        EXPECT_EQ(options->CssStyleSheetType(),
                  row.ebook ? CssStyleSheetType::External : CssStyleSheetType::Inline);
        EXPECT_EQ(options->DocumentSplitCriteria(),
                  row.ebook ? DocumentSplitCriteria::HeadingParagraph : DocumentSplitCriteria::None);
        EXPECT_EQ(options->Encoding().CodePage(), 65001);
        EXPECT_EQ(options->Encoding().GetPreamble().Length(), 0);
        EXPECT_EQ(options->DocumentSplitHeadingLevel(), 2);
        EXPECT_EQ(options->NavigationMapLevel(), 3);
        EXPECT_EQ(options->MediaType(), u"text/html");
        EXPECT_TRUE(options->ExportTimeStamps());
        EXPECT_TRUE(options->MhtmlEmailCompatible());
        EXPECT_TRUE(options->UpdateAmbiguousTextFont());
        EXPECT_TRUE(options->ScaleImageToShapeSize());
        EXPECT_EQ(options->ImageResolution(), 96);
        EXPECT_EQ(options->ImagesFolder(), u"");
        EXPECT_FALSE(options->ImagesFolder().IsNull());
        EXPECT_EQ(options->CssClassNamePrefix(), u"");
    }
}

TEST(HtmlSaveOptionsTest, ValidatedSettersRefuseBadValuesAndKeepTheOldOne) {
    auto options = MakeRef<HtmlSaveOptions>();
    for (const char16_t* bad : {u"1abc", u"a b", u"-", u"a.b", u"--x"}) {
        SCOPED_TRACE(std::u16string(bad).size());
        try {
            options->SetCssClassNamePrefix(String(std::u16string_view(bad)));
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The class name prefix must be a valid CSS identifier.");
        }
    }
    for (const char16_t* good : {u"pfx_", u"-a1", u"_x-y", u"\u00e9t\u00e9"}) {
        options->SetCssClassNamePrefix(String(std::u16string_view(good)));
        EXPECT_EQ(options->CssClassNamePrefix(), String(std::u16string_view(good)));
    }
    options->SetCssClassNamePrefix(String());
    EXPECT_EQ(options->CssClassNamePrefix(), u"");

    EXPECT_THROW(options->SetDocumentSplitHeadingLevel(10), ArgumentOutOfRangeException);
    EXPECT_THROW(options->SetDocumentSplitHeadingLevel(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(options->SetNavigationMapLevel(10), ArgumentOutOfRangeException);
    options->SetDocumentSplitHeadingLevel(9);
    options->SetNavigationMapLevel(0);
    EXPECT_EQ(options->DocumentSplitHeadingLevel(), 9);
    EXPECT_EQ(options->NavigationMapLevel(), 0);
    EXPECT_THROW(options->SetFontResourcesSubsettingSizeThreshold(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(options->SetImageResolution(0), ArgumentOutOfRangeException);
    EXPECT_EQ(options->ImageResolution(), 96);
    EXPECT_THROW(options->SetImagesFolder(String()), ArgumentNullException);
    EXPECT_THROW(options->SetEncoding(nullptr), ArgumentNullException);
    EXPECT_THROW(options->SetSaveFormat(SaveFormat::Docx), ArgumentException);
    EXPECT_EQ(options->SaveFormat(), SaveFormat::Html);
}

TEST(HtmlSaveOptionsTest, WebStandardAndBookmarkIdsFollowFormatAndVersion) {
    struct Row {
        SaveFormat format;
        HtmlVersion version;
        bool transitional;
        HtmlWebStandard standard;
        bool bookmarkIds;
    };
    const Row rows[] = {
        {SaveFormat::Html, HtmlVersion::Xhtml, false, HtmlWebStandard::Xhtml, false},
        {SaveFormat::Html, HtmlVersion::Xhtml, true, HtmlWebStandard::XhtmlTransitional, false},
        {SaveFormat::Html, HtmlVersion::Html5, true, HtmlWebStandard::Html5, true},
        {SaveFormat::Mhtml, HtmlVersion::Html5, false, HtmlWebStandard::Html5, true},
        {SaveFormat::Epub, HtmlVersion::Xhtml, false, HtmlWebStandard::Epub, true},
        {SaveFormat::Epub, HtmlVersion::Html5, false, HtmlWebStandard::Epub, true},
        {SaveFormat::Azw3, HtmlVersion::Html5, false, HtmlWebStandard::Html5, false},
        {SaveFormat::Mobi, HtmlVersion::Html5, false, HtmlWebStandard::Html5, false},
        {SaveFormat::Mobi, HtmlVersion::Xhtml, true, HtmlWebStandard::XhtmlTransitional, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.format) * 10 + static_cast<int>(row.version));
        auto options = MakeRef<HtmlSaveOptions>(row.format);
        options->SetHtmlVersion(row.version);
        options->SetExportXhtmlTransitional(row.transitional);
        EXPECT_EQ(options->WebStandard(), row.standard);
        EXPECT_EQ(options->IsHtml5(), row.standard == HtmlWebStandard::Html5);
        EXPECT_EQ(options->ExportBookmarkIdInsteadOfName(), row.bookmarkIds);
    }
}

TEST(HtmlSaveOptionsTest, CloneIsIndependentOfItsSource) {
    auto source = MakeRef<HtmlSaveOptions>(SaveFormat::Epub);
    source->SetImagesFolder(u"img");
    source->SetExportImagesAsBase64(true);
    source->SetPrettyFormat(true);
    Ref<HtmlSaveOptions> clone = source->Clone();
    EXPECT_EQ(clone->SaveFormat(), SaveFormat::Epub);
    EXPECT_EQ(clone->ImagesFolder(), u"img");
    EXPECT_TRUE(clone->ExportImagesAsBase64());
    EXPECT_TRUE(clone->PrettyFormat());
    EXPECT_EQ(clone->CssStyleSheetType(), CssStyleSheetType::External);

    source->SetExportImagesAsBase64(false);
    source->SetImageResolution(300);
    source->SetImagesFolder(u"other");
    EXPECT_TRUE(clone->ExportImagesAsBase64());
    EXPECT_EQ(clone->ImageResolution(), 96);
    EXPECT_EQ(clone->ImagesFolder(), u"img");
    EXPECT_NE(&clone->SaveImageOptions(), &source->SaveImageOptions());
}

TEST(HtmlSaveOptionsTest, FragmentOptionsEmbedEverythingAndDropRoundTripInformation) {
    Ref<HtmlSaveOptions> options = HtmlSaveOptions::CreateSaveFragmentOptions();
    EXPECT_EQ(options->SaveFormat(), SaveFormat::Html);
    EXPECT_TRUE(options->ExportImagesAsBase64());
    EXPECT_EQ(options->CssStyleSheetType(), CssStyleSheetType::Inline);
    EXPECT_FALSE(options->ExportFontResources());
    EXPECT_FALSE(options->ExportRoundtripInformation());
}

TEST(HtmlSaveOptionsTest, ReadingTheImageOptionsCopiesAntiAliasing) {
    auto options = MakeRef<HtmlSaveOptions>();
    options->SetUseAntiAliasing(true);
    EXPECT_TRUE(options->SaveImageOptions().UseAntiAliasing());
    options->SetUseAntiAliasing(false);
    EXPECT_FALSE(options->SaveImageOptions().UseAntiAliasing());
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
