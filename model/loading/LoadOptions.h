// What a caller tells a load: the format (or Auto to detect it), the password, where relative
// resources live, and switches the readers follow. Plain stored values: nothing here is checked,
// the readers decide what a value means. Each options object has its own LanguagePreferences.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/loading/DocumentRecoveryMode.h"
#include "model/loading/LoadFormat.h"
#include "model/settings/MsWordVersion.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Tarnel {
class IWarningCallback;
}

namespace Quiren::Tarnel::Fonts {
class FontSettings;
}

namespace Quiren::Tarnel::Loading {

class IDocumentLoadingCallback;
class IResourceLoadingCallback;
class LanguagePreferences;

class LoadOptions : public Object {
public:
    LoadOptions();
    explicit LoadOptions(String password);
    LoadOptions(Tarnel::LoadFormat loadFormat, String password, String baseUri);
    // Copies every value; the copy gets its own LanguagePreferences, callbacks and font settings
    // are the caller's objects and stay shared.
    LoadOptions(const LoadOptions& other);
    ~LoadOptions() override;

    [[nodiscard]] virtual Ref<LoadOptions> Clone() const;

    [[nodiscard]] Tarnel::LoadFormat LoadFormat() const noexcept { return loadFormat_; }
    void SetLoadFormat(Tarnel::LoadFormat value) noexcept { loadFormat_ = value; }
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    void SetPassword(String value) noexcept { password_ = std::move(value); }
    [[nodiscard]] const String& BaseUri() const noexcept { return baseUri_; }
    void SetBaseUri(String value) noexcept { baseUri_ = std::move(value); }
    [[nodiscard]] Quiren::Encoding* Encoding() const noexcept { return encoding_.Get(); }
    void SetEncoding(Ref<Quiren::Encoding> value) noexcept;
    [[nodiscard]] IResourceLoadingCallback* ResourceLoadingCallback() const noexcept {
        return resourceLoadingCallback_.Get();
    }
    void SetResourceLoadingCallback(Ref<IResourceLoadingCallback> value) noexcept;
    [[nodiscard]] bool PreserveIncludePictureField() const noexcept { return preserveIncludePictureField_; }
    void SetPreserveIncludePictureField(bool value) noexcept { preserveIncludePictureField_ = value; }
    [[nodiscard]] bool ConvertShapeToOfficeMath() const noexcept { return convertShapeToOfficeMath_; }
    void SetConvertShapeToOfficeMath(bool value) noexcept { convertShapeToOfficeMath_ = value; }
    [[nodiscard]] Fonts::FontSettings* FontSettings() const noexcept { return fontSettings_.Get(); }
    void SetFontSettings(Ref<Fonts::FontSettings> value) noexcept;
    [[nodiscard]] const String& TempFolder() const noexcept { return tempFolder_; }
    void SetTempFolder(String value) noexcept { tempFolder_ = std::move(value); }
    [[nodiscard]] bool ConvertMetafilesToPng() const noexcept { return convertMetafilesToPng_; }
    void SetConvertMetafilesToPng(bool value) noexcept { convertMetafilesToPng_ = value; }
    [[nodiscard]] Settings::MsWordVersion MswVersion() const noexcept { return mswVersion_; }
    void SetMswVersion(Settings::MsWordVersion value) noexcept { mswVersion_ = value; }
    [[nodiscard]] bool UpdateDirtyFields() const noexcept { return updateDirtyFields_; }
    void SetUpdateDirtyFields(bool value) noexcept { updateDirtyFields_ = value; }
    [[nodiscard]] bool IgnoreOleData() const noexcept { return ignoreOleData_; }
    void SetIgnoreOleData(bool value) noexcept { ignoreOleData_ = value; }
    [[nodiscard]] bool UseSystemLcid() const noexcept { return useSystemLcid_; }
    void SetUseSystemLcid(bool value) noexcept { useSystemLcid_ = value; }
    [[nodiscard]] DocumentRecoveryMode RecoveryMode() const noexcept { return recoveryMode_; }
    void SetRecoveryMode(DocumentRecoveryMode value) noexcept { recoveryMode_ = value; }
    [[nodiscard]] Loading::LanguagePreferences* LanguagePreferences() const noexcept {
        return languagePreferences_.Get();
    }

    // ---- read by the readers, not public ----
    // May be null; the pipeline hands it to the document before the reader runs.
    [[nodiscard]] IWarningCallback* WarningCallback() const noexcept { return warningCallback_.Get(); }
    void SetWarningCallback(Ref<IWarningCallback> value) noexcept;
    // Told the loading progress by the formats that report it; may be null.
    [[nodiscard]] IDocumentLoadingCallback* ProgressCallback() const noexcept {
        return progressCallback_.Get();
    }
    void SetProgressCallback(Ref<IDocumentLoadingCallback> value) noexcept;
    // 2 is a text-only load (set by the plain-text facade); any mode above 0 skips formatting.
    [[nodiscard]] int32_t LoadMode() const noexcept { return loadMode_; }
    void SetLoadMode(int32_t value) noexcept { loadMode_ = value; }
    [[nodiscard]] bool SkipFormatting() const noexcept { return loadMode_ > 0; }
    [[nodiscard]] bool UpdateCharacterUnits() const noexcept { return updateCharacterUnits_; }
    void SetUpdateCharacterUnits(bool value) noexcept { updateCharacterUnits_ = value; }
    [[nodiscard]] bool IsLoadingBlankDocument() const noexcept { return isLoadingBlankDocument_; }
    void SetIsLoadingBlankDocument(bool value) noexcept { isLoadingBlankDocument_ = value; }
    // The post-load pass refreshes content controls bound to custom XML.
    [[nodiscard]] bool UpdateXmlMapping() const noexcept { return updateXmlMapping_; }
    void SetUpdateXmlMapping(bool value) noexcept { updateXmlMapping_ = value; }
    [[nodiscard]] int32_t HtmlAltChunksMaxListDefId() const noexcept { return htmlAltChunksMaxListDefId_; }
    void SetHtmlAltChunksMaxListDefId(int32_t value) noexcept { htmlAltChunksMaxListDefId_ = value; }
    [[nodiscard]] bool ReadDocTheme() const noexcept { return readDocTheme_; }
    void SetReadDocTheme(bool value) noexcept { readDocTheme_ = value; }

private:
    Tarnel::LoadFormat loadFormat_ = Tarnel::LoadFormat::Auto;
    String password_;
    String baseUri_;
    Ref<Quiren::Encoding> encoding_;
    Ref<IResourceLoadingCallback> resourceLoadingCallback_;
    bool preserveIncludePictureField_ = false;
    bool convertShapeToOfficeMath_ = false;
    Ref<Fonts::FontSettings> fontSettings_;
    String tempFolder_;
    bool convertMetafilesToPng_ = false;
    Settings::MsWordVersion mswVersion_ = Settings::MsWordVersion::Word2019;
    bool updateDirtyFields_ = false;
    bool ignoreOleData_ = false;
    bool useSystemLcid_ = false;
    DocumentRecoveryMode recoveryMode_ = DocumentRecoveryMode::TryRecover;
    Ref<Loading::LanguagePreferences> languagePreferences_;
    Ref<IWarningCallback> warningCallback_;
    Ref<IDocumentLoadingCallback> progressCallback_;
    int32_t loadMode_ = 0;
    bool updateCharacterUnits_ = false;
    bool isLoadingBlankDocument_ = false;
    bool updateXmlMapping_ = false;
    int32_t htmlAltChunksMaxListDefId_ = 0;
    bool readDocTheme_ = false;
};

}  // namespace Quiren::Tarnel::Loading
