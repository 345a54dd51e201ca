// The description of a missing font by which a replacement is chosen: what a document's font
// table says about it.
#pragma once

#include <cstdint>

#include "text/fonts/sfnt/FontCodepageRanges.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"
#include "text/fontsources/data/FontPanose.h"

namespace Quiren {

// Immutable; equal when all seven fields are (ranges and PANOSE by value).
class FontSubstitutionInfo : public Object {
public:
    // Family: 0 Auto, 1 Roman, 2 Swiss, 3 Modern, 4 Script, 5 Decorative. Pitch: 0 Default,
    // 1 Fixed, 2 Variable. Null PANOSE and ranges count as all zero.
    FontSubstitutionInfo(Ref<FontPanose> panose, Ref<Fonts::FontUnicodeRanges> unicodeRanges,
                         Ref<Fonts::FontCodepageRanges> codepageRanges, int32_t family, int32_t pitch,
                         int32_t charset, int32_t weight);

    [[nodiscard]] const FontPanose& Panose() const noexcept { return *panose_; }
    [[nodiscard]] const Fonts::FontUnicodeRanges& UnicodeRanges() const noexcept { return *unicodeRanges_; }
    [[nodiscard]] const Ref<Fonts::FontCodepageRanges>& CodepageRanges() const noexcept {
        return codepageRanges_;
    }
    [[nodiscard]] int32_t Family() const noexcept { return family_; }
    [[nodiscard]] int32_t Pitch() const noexcept { return pitch_; }
    [[nodiscard]] int32_t Charset() const noexcept { return charset_; }
    [[nodiscard]] int32_t Weight() const noexcept { return weight_; }

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

private:
    Ref<FontPanose> panose_;
    Ref<Fonts::FontUnicodeRanges> unicodeRanges_;
    Ref<Fonts::FontCodepageRanges> codepageRanges_;
    int32_t family_;
    int32_t pitch_;
    int32_t charset_;
    int32_t weight_;
};

}  // namespace Quiren
