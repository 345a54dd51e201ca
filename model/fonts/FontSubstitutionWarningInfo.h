// The warning the layout raises when it draws text in another font than the requested one.
#pragma once

#include <cstdint>

#include "model/fonts/FontSubstitutionReason.h"
#include "model/fonts/PhysicalFontInfo.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

class FontSubstitutionWarningInfo : public WarningInfo {
public:
    // `requestedStyle` holds bold as bit 1 and italic as bit 2. A null resolved font reads as an
    // empty name in the description.
    FontSubstitutionWarningInfo(FontSubstitutionReason reason, const String& requestedFamilyName,
                                int32_t requestedStyle, Ref<Fonts::PhysicalFontInfo> resolvedFont);

    [[nodiscard]] FontSubstitutionReason Reason() const noexcept { return reason_; }
    [[nodiscard]] const String& RequestedFamilyName() const noexcept { return requestedFamilyName_; }
    [[nodiscard]] bool RequestedBold() const noexcept { return (requestedStyle_ & 1) != 0; }
    [[nodiscard]] bool RequestedItalic() const noexcept { return (requestedStyle_ & 2) != 0; }
    [[nodiscard]] Fonts::PhysicalFontInfo* ResolvedFont() const noexcept { return resolvedFont_.Get(); }

    // The reason as the description gives it; "Unknown" for a value of no member.
    [[nodiscard]] static String ReasonText(FontSubstitutionReason reason);

private:
    FontSubstitutionReason reason_;
    String requestedFamilyName_;
    int32_t requestedStyle_ = 0;
    Ref<Fonts::PhysicalFontInfo> resolvedFont_;
};

}  // namespace Quiren::Tarnel
