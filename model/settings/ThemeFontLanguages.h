// The languages the theme fonts are chosen for: Latin, East Asian and complex script, as locale
// identifiers. The settings hold one; the DOCX reader hands the same object to the theme.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Settings {

class ThemeFontLanguages final : public Object {
public:
    static constexpr int32_t kDefaultLanguage = 1024;

    [[nodiscard]] int32_t Latin() const noexcept { return latin_; }
    void SetLatin(int32_t value) noexcept { latin_ = value; }
    [[nodiscard]] int32_t EastAsian() const noexcept { return eastAsian_; }
    void SetEastAsian(int32_t value) noexcept { eastAsian_ = value; }
    [[nodiscard]] int32_t ComplexScript() const noexcept { return complexScript_; }
    void SetComplexScript(int32_t value) noexcept { complexScript_ = value; }

    [[nodiscard]] Ref<ThemeFontLanguages> Clone() const {
        auto copy = MakeRef<ThemeFontLanguages>();
        copy->latin_ = latin_;
        copy->eastAsian_ = eastAsian_;
        copy->complexScript_ = complexScript_;
        return copy;
    }

private:
    int32_t latin_ = kDefaultLanguage;
    int32_t eastAsian_ = kDefaultLanguage;
    int32_t complexScript_ = kDefaultLanguage;
};

}  // namespace Quiren::Tarnel::Settings
