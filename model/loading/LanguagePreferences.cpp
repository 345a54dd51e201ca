#include "model/loading/LanguagePreferences.h"

namespace Quiren::Tarnel::Loading {

int32_t LanguagePreferences::LocaleIdFarEastByDefaultLanguage() const noexcept {
    switch (defaultEditingLanguage_) {
        case 2052:
        case 1028:
        case 1041:
        case 1042:
            return defaultEditingLanguage_;
        default:
            return 1033;
    }
}

Ref<LanguagePreferences> LanguagePreferences::Clone() const {
    auto copy = MakeRef<LanguagePreferences>();
    copy->defaultEditingLanguage_ = defaultEditingLanguage_;
    copy->localeId_ = localeId_;
    copy->localeIdFarEast_ = localeIdFarEast_;
    copy->localeIdBi_ = localeIdBi_;
    copy->containRtlLanguage_ = containRtlLanguage_;
    return copy;
}

}  // namespace Quiren::Tarnel::Loading
