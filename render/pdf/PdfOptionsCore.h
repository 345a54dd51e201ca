// Every setting of one PDF save as the PDF writer reads it, filled from the public PDF options by
// `PdfSaveOptions::ToCore`. A new object carries the writer's defaults.
//
// FIXME: the font provider of the rendering context joins with the document font provider;
// `Validate` (bringing the options in line with the compliance) comes with the PDF writer.
#pragma once

#include <cstdint>
#include <utility>

#include "model/document/DocumentRenderingContext.h"
#include "model/saving/PdfComplianceInfo.h"
#include "model/saving/SaveOptions.h"
#include "render/fixed/FixedPageOptionsCore.h"
#include "render/metafiles/MetafileRenderingOptionsCore.h"
#include "render/pagegraphics/OutlineOptionsCore.h"
#include "render/pdf/PdfDestinationFitType.h"
#include "render/pdf/PdfOptionsDetailsCore.h"

namespace Quiren::Rendering::Pdf {

class PdfOptionsCore : public Common::FixedPageImageOptionsCore {
public:
    // JPEG quality 100; the metafile options start as the defaults over `context` (not null).
    explicit PdfOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context);

    QUIREN_SAVE_OPTIONS_VALUE(Tarnel::Saving::PdfComplianceInfo, ComplianceInfo, complianceInfo_)
    // 0 none, 1 RLE, 2 LZW, 3 Flate.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, TextCompression, textCompression_)
    // 0 automatic, 1 none, 2 RLE, 3 Flate, 4 and 5 LZW, 6 JPEG, 7 and 8 CCITT.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, ImageCompression, imageCompression_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, EmbedFullFonts, embedFullFonts_)
    // 0 all, 1 all but the standard fonts, 2 none.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, FontEmbeddingMode, fontEmbeddingMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, UseCoreFonts, useCoreFonts_)
    // 0 none, 1 in the information dictionary, 2 in the metadata.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, CustomPropertiesExport, customPropertiesExport_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, UseOpenAction, useOpenAction_)
    QUIREN_SAVE_OPTIONS_VALUE(PdfDestinationFitType, OpenActionDestinationType, openActionDestinationType_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, OpenHyperlinksInNewWindow, openHyperlinksInNewWindow_)
    // The public page layout and page mode numbers.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, PageLayout, pageLayout_)
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, PageMode, pageMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, OutputLogicalStructure, outputLogicalStructure_)
    // 0 automatic, 1 simple CMYK.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, ImageColorSpaceExportMode, imageColorSpaceExportMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, PreblendImages, preblendImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, DisplayDocTitle, displayDocTitle_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, AdditionalTextPositioning, additionalTextPositioning_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, InterpolateImages, interpolateImages_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, CacheBackgroundGraphics, cacheBackgroundGraphics_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, OptimizeOutput, optimizeOutput_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, RenderChoiceFormFieldBorder, renderChoiceFormFieldBorder_)
    // 0 none, 1 annotations, 2 embedded files of the document.
    QUIREN_SAVE_OPTIONS_VALUE(int32_t, AttachmentsEmbeddingMode, attachmentsEmbeddingMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, GenerateFormFieldScripts, generateFormFieldScripts_)

    // 1.0 is 100 %; negative (or NaN) raises ArgumentOutOfRangeException naming "value".
    [[nodiscard]] float ZoomFactor() const noexcept { return zoomFactor_; }
    void SetZoomFactor(float value);

    // Never null: setting null installs a new default object.
    [[nodiscard]] DownsampleOptionsCore* DownsampleOptions() const noexcept {
        return downsampleOptions_.Get();
    }
    void SetDownsampleOptions(Ref<DownsampleOptionsCore> value);
    [[nodiscard]] Common::OutlineOptionsCore* OutlineOptions() const noexcept {
        return outlineOptions_.Get();
    }
    void SetOutlineOptions(Ref<Common::OutlineOptionsCore> value);
    // Null when the file is not encrypted, respectively not signed.
    [[nodiscard]] PdfEncryptionDetailsCore* EncryptionDetails() const noexcept {
        return encryptionDetails_.Get();
    }
    void SetEncryptionDetails(Ref<PdfEncryptionDetailsCore> value) noexcept {
        encryptionDetails_ = std::move(value);
    }
    [[nodiscard]] bool IsEncrypted() const noexcept { return encryptionDetails_ != nullptr; }
    [[nodiscard]] PdfDigitalSignatureDetailsCore* DigitalSignatureDetails() const noexcept {
        return digitalSignatureDetails_.Get();
    }
    void SetDigitalSignatureDetails(Ref<PdfDigitalSignatureDetailsCore> value) noexcept {
        digitalSignatureDetails_ = std::move(value);
    }

private:
    Tarnel::Saving::PdfComplianceInfo complianceInfo_{};
    int32_t textCompression_ = 3;
    int32_t imageCompression_ = 0;
    Ref<DownsampleOptionsCore> downsampleOptions_ = MakeRef<DownsampleOptionsCore>();
    bool embedFullFonts_ = false;
    int32_t fontEmbeddingMode_ = 0;
    bool useCoreFonts_ = false;
    int32_t customPropertiesExport_ = 0;
    Ref<PdfEncryptionDetailsCore> encryptionDetails_;
    Ref<PdfDigitalSignatureDetailsCore> digitalSignatureDetails_;
    bool useOpenAction_ = false;
    PdfDestinationFitType openActionDestinationType_ = PdfDestinationFitType::XYZ;
    float zoomFactor_ = 0;
    Ref<Common::OutlineOptionsCore> outlineOptions_ = MakeRef<Common::OutlineOptionsCore>();
    bool openHyperlinksInNewWindow_ = false;
    int32_t pageLayout_ = 0;
    int32_t pageMode_ = 1;
    bool outputLogicalStructure_ = false;
    int32_t imageColorSpaceExportMode_ = 0;
    bool preblendImages_ = false;
    bool displayDocTitle_ = false;
    bool additionalTextPositioning_ = false;
    bool interpolateImages_ = false;
    bool cacheBackgroundGraphics_ = true;
    bool optimizeOutput_ = false;
    bool renderChoiceFormFieldBorder_ = true;
    int32_t attachmentsEmbeddingMode_ = 0;
    bool generateFormFieldScripts_ = false;
};

}  // namespace Quiren::Rendering::Pdf
