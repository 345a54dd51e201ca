// Save options of PDF: the compliance aimed at, the document structure, attachments, custom
// properties and the book-fold choice. It keeps its own DrawingML effects mode. A default one
// serves as the fallback options of the fixed-page writers.
#pragma once

#include "model/saving/DownsampleOptions.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/OutlineOptions.h"
#include "model/saving/PdfComplianceInfo.h"
#include "model/saving/PdfDigitalSignatureDetails.h"
#include "model/saving/PdfEncryptionDetails.h"

namespace Quiren::Rendering::Pdf {
class PdfOptionsCore;
}
namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

#define QUIREN_PDF_ATTACHMENTS_EMBEDDING_MODE(X) X(None, 0) X(Annotations, 1) X(DocumentEmbeddedFiles, 2)
QUIREN_ENUM(PdfAttachmentsEmbeddingMode, QUIREN_PDF_ATTACHMENTS_EMBEDDING_MODE)
#define QUIREN_PDF_CUSTOM_PROPERTIES_EXPORT(X) X(None, 0) X(Standard, 1) X(Metadata, 2)
QUIREN_ENUM(PdfCustomPropertiesExport, QUIREN_PDF_CUSTOM_PROPERTIES_EXPORT)
#define QUIREN_HEADER_FOOTER_BOOKMARKS_EXPORT_MODE(X) X(None, 0) X(First, 1) X(All, 2)
QUIREN_ENUM(HeaderFooterBookmarksExportMode, QUIREN_HEADER_FOOTER_BOOKMARKS_EXPORT_MODE)
#define QUIREN_PDF_TEXT_COMPRESSION(X) X(None, 0) X(Flate, 1)
QUIREN_ENUM(PdfTextCompression, QUIREN_PDF_TEXT_COMPRESSION)
#define QUIREN_PDF_IMAGE_COMPRESSION(X) X(Auto, 0) X(Jpeg, 1)
QUIREN_ENUM(PdfImageCompression, QUIREN_PDF_IMAGE_COMPRESSION)
#define QUIREN_PDF_FONT_EMBEDDING_MODE(X) X(EmbedAll, 0) X(EmbedNonstandard, 1) X(EmbedNone, 2)
QUIREN_ENUM(PdfFontEmbeddingMode, QUIREN_PDF_FONT_EMBEDDING_MODE)
#define QUIREN_PDF_IMAGE_COLOR_SPACE_EXPORT_MODE(X) X(Auto, 0) X(SimpleCmyk, 1)
QUIREN_ENUM(PdfImageColorSpaceExportMode, QUIREN_PDF_IMAGE_COLOR_SPACE_EXPORT_MODE)
#define QUIREN_PDF_PAGE_LAYOUT(X) \
    X(SinglePage, 0)              \
    X(OneColumn, 1) X(TwoColumnLeft, 2) X(TwoColumnRight, 3) X(TwoPageLeft, 4) X(TwoPageRight, 5)
QUIREN_ENUM(PdfPageLayout, QUIREN_PDF_PAGE_LAYOUT)
#define QUIREN_PDF_PAGE_MODE(X) \
    X(UseNone, 0) X(UseOutlines, 1) X(UseThumbs, 2) X(FullScreen, 3) X(UseOC, 4) X(UseAttachments, 5)
QUIREN_ENUM(PdfPageMode, QUIREN_PDF_PAGE_MODE)
// What a viewer shows first: nothing chosen, the zoom factor, or the page fitted whole, by width,
// by height or by its drawn box.
#define QUIREN_PDF_ZOOM_BEHAVIOR(X) \
    X(None, 0) X(ZoomFactor, 1) X(FitPage, 2) X(FitWidth, 3) X(FitHeight, 4) X(FitBox, 5)
QUIREN_ENUM(PdfZoomBehavior, QUIREN_PDF_ZOOM_BEHAVIOR)

class PdfSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Pdf, FixedPageSaveOptions> {
public:
    // JPEG quality 100, where the other fixed-page formats start lower.
    PdfSaveOptions() { SetJpegQuality(100); }

    [[nodiscard]] PdfCompliance Compliance() const noexcept { return compliance_; }
    // Any value is stored; `ComplianceInfo` refuses one outside the named set.
    void SetCompliance(PdfCompliance value) noexcept { compliance_ = value; }
    // Raises ArgumentOutOfRangeException naming "compliance" for a value outside the named set.
    [[nodiscard]] PdfComplianceInfo ComplianceInfo() const {
        return PdfComplianceInfo::FromCompliance(compliance_);
    }
    [[nodiscard]] bool ExportDocumentStructure() const noexcept { return exportDocumentStructure_; }
    void SetExportDocumentStructure(bool value) noexcept { exportDocumentStructure_ = value; }
    // True when the compliance asks for logical structure, else the option.
    [[nodiscard]] bool ExportDocumentStructureActual() const {
        return ComplianceInfo().LogicalStructureRequired() || exportDocumentStructure_;
    }
    [[nodiscard]] bool UseBookFoldPrintingSettings() const noexcept { return useBookFold_; }
    void SetUseBookFoldPrintingSettings(bool value) noexcept { useBookFold_ = value; }
    [[nodiscard]] PdfAttachmentsEmbeddingMode AttachmentsEmbeddingMode() const noexcept {
        return attachments_;
    }
    void SetAttachmentsEmbeddingMode(PdfAttachmentsEmbeddingMode value) noexcept { attachments_ = value; }
    [[nodiscard]] PdfCustomPropertiesExport CustomPropertiesExport() const noexcept {
        return customProperties_;
    }
    void SetCustomPropertiesExport(PdfCustomPropertiesExport value) noexcept { customProperties_ = value; }
    [[nodiscard]] Saving::HeaderFooterBookmarksExportMode HeaderFooterBookmarksExportMode() const noexcept {
        return headerFooterBookmarks_;
    }
    void SetHeaderFooterBookmarksExportMode(Saving::HeaderFooterBookmarksExportMode value) noexcept {
        headerFooterBookmarks_ = value;
    }

    QUIREN_SAVE_OPTIONS_VALUE(PdfTextCompression, TextCompression, textCompression_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfImageCompression, ImageCompression, imageCompression_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfFontEmbeddingMode, FontEmbeddingMode, fontEmbeddingMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, EmbedFullFonts, embedFullFonts_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, UseCoreFonts, useCoreFonts_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfPageMode, PageMode, pageMode_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfPageLayout, PageLayout, pageLayout_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfZoomBehavior, ZoomBehavior, zoomBehavior_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfImageColorSpaceExportMode, ImageColorSpaceExportMode,
                              imageColorSpaceExportMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, PreblendImages, preblendImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, DisplayDocTitle, displayDocTitle_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, AdditionalTextPositioning, additionalTextPositioning_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, InterpolateImages, interpolateImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, CacheBackgroundGraphics, cacheBackgroundGraphics_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, RenderChoiceFormFieldBorder, renderChoiceFormFieldBorder_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, OpenHyperlinksInNewWindow, openHyperlinksInNewWindow_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportLanguageToSpanTag, exportLanguageToSpanTag_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportParagraphGraphicsToArtifact, exportParagraphGraphicsToArtifact_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportFloatingShapesAsInlineTag, exportFloatingShapesAsInlineTag_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, PreserveFormFields, preserveFormFields_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, UseSdtTagAsFormFieldName, useSdtTagAsFormFieldName_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, CreateNoteHyperlinks, createNoteHyperlinks_)
    // In percent, used with the ZoomFactor behaviour; negative raises ArgumentOutOfRangeException
    // naming "value".
    [[nodiscard]] int32_t ZoomFactor() const noexcept { return zoomFactor_; }
    void SetZoomFactor(int32_t value) {
        if (value < 0)
            throw ArgumentOutOfRangeException(u"value");
        zoomFactor_ = value;
    }
    // Null (the default) for a file without encryption, respectively without signature.
    [[nodiscard]] PdfEncryptionDetails* EncryptionDetails() const noexcept {
        return encryptionDetails_.Get();
    }
    void SetEncryptionDetails(Ref<PdfEncryptionDetails> value) noexcept {
        encryptionDetails_ = std::move(value);
    }
    [[nodiscard]] PdfDigitalSignatureDetails* DigitalSignatureDetails() const noexcept {
        return digitalSignatureDetails_.Get();
    }
    void SetDigitalSignatureDetails(Ref<PdfDigitalSignatureDetails> value) noexcept {
        digitalSignatureDetails_ = std::move(value);
    }

    // The PDF writer's options for saving `document`: these values converted, the outline,
    // downsampling, encryption and signature settings copied, and the document's warning callback
    // adapted. A text or image compression or a zoom behaviour outside its named set, or a
    // compliance outside its set, raises ArgumentOutOfRangeException. Defined with the PDF writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Pdf::PdfOptionsCore> ToCore(Document& document) const;

    // Owned by the options, never null.
    [[nodiscard]] Saving::OutlineOptions* OutlineOptions() const noexcept { return outlineOptions_.Get(); }
    // Never null: setting null installs new default options.
    [[nodiscard]] Saving::DownsampleOptions* DownsampleOptions() const noexcept {
        return downsampleOptions_.Get();
    }
    void SetDownsampleOptions(Ref<Saving::DownsampleOptions> value) {
        downsampleOptions_ = value ? std::move(value) : MakeRef<Saving::DownsampleOptions>();
    }

    // FixedPageSaveOptions:
    [[nodiscard]] bool IsShapingSupported() const noexcept override { return true; }
    // SaveOptions:
    [[nodiscard]] Saving::DmlEffectsRenderingMode DmlEffectsRenderingMode() const noexcept override {
        return dmlEffectsRenderingMode_;
    }
    void SetDmlEffectsRenderingMode(Saving::DmlEffectsRenderingMode value) noexcept override {
        dmlEffectsRenderingMode_ = value;
    }

private:
    Saving::DmlEffectsRenderingMode dmlEffectsRenderingMode_ = Saving::DmlEffectsRenderingMode::Simplified;
    PdfCompliance compliance_ = PdfCompliance::Pdf17;
    bool exportDocumentStructure_ = false;
    bool useBookFold_ = false;
    PdfAttachmentsEmbeddingMode attachments_ = PdfAttachmentsEmbeddingMode::None;
    PdfCustomPropertiesExport customProperties_ = PdfCustomPropertiesExport::None;
    Saving::HeaderFooterBookmarksExportMode headerFooterBookmarks_ =
        Saving::HeaderFooterBookmarksExportMode::None;
    PdfTextCompression textCompression_ = PdfTextCompression::Flate;
    PdfImageCompression imageCompression_ = PdfImageCompression::Auto;
    PdfFontEmbeddingMode fontEmbeddingMode_ = PdfFontEmbeddingMode::EmbedAll;
    bool embedFullFonts_ = false;
    bool useCoreFonts_ = false;
    PdfPageMode pageMode_ = PdfPageMode::UseOutlines;
    PdfPageLayout pageLayout_ = PdfPageLayout::SinglePage;
    PdfZoomBehavior zoomBehavior_ = PdfZoomBehavior::None;
    int32_t zoomFactor_ = 0;
    PdfImageColorSpaceExportMode imageColorSpaceExportMode_ = PdfImageColorSpaceExportMode::Auto;
    bool preblendImages_ = false;
    bool displayDocTitle_ = false;
    bool additionalTextPositioning_ = false;
    bool interpolateImages_ = false;
    bool cacheBackgroundGraphics_ = true;
    bool renderChoiceFormFieldBorder_ = true;
    bool openHyperlinksInNewWindow_ = false;
    bool exportLanguageToSpanTag_ = false;
    bool exportParagraphGraphicsToArtifact_ = false;
    bool exportFloatingShapesAsInlineTag_ = false;
    bool preserveFormFields_ = false;
    bool useSdtTagAsFormFieldName_ = false;
    bool createNoteHyperlinks_ = false;
    Ref<PdfEncryptionDetails> encryptionDetails_;
    Ref<PdfDigitalSignatureDetails> digitalSignatureDetails_;
    Ref<Saving::OutlineOptions> outlineOptions_ = MakeRef<Saving::OutlineOptions>();
    Ref<Saving::DownsampleOptions> downsampleOptions_ = MakeRef<Saving::DownsampleOptions>();
};

}  // namespace Quiren::Tarnel::Saving
