// Save options of HTML, MHTML and the e-book formats (EPUB, AZW3, MOBI). Text in fonts that cover
// several scripts is given an unambiguous font by default. The options own their image options
// (`SaveImageOptions`); a `Clone` copies them too.
#pragma once

#include <cstdint>

#include "model/saving/CssStyleSheetType.h"
#include "model/saving/DocumentSplitCriteria.h"
#include "model/saving/ExportHeadersFootersMode.h"
#include "model/saving/ExportListLabels.h"
#include "model/saving/HtmlElementSizeOutputMode.h"
#include "model/saving/HtmlMetafileFormat.h"
#include "model/saving/HtmlOfficeMathOutputMode.h"
#include "model/saving/HtmlVersion.h"
#include "model/saving/SaveImageOptions.h"
#include "model/saving/SaveOptions.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Tarnel::Saving {

class ICssSavingCallback;
class IDocumentPartSavingCallback;
class IFontSavingCallback;
class IImageSavingCallback;

// The web standard the HTML writer follows, as `HtmlSaveOptions::WebStandard` computes it.
enum class HtmlWebStandard : int32_t { Xhtml = 0, XhtmlTransitional = 1, Html5 = 2, Epub = 3 };

class HtmlSaveOptions : public SaveOptions {
public:
    // A format outside 50-54 raises the family error.
    explicit HtmlSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Html);
    ~HtmlSaveOptions() override;

    // A deep copy: the image options are copied, callbacks shared.
    [[nodiscard]] Ref<HtmlSaveOptions> Clone() const;
    // Options for saving a fragment: images as Base64, inline CSS, no font resources and no
    // round-trip information.
    [[nodiscard]] static Ref<HtmlSaveOptions> CreateSaveFragmentOptions();

    // ---- computed ----
    [[nodiscard]] HtmlWebStandard WebStandard() const noexcept;
    [[nodiscard]] bool IsHtml5() const noexcept { return WebStandard() == HtmlWebStandard::Html5; }
    // False for MOBI and AZW3, true for EPUB, else true exactly for HTML5.
    [[nodiscard]] bool ExportBookmarkIdInsteadOfName() const noexcept;

    // ---- validated ----
    [[nodiscard]] const String& CssClassNamePrefix() const noexcept { return cssClassNamePrefix_; }
    // Null or empty clears it; anything else must be a CSS identifier, else ArgumentException "The
    // class name prefix must be a valid CSS identifier." naming "value".
    void SetCssClassNamePrefix(String value);
    // 0-9, else ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t DocumentSplitHeadingLevel() const noexcept { return documentSplitHeadingLevel_; }
    void SetDocumentSplitHeadingLevel(int32_t value);
    [[nodiscard]] int32_t NavigationMapLevel() const noexcept { return navigationMapLevel_; }
    void SetNavigationMapLevel(int32_t value);
    // Not negative, else ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t FontResourcesSubsettingSizeThreshold() const noexcept {
        return fontSubsettingThreshold_;
    }
    void SetFontResourcesSubsettingSizeThreshold(int32_t value);
    // Never null: null raises ArgumentNullException naming "value".
    [[nodiscard]] Quiren::Encoding& Encoding() const noexcept { return *encoding_; }
    void SetEncoding(Ref<Quiren::Encoding> value);
    // The folder and alias strings and the style sheet file name: null raises ArgumentNullException
    // naming "value".
    [[nodiscard]] const String& CssStyleSheetFileName() const noexcept { return cssStyleSheetFileName_; }
    void SetCssStyleSheetFileName(String value) { cssStyleSheetFileName_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& FontsFolder() const noexcept { return fontsFolder_; }
    void SetFontsFolder(String value) { fontsFolder_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& FontsFolderAlias() const noexcept { return fontsFolderAlias_; }
    void SetFontsFolderAlias(String value) { fontsFolderAlias_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& ImagesFolder() const noexcept { return imagesFolder_; }
    void SetImagesFolder(String value) { imagesFolder_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& ImagesFolderAlias() const noexcept { return imagesFolderAlias_; }
    void SetImagesFolderAlias(String value) { imagesFolderAlias_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& ResourceFolder() const noexcept { return resourceFolder_; }
    void SetResourceFolder(String value) { resourceFolder_ = NotNull(std::move(value)); }
    [[nodiscard]] const String& ResourceFolderAlias() const noexcept { return resourceFolderAlias_; }
    void SetResourceFolderAlias(String value) { resourceFolderAlias_ = NotNull(std::move(value)); }

    // ---- kept in the image options ----
    // Reading them copies `UseAntiAliasing` of these options in.
    [[nodiscard]] Saving::SaveImageOptions& SaveImageOptions() const noexcept;
    [[nodiscard]] bool ExportImagesAsBase64() const noexcept {
        return saveImageOptions_->ExportImagesAsBase64();
    }
    void SetExportImagesAsBase64(bool value) noexcept { saveImageOptions_->SetExportImagesAsBase64(value); }
    [[nodiscard]] bool ExportShapesAsSvg() const noexcept { return saveImageOptions_->ExportShapesAsSvg(); }
    void SetExportShapesAsSvg(bool value) noexcept { saveImageOptions_->SetExportShapesAsSvg(value); }
    [[nodiscard]] int32_t ImageResolution() const noexcept { return saveImageOptions_->ImageResolution(); }
    void SetImageResolution(int32_t value) { saveImageOptions_->SetImageResolution(value); }
    [[nodiscard]] bool ScaleImageToShapeSize() const noexcept {
        return saveImageOptions_->ScaleImageToShapeSize();
    }
    void SetScaleImageToShapeSize(bool value) noexcept { saveImageOptions_->SetScaleImageToShapeSize(value); }
    [[nodiscard]] HtmlMetafileFormat MetafileFormat() const noexcept {
        return saveImageOptions_->MetafileFormat();
    }
    void SetMetafileFormat(HtmlMetafileFormat value) noexcept { saveImageOptions_->SetMetafileFormat(value); }
    [[nodiscard]] IImageSavingCallback* ImageSavingCallback() const noexcept {
        return saveImageOptions_->ImageSavingCallback();
    }
    void SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept;

    // ---- callbacks (may be null) ----
    [[nodiscard]] ICssSavingCallback* CssSavingCallback() const noexcept { return cssSavingCallback_.Get(); }
    void SetCssSavingCallback(Ref<ICssSavingCallback> value) noexcept;
    [[nodiscard]] IDocumentPartSavingCallback* DocumentPartSavingCallback() const noexcept {
        return documentPartSavingCallback_.Get();
    }
    void SetDocumentPartSavingCallback(Ref<IDocumentPartSavingCallback> value) noexcept;
    [[nodiscard]] IFontSavingCallback* FontSavingCallback() const noexcept {
        return fontSavingCallback_.Get();
    }
    void SetFontSavingCallback(Ref<IFontSavingCallback> value) noexcept;

    // ---- plain values ----
    QUIREN_SAVE_OPTIONS_VALUE(bool, AllowNegativeIndent, allowNegativeIndent_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::CssStyleSheetType, CssStyleSheetType, cssStyleSheetType_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::DocumentSplitCriteria, DocumentSplitCriteria, documentSplitCriteria_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, EnforceEpubCompliance, enforceEpubCompliance_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportCidUrlsForMhtmlResources, exportCidUrlsForMhtmlResources_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportDocumentProperties, exportDocumentProperties_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportDropDownFormFieldAsText, exportDropDownFormFieldAsText_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportFontResources, exportFontResources_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportFontsAsBase64, exportFontsAsBase64_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportGenericFontFamilies, exportGenericFontFamilies_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::ExportHeadersFootersMode, ExportHeadersFootersMode,
                              exportHeadersFootersMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportLanguageInformation, exportLanguageInformation_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::ExportListLabels, ExportListLabels, exportListLabels_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportOriginalUrlForLinkedImages, exportOriginalUrlForLinkedImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportPageMargins, exportPageMargins_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportPageSetup, exportPageSetup_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportRelativeFontSize, exportRelativeFontSize_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportRoundtripInformation, exportRoundtripInformation_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportTextInputFormFieldAsText, exportTextInputFormFieldAsText_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportTimeStamps, exportTimeStamps_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportTocPageNumbers, exportTocPageNumbers_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportXhtmlTransitional, exportXhtmlTransitional_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::HtmlVersion, HtmlVersion, htmlVersion_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, MhtmlEmailCompatible, mhtmlEmailCompatible_)
    QUIREN_SAVE_OPTIONS_VALUE(HtmlOfficeMathOutputMode, OfficeMathOutputMode, officeMathOutputMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, RemoveJavaScriptFromLinks, removeJavaScriptFromLinks_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ReplaceBackslashWithYenSign, replaceBackslashWithYenSign_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ResolveFontNames, resolveFontNames_)
    QUIREN_SAVE_OPTIONS_VALUE(HtmlElementSizeOutputMode, TableWidthOutputMode, tableWidthOutputMode_)
    [[nodiscard]] const String& MediaType() const noexcept { return mediaType_; }
    void SetMediaType(String value) noexcept { mediaType_ = std::move(value); }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat >= Tarnel::SaveFormat::Html && saveFormat <= Tarnel::SaveFormat::Mobi;
    }

private:
    HtmlSaveOptions(const HtmlSaveOptions& other);
    static String NotNull(String value);

    Ref<Saving::SaveImageOptions> saveImageOptions_;
    Ref<ICssSavingCallback> cssSavingCallback_;
    Ref<IDocumentPartSavingCallback> documentPartSavingCallback_;
    Ref<IFontSavingCallback> fontSavingCallback_;
    Ref<Quiren::Encoding> encoding_;
    String cssClassNamePrefix_ = u"";
    String cssStyleSheetFileName_ = u"";
    String fontsFolder_ = u"";
    String fontsFolderAlias_ = u"";
    String imagesFolder_ = u"";
    String imagesFolderAlias_ = u"";
    String resourceFolder_ = u"";
    String resourceFolderAlias_ = u"";
    String mediaType_ = u"text/html";
    int32_t documentSplitHeadingLevel_ = 2;
    int32_t navigationMapLevel_ = 3;
    int32_t fontSubsettingThreshold_ = 0;
    bool allowNegativeIndent_ = false;
    Saving::CssStyleSheetType cssStyleSheetType_ = Saving::CssStyleSheetType::Inline;
    Saving::DocumentSplitCriteria documentSplitCriteria_ = Saving::DocumentSplitCriteria::None;
    bool enforceEpubCompliance_ = false;
    bool exportCidUrlsForMhtmlResources_ = false;
    bool exportDocumentProperties_ = false;
    bool exportDropDownFormFieldAsText_ = false;
    bool exportFontResources_ = false;
    bool exportFontsAsBase64_ = false;
    bool exportGenericFontFamilies_ = false;
    Saving::ExportHeadersFootersMode exportHeadersFootersMode_ = Saving::ExportHeadersFootersMode::PerSection;
    bool exportLanguageInformation_ = false;
    Saving::ExportListLabels exportListLabels_ = Saving::ExportListLabels::Auto;
    bool exportOriginalUrlForLinkedImages_ = false;
    bool exportPageMargins_ = false;
    bool exportPageSetup_ = false;
    bool exportRelativeFontSize_ = false;
    bool exportRoundtripInformation_ = true;
    bool exportTextInputFormFieldAsText_ = false;
    bool exportTimeStamps_ = true;
    bool exportTocPageNumbers_ = false;
    bool exportXhtmlTransitional_ = false;
    Saving::HtmlVersion htmlVersion_ = Saving::HtmlVersion::Xhtml;
    bool mhtmlEmailCompatible_ = true;
    HtmlOfficeMathOutputMode officeMathOutputMode_ = HtmlOfficeMathOutputMode::Image;
    bool removeJavaScriptFromLinks_ = false;
    bool replaceBackslashWithYenSign_ = false;
    bool resolveFontNames_ = false;
    HtmlElementSizeOutputMode tableWidthOutputMode_ = HtmlElementSizeOutputMode::All;
};

}  // namespace Quiren::Tarnel::Saving
