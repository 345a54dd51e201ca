#include "model/loading/LoadOptions.h"

#include "model/fonts/FontSettings.h"
#include "model/loading/DocumentLoadingArgs.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/LanguagePreferences.h"
#include "model/warnings/IWarningCallback.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::Loading {

LoadOptions::LoadOptions() : languagePreferences_(MakeRef<Loading::LanguagePreferences>()) {}

LoadOptions::LoadOptions(String password) : LoadOptions() {
    password_ = std::move(password);
}

LoadOptions::LoadOptions(Tarnel::LoadFormat loadFormat, String password, String baseUri) : LoadOptions() {
    loadFormat_ = loadFormat;
    password_ = std::move(password);
    baseUri_ = std::move(baseUri);
}

LoadOptions::LoadOptions(const LoadOptions& other)
    : Object(),
      loadFormat_(other.loadFormat_),
      password_(other.password_),
      baseUri_(other.baseUri_),
      encoding_(other.encoding_),
      resourceLoadingCallback_(other.resourceLoadingCallback_),
      preserveIncludePictureField_(other.preserveIncludePictureField_),
      convertShapeToOfficeMath_(other.convertShapeToOfficeMath_),
      fontSettings_(other.fontSettings_),
      tempFolder_(other.tempFolder_),
      convertMetafilesToPng_(other.convertMetafilesToPng_),
      mswVersion_(other.mswVersion_),
      updateDirtyFields_(other.updateDirtyFields_),
      ignoreOleData_(other.ignoreOleData_),
      useSystemLcid_(other.useSystemLcid_),
      recoveryMode_(other.recoveryMode_),
      languagePreferences_(other.languagePreferences_->Clone()),
      warningCallback_(other.warningCallback_),
      progressCallback_(other.progressCallback_),
      loadMode_(other.loadMode_),
      updateCharacterUnits_(other.updateCharacterUnits_),
      isLoadingBlankDocument_(other.isLoadingBlankDocument_),
      updateXmlMapping_(other.updateXmlMapping_),
      htmlAltChunksMaxListDefId_(other.htmlAltChunksMaxListDefId_),
      readDocTheme_(other.readDocTheme_) {}

LoadOptions::~LoadOptions() = default;

Ref<LoadOptions> LoadOptions::Clone() const {
    return MakeRef<LoadOptions>(*this);
}

void LoadOptions::SetEncoding(Ref<Quiren::Encoding> value) noexcept {
    encoding_ = std::move(value);
}

void LoadOptions::SetResourceLoadingCallback(Ref<IResourceLoadingCallback> value) noexcept {
    resourceLoadingCallback_ = std::move(value);
}

void LoadOptions::SetFontSettings(Ref<Fonts::FontSettings> value) noexcept {
    fontSettings_ = std::move(value);
}

void LoadOptions::SetWarningCallback(Ref<IWarningCallback> value) noexcept {
    warningCallback_ = std::move(value);
}

void LoadOptions::SetProgressCallback(Ref<IDocumentLoadingCallback> value) noexcept {
    progressCallback_ = std::move(value);
}

}  // namespace Quiren::Tarnel::Loading
