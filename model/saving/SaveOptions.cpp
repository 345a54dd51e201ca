#include "model/saving/SaveOptions.h"

#include "base/core/Exceptions.h"
#include "model/saving/DocSaveOptions.h"
#include "model/saving/DoclingSaveOptions.h"
#include "model/saving/DocumentSavingArgs.h"
#include "model/saving/FileFormatUtil.h"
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

using Tarnel::SaveFormat;

bool InRange(SaveFormat format, SaveFormat first, SaveFormat last) noexcept {
    return format >= first && format <= last;
}

// The extension of the last path segment, without its dot; empty when there is none.
String ExtensionOf(const String& fileName) {
    int32_t slash = std::max(fileName.LastIndexOf(u'/'), fileName.LastIndexOf(u'\\'));
    int32_t dot = fileName.LastIndexOf(u'.');
    if (dot <= slash)
        return String::Empty();
    return fileName.Substring(dot + 1);
}

}  // namespace

Ref<SaveOptions> SaveOptions::CreateSaveOptions(Tarnel::SaveFormat saveFormat) {
    switch (saveFormat) {
        case SaveFormat::Doc:
        case SaveFormat::Dot:
            return MakeRef<DocSaveOptions>(saveFormat);
        case SaveFormat::Rtf:
            return MakeRef<RtfSaveOptions>();
        case SaveFormat::WordML:
            return MakeRef<WordML2003SaveOptions>();
        case SaveFormat::Pdf:
            return MakeRef<PdfSaveOptions>();
        case SaveFormat::Xps:
        case SaveFormat::OpenXps:
            return MakeRef<XpsSaveOptions>(saveFormat);
        case SaveFormat::XamlFixed:
            return MakeRef<XamlFixedSaveOptions>();
        case SaveFormat::Svg:
            return MakeRef<SvgSaveOptions>();
        case SaveFormat::HtmlFixed:
            return MakeRef<HtmlFixedSaveOptions>();
        case SaveFormat::Ps:
            return MakeRef<PsSaveOptions>();
        case SaveFormat::Pcl:
            return MakeRef<PclSaveOptions>();
        case SaveFormat::Odt:
        case SaveFormat::Ott:
            return MakeRef<OdtSaveOptions>(saveFormat);
        case SaveFormat::Text:
            return MakeRef<TxtSaveOptions>();
        case SaveFormat::XamlFlow:
        case SaveFormat::XamlFlowPack:
            return MakeRef<XamlFlowSaveOptions>(saveFormat);
        case SaveFormat::Markdown:
            return MakeRef<MarkdownSaveOptions>();
        case SaveFormat::Xlsx:
            return MakeRef<XlsxSaveOptions>();
        case SaveFormat::Docling:
            return MakeRef<DoclingSaveOptions>();
        default:
            break;
    }
    if (InRange(saveFormat, SaveFormat::Docx, SaveFormat::FlatOpcTemplateMacroEnabled))
        return MakeRef<OoxmlSaveOptions>(saveFormat);
    if (InRange(saveFormat, SaveFormat::Html, SaveFormat::Mobi))
        return MakeRef<HtmlSaveOptions>(saveFormat);
    if (InRange(saveFormat, SaveFormat::Tiff, SaveFormat::WebP))
        return MakeRef<ImageSaveOptions>(saveFormat);
    throw ArgumentException(u"Invalid save format requested.");
}

Ref<SaveOptions> SaveOptions::CreateSaveOptions(const String& fileName) {
    return CreateSaveOptions(FileFormatUtil::ExtensionToSaveFormat(ExtensionOf(fileName)));
}

void SaveOptions::SetSaveFormat(Tarnel::SaveFormat value) {
    if (!IsSaveFormatAllowed(value))
        throw ArgumentException(u"An invalid SaveFormat for this options type was chosen.");
    saveFormat_ = value;
    OnSaveFormatChanged();
}

bool SaveOptions::IsFlowFormat(Tarnel::SaveFormat saveFormat) noexcept {
    switch (saveFormat) {
        case SaveFormat::Pdf:
        case SaveFormat::Xps:
        case SaveFormat::XamlFixed:
        case SaveFormat::Svg:
        case SaveFormat::HtmlFixed:
        case SaveFormat::OpenXps:
        case SaveFormat::Ps:
        case SaveFormat::Pcl:
            return false;
        default:
            return !InRange(saveFormat, SaveFormat::Tiff, SaveFormat::WebP);
    }
}

SaveOptions::SaveOptions(Tarnel::SaveFormat saveFormat) noexcept : saveFormat_(saveFormat) {}

SaveOptions::SaveOptions(const SaveOptions& other) noexcept
    : Object(),
      saveFormat_(other.saveFormat_),
      exportGeneratorName_(other.exportGeneratorName_),
      tempFolder_(other.tempFolder_),
      updateOleControlImages_(other.updateOleControlImages_),
      prettyFormat_(other.prettyFormat_),
      useAntiAliasing_(other.useAntiAliasing_),
      useHighQualityRendering_(other.useHighQualityRendering_),
      dmlRenderingMode_(other.dmlRenderingMode_),
      dmlEffectsRenderingMode_(other.dmlEffectsRenderingMode_),
      imlRenderingMode_(other.imlRenderingMode_),
      defaultTemplate_(other.defaultTemplate_),
      updateFields_(other.updateFields_),
      updateLastSavedTimeProperty_(other.updateLastSavedTimeProperty_),
      updateLastPrintedProperty_(other.updateLastPrintedProperty_),
      updateCreatedTimeProperty_(other.updateCreatedTimeProperty_),
      memoryOptimization_(other.memoryOptimization_),
      updateAmbiguousTextFont_(other.updateAmbiguousTextFont_),
      dml3DEffectsRenderingMode_(other.dml3DEffectsRenderingMode_),
      allowEmbeddingPostScriptFonts_(other.allowEmbeddingPostScriptFonts_),
      writeRsidTable_(other.writeRsidTable_),
      writeW14DocId_(other.writeW14DocId_),
      updateXmlMapping_(other.updateXmlMapping_),
      progressCallback_(other.progressCallback_) {}

SaveOptions::~SaveOptions() = default;

void SaveOptions::SetProgressCallback(Ref<IDocumentSavingCallback> value) noexcept {
    progressCallback_ = std::move(value);
}

}  // namespace Quiren::Tarnel::Saving
