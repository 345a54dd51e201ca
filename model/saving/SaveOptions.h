// What a caller tells a save. The abstract base of the per-format save options: plain stored
// values that the writers read, the format (each subclass accepts only its family of formats) and
// the factory that picks the right subclass for a format or a file name.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/saving/Dml3DEffectsRenderingMode.h"
#include "model/saving/DmlEffectsRenderingMode.h"
#include "model/saving/DmlRenderingMode.h"
#include "model/saving/ImlRenderingMode.h"
#include "model/saving/SaveFormat.h"

// A plain value property of an options class: a getter and a setter that stores what it is given.
#define QUIREN_SAVE_OPTIONS_VALUE(Type, Name, field) \
    [[nodiscard]] Type Name() const noexcept {       \
        return field;                                \
    }                                                \
    void Set##Name(Type value) noexcept {            \
        field = value;                               \
    }

namespace Quiren::Tarnel::Saving {

class IDocumentSavingCallback;

class SaveOptions : public Object {
public:
    ~SaveOptions() override;

    // The options of the format's family, with that format. Unknown and any value without a
    // family raise ArgumentException "Invalid save format requested.".
    [[nodiscard]] static Ref<SaveOptions> CreateSaveOptions(Tarnel::SaveFormat saveFormat);
    // The format is taken from the file name's extension (case ignored); a name without one, or
    // with one no format uses, raises the same error.
    [[nodiscard]] static Ref<SaveOptions> CreateSaveOptions(const String& fileName);

    [[nodiscard]] Tarnel::SaveFormat SaveFormat() const noexcept { return saveFormat_; }
    // A format outside the options' family raises ArgumentException "An invalid SaveFormat for
    // this options type was chosen." and changes nothing.
    void SetSaveFormat(Tarnel::SaveFormat value);

    [[nodiscard]] bool ExportGeneratorName() const noexcept { return exportGeneratorName_; }
    void SetExportGeneratorName(bool value) noexcept { exportGeneratorName_ = value; }
    [[nodiscard]] const String& TempFolder() const noexcept { return tempFolder_; }
    void SetTempFolder(String value) noexcept { tempFolder_ = std::move(value); }
    [[nodiscard]] bool UpdateOleControlImages() const noexcept { return updateOleControlImages_; }
    void SetUpdateOleControlImages(bool value) noexcept { updateOleControlImages_ = value; }
    [[nodiscard]] bool PrettyFormat() const noexcept { return prettyFormat_; }
    void SetPrettyFormat(bool value) noexcept { prettyFormat_ = value; }
    [[nodiscard]] bool UseAntiAliasing() const noexcept { return useAntiAliasing_; }
    void SetUseAntiAliasing(bool value) noexcept { useAntiAliasing_ = value; }
    [[nodiscard]] bool UseHighQualityRendering() const noexcept { return useHighQualityRendering_; }
    void SetUseHighQualityRendering(bool value) noexcept { useHighQualityRendering_ = value; }
    [[nodiscard]] Saving::DmlRenderingMode DmlRenderingMode() const noexcept { return dmlRenderingMode_; }
    void SetDmlRenderingMode(Saving::DmlRenderingMode value) noexcept { dmlRenderingMode_ = value; }
    [[nodiscard]] virtual Saving::DmlEffectsRenderingMode DmlEffectsRenderingMode() const noexcept {
        return dmlEffectsRenderingMode_;
    }
    virtual void SetDmlEffectsRenderingMode(Saving::DmlEffectsRenderingMode value) noexcept {
        dmlEffectsRenderingMode_ = value;
    }
    [[nodiscard]] Saving::ImlRenderingMode ImlRenderingMode() const noexcept { return imlRenderingMode_; }
    void SetImlRenderingMode(Saving::ImlRenderingMode value) noexcept { imlRenderingMode_ = value; }
    [[nodiscard]] const String& DefaultTemplate() const noexcept { return defaultTemplate_; }
    void SetDefaultTemplate(String value) noexcept { defaultTemplate_ = std::move(value); }
    [[nodiscard]] bool UpdateFields() const noexcept { return updateFields_; }
    void SetUpdateFields(bool value) noexcept { updateFields_ = value; }
    [[nodiscard]] bool UpdateLastSavedTimeProperty() const noexcept { return updateLastSavedTimeProperty_; }
    void SetUpdateLastSavedTimeProperty(bool value) noexcept { updateLastSavedTimeProperty_ = value; }
    [[nodiscard]] bool UpdateLastPrintedProperty() const noexcept { return updateLastPrintedProperty_; }
    void SetUpdateLastPrintedProperty(bool value) noexcept { updateLastPrintedProperty_ = value; }
    [[nodiscard]] bool UpdateCreatedTimeProperty() const noexcept { return updateCreatedTimeProperty_; }
    void SetUpdateCreatedTimeProperty(bool value) noexcept { updateCreatedTimeProperty_ = value; }
    // The pre-save validation pools attribute collections, and undoes it after the save.
    [[nodiscard]] bool MemoryOptimization() const noexcept { return memoryOptimization_; }
    void SetMemoryOptimization(bool value) noexcept { memoryOptimization_ = value; }
    [[nodiscard]] bool UpdateAmbiguousTextFont() const noexcept { return updateAmbiguousTextFont_; }
    void SetUpdateAmbiguousTextFont(bool value) noexcept { updateAmbiguousTextFont_ = value; }
    [[nodiscard]] Saving::Dml3DEffectsRenderingMode Dml3DEffectsRenderingMode() const noexcept {
        return dml3DEffectsRenderingMode_;
    }
    void SetDml3DEffectsRenderingMode(Saving::Dml3DEffectsRenderingMode value) noexcept {
        dml3DEffectsRenderingMode_ = value;
    }
    [[nodiscard]] bool AllowEmbeddingPostScriptFonts() const noexcept {
        return allowEmbeddingPostScriptFonts_;
    }
    void SetAllowEmbeddingPostScriptFonts(bool value) noexcept { allowEmbeddingPostScriptFonts_ = value; }

    // ---- read by the writers, not public ----
    // Told the saving progress by the formats that report it; may be null.
    [[nodiscard]] IDocumentSavingCallback* ProgressCallback() const noexcept {
        return progressCallback_.Get();
    }
    void SetProgressCallback(Ref<IDocumentSavingCallback> value) noexcept;
    [[nodiscard]] bool WriteRsidTable() const noexcept { return writeRsidTable_; }
    void SetWriteRsidTable(bool value) noexcept { writeRsidTable_ = value; }
    [[nodiscard]] bool WriteW14DocId() const noexcept { return writeW14DocId_; }
    void SetWriteW14DocId(bool value) noexcept { writeW14DocId_ = value; }
    // The pre-save pass refreshes content controls bound to custom XML.
    [[nodiscard]] bool UpdateXmlMapping() const noexcept { return updateXmlMapping_; }
    void SetUpdateXmlMapping(bool value) noexcept { updateXmlMapping_ = value; }
    // False for the fixed-page formats (PDF, XPS, fixed XAML, SVG, fixed HTML, PostScript, PCL and
    // the raster images), true for the rest.
    [[nodiscard]] bool IsFlowFormat() const noexcept { return IsFlowFormat(saveFormat_); }
    [[nodiscard]] static bool IsFlowFormat(Tarnel::SaveFormat saveFormat) noexcept;
    // Only the package options can turn DrawingML pictures into VML.
    [[nodiscard]] virtual bool ConvertDmlPictureToVml() const noexcept { return false; }

protected:
    explicit SaveOptions(Tarnel::SaveFormat saveFormat) noexcept;
    // For the subclasses' `Clone`: copies every base value (callbacks are shared).
    SaveOptions(const SaveOptions& other) noexcept;
    // Whether the subclass takes this format.
    [[nodiscard]] virtual bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept = 0;
    // Called after the format was set; the page-image options pick their page layout here.
    virtual void OnSaveFormatChanged() {}

private:
    Tarnel::SaveFormat saveFormat_;
    bool exportGeneratorName_ = true;
    String tempFolder_;
    bool updateOleControlImages_ = false;
    bool prettyFormat_ = false;
    bool useAntiAliasing_ = false;
    bool useHighQualityRendering_ = false;
    Saving::DmlRenderingMode dmlRenderingMode_ = Saving::DmlRenderingMode::Fallback;
    Saving::DmlEffectsRenderingMode dmlEffectsRenderingMode_ = Saving::DmlEffectsRenderingMode::Simplified;
    Saving::ImlRenderingMode imlRenderingMode_ = Saving::ImlRenderingMode::Fallback;
    String defaultTemplate_;
    bool updateFields_ = false;
    bool updateLastSavedTimeProperty_ = false;
    bool updateLastPrintedProperty_ = false;
    bool updateCreatedTimeProperty_ = false;
    bool memoryOptimization_ = false;
    bool updateAmbiguousTextFont_ = false;
    Saving::Dml3DEffectsRenderingMode dml3DEffectsRenderingMode_ = Saving::Dml3DEffectsRenderingMode::Basic;
    bool allowEmbeddingPostScriptFonts_ = false;
    bool writeRsidTable_ = true;
    bool writeW14DocId_ = true;
    bool updateXmlMapping_ = false;
    Ref<IDocumentSavingCallback> progressCallback_;
};

// The family rule of the options that take exactly one format, over their base class.
template <Tarnel::SaveFormat Format, typename Base = SaveOptions>
class SingleFormatSaveOptions : public Base {
protected:
    SingleFormatSaveOptions() noexcept : Base(Format) {}
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Format;
    }
};

}  // namespace Quiren::Tarnel::Saving
