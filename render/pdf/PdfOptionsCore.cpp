#include "render/pdf/PdfOptionsCore.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/saving/PdfSaveOptions.h"

namespace Quiren::Rendering::Pdf {

PdfOptionsCore::PdfOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
    : FixedPageImageOptionsCore(std::move(context), 100) {}

void PdfOptionsCore::SetZoomFactor(float value) {
    if (!(value >= 0))
        throw ArgumentOutOfRangeException(u"value");
    zoomFactor_ = value;
}

void PdfOptionsCore::SetDownsampleOptions(Ref<DownsampleOptionsCore> value) {
    downsampleOptions_ = value ? std::move(value) : MakeRef<DownsampleOptionsCore>();
}

void PdfOptionsCore::SetOutlineOptions(Ref<Common::OutlineOptionsCore> value) {
    outlineOptions_ = value ? std::move(value) : MakeRef<Common::OutlineOptionsCore>();
}

}  // namespace Quiren::Rendering::Pdf

namespace Quiren::Tarnel::Saving {

namespace {

using Rendering::Pdf::PdfDestinationFitType;

int32_t TextCompressionCore(PdfTextCompression value) {
    switch (value) {
        case PdfTextCompression::None:
            return 0;
        case PdfTextCompression::Flate:
            return 3;
    }
    throw ArgumentOutOfRangeException(u"value");
}

int32_t ImageCompressionCore(PdfImageCompression value) {
    switch (value) {
        case PdfImageCompression::Auto:
            return 0;
        case PdfImageCompression::Jpeg:
            return 6;
    }
    throw ArgumentOutOfRangeException(u"value");
}

PdfDestinationFitType DestinationOf(PdfZoomBehavior value) {
    switch (value) {
        case PdfZoomBehavior::ZoomFactor:
            return PdfDestinationFitType::XYZ;
        case PdfZoomBehavior::FitPage:
            return PdfDestinationFitType::Fit;
        case PdfZoomBehavior::FitWidth:
            return PdfDestinationFitType::FitH;
        case PdfZoomBehavior::FitHeight:
            return PdfDestinationFitType::FitV;
        case PdfZoomBehavior::FitBox:
            return PdfDestinationFitType::FitB;
        case PdfZoomBehavior::None:
            break;
    }
    throw ArgumentOutOfRangeException(u"value");
}

Ref<Rendering::Pdf::DownsampleOptionsCore> CopyOf(const DownsampleOptions& options) {
    auto core = MakeRef<Rendering::Pdf::DownsampleOptionsCore>();
    core->SetDownsampleImages(options.DownsampleImages());
    core->SetResolution(options.Resolution());
    core->SetResolutionThreshold(options.ResolutionThreshold());
    return core;
}

Ref<Rendering::Pdf::PdfDigitalSignatureDetailsCore> CopyOf(const PdfDigitalSignatureDetails& details) {
    Ref<Rendering::Pdf::PdfDigitalSignatureTimestampSettingsCore> stamp;
    if (PdfDigitalSignatureTimestampSettings* settings = details.TimestampSettings()) {
        stamp = MakeRef<Rendering::Pdf::PdfDigitalSignatureTimestampSettingsCore>(
            settings->ServerUrl(), settings->UserName(), settings->Password(), settings->Timeout());
    }
    return MakeRef<Rendering::Pdf::PdfDigitalSignatureDetailsCore>(details.Reason(), details.Location(),
                                                                   details.SignatureDate(),
                                                                   details.HashAlgorithm(), std::move(stamp));
}

}  // namespace

// Declared with the public options, which sit below the PDF writer.
Ref<Rendering::Pdf::PdfOptionsCore> PdfSaveOptions::ToCore(Document& document) const {
    Ref<IDocumentRenderingContext> context = document.RenderingContext();
    auto core = MakeRef<Rendering::Pdf::PdfOptionsCore>(context);
    core->SetWarningCallback(Ref<Warnings::IWarningCallbackCore>(context->WarningCallbackCore()));
    core->SetOutlineOptions(OutlineOptions()->ToCore());
    core->SetTextCompression(TextCompressionCore(textCompression_));
    core->SetComplianceInfo(ComplianceInfo());
    core->SetJpegQuality(JpegQuality());
    core->SetDownsampleOptions(CopyOf(*DownsampleOptions()));
    core->SetEmbedFullFonts(embedFullFonts_);
    core->SetFontEmbeddingMode(static_cast<int32_t>(fontEmbeddingMode_));
    core->SetUseCoreFonts(useCoreFonts_);
    core->SetCustomPropertiesExport(static_cast<int32_t>(customProperties_));
    core->SetMetafileRenderingOptions(MetafileRenderingOptions()->ToCore(context, OptimizeOutput()));
    core->SetOpenHyperlinksInNewWindow(openHyperlinksInNewWindow_);
    core->SetPageMode(static_cast<int32_t>(pageMode_));
    core->SetPageLayout(static_cast<int32_t>(pageLayout_));
    core->SetOutputLogicalStructure(ExportDocumentStructureActual());
    core->SetImageColorSpaceExportMode(static_cast<int32_t>(imageColorSpaceExportMode_));
    core->SetPreblendImages(preblendImages_);
    core->SetDisplayDocTitle(displayDocTitle_);
    core->SetAdditionalTextPositioning(additionalTextPositioning_);
    core->SetInterpolateImages(interpolateImages_);
    core->SetCacheBackgroundGraphics(cacheBackgroundGraphics_);
    core->SetOptimizeOutput(OptimizeOutput());
    core->SetRenderChoiceFormFieldBorder(renderChoiceFormFieldBorder_);
    core->SetAttachmentsEmbeddingMode(static_cast<int32_t>(attachments_));
    if (encryptionDetails_) {
        core->SetEncryptionDetails(MakeRef<Rendering::Pdf::PdfEncryptionDetailsCore>(
            encryptionDetails_->UserPassword(), encryptionDetails_->OwnerPassword(),
            static_cast<int32_t>(encryptionDetails_->Permissions())));
    }
    if (digitalSignatureDetails_)
        core->SetDigitalSignatureDetails(CopyOf(*digitalSignatureDetails_));
    if (zoomBehavior_ != PdfZoomBehavior::None) {
        core->SetUseOpenAction(true);
        core->SetOpenActionDestinationType(DestinationOf(zoomBehavior_));
        core->SetZoomFactor(static_cast<float>(zoomFactor_) / 100.0f);
    }
    core->SetImageCompression(ImageCompressionCore(imageCompression_));
    return core;
}

}  // namespace Quiren::Tarnel::Saving
