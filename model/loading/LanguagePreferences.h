// The editing languages a load assumes for a document that does not name its own. Plain stored
// values; the editing language is a locale identifier (no list of members is fixed).
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Loading {

class LanguagePreferences : public Object {
public:
    LanguagePreferences() noexcept = default;

    [[nodiscard]] int32_t DefaultEditingLanguage() const noexcept { return defaultEditingLanguage_; }
    void SetDefaultEditingLanguage(int32_t value) noexcept { defaultEditingLanguage_ = value; }
    [[nodiscard]] int32_t LocaleId() const noexcept { return localeId_; }
    void SetLocaleId(int32_t value) noexcept { localeId_ = value; }
    [[nodiscard]] int32_t LocaleIdFarEast() const noexcept { return localeIdFarEast_; }
    void SetLocaleIdFarEast(int32_t value) noexcept { localeIdFarEast_ = value; }
    [[nodiscard]] int32_t LocaleIdBi() const noexcept { return localeIdBi_; }
    void SetLocaleIdBi(int32_t value) noexcept { localeIdBi_ = value; }
    [[nodiscard]] bool ContainRtlLanguage() const noexcept { return containRtlLanguage_; }
    void SetContainRtlLanguage(bool value) noexcept { containRtlLanguage_ = value; }

    // The far-east locale that goes with the default editing language: the language itself when it
    // is simplified Chinese (2052), traditional Chinese (1028), Japanese (1041) or Korean (1042),
    // else US English (1033).
    [[nodiscard]] int32_t LocaleIdFarEastByDefaultLanguage() const noexcept;

    [[nodiscard]] Ref<LanguagePreferences> Clone() const;

private:
    int32_t defaultEditingLanguage_ = 0;
    int32_t localeId_ = 0;
    int32_t localeIdFarEast_ = 0;
    int32_t localeIdBi_ = 0;
    bool containRtlLanguage_ = false;
};

}  // namespace Quiren::Tarnel::Loading
