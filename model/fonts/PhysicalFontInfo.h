// A font the font sources can supply.
// FIXME: only the family name until the font sources describe their fonts fully.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fonts {

class PhysicalFontInfo : public Object {
public:
    explicit PhysicalFontInfo(String fontFamilyName) noexcept : fontFamilyName_(std::move(fontFamilyName)) {}

    [[nodiscard]] const String& FontFamilyName() const noexcept { return fontFamilyName_; }

private:
    String fontFamilyName_;
};

}  // namespace Quiren::Tarnel::Fonts
