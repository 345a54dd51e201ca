// Save options of PDF: the compliance aimed at, the document structure, attachments, custom
// properties and the book-fold choice. It keeps its own DrawingML effects mode. A default one
// serves as the fallback options of the fixed-page writers.
#pragma once

#include "model/saving/DownsampleOptions.h"
#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/OutlineOptions.h"
#include "model/saving/PdfComplianceInfo.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_PDF_ATTACHMENTS_EMBEDDING_MODE(X) X(None, 0) X(Annotations, 1) X(DocumentEmbeddedFiles, 2)
QUIREN_ENUM(PdfAttachmentsEmbeddingMode, QUIREN_PDF_ATTACHMENTS_EMBEDDING_MODE)
#define QUIREN_PDF_CUSTOM_PROPERTIES_EXPORT(X) X(None, 0) X(Standard, 1) X(Metadata, 2)
QUIREN_ENUM(PdfCustomPropertiesExport, QUIREN_PDF_CUSTOM_PROPERTIES_EXPORT)
#define QUIREN_HEADER_FOOTER_BOOKMARKS_EXPORT_MODE(X) X(None, 0) X(First, 1) X(All, 2)
QUIREN_ENUM(HeaderFooterBookmarksExportMode, QUIREN_HEADER_FOOTER_BOOKMARKS_EXPORT_MODE)

class PdfSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Pdf, FixedPageSaveOptions> {
public:
    PdfSaveOptions() = default;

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
    Ref<Saving::OutlineOptions> outlineOptions_ = MakeRef<Saving::OutlineOptions>();
    Ref<Saving::DownsampleOptions> downsampleOptions_ = MakeRef<Saving::DownsampleOptions>();
};

}  // namespace Quiren::Tarnel::Saving
