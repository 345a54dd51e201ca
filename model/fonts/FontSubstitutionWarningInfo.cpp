#include "model/fonts/FontSubstitutionWarningInfo.h"

#include "base/core/Format.h"

namespace Quiren::Tarnel {

String FontSubstitutionWarningInfo::ReasonText(FontSubstitutionReason reason) {
    switch (reason) {
        case FontSubstitutionReason::AlternativeName:
            return u"alternative name from document";
        case FontSubstitutionReason::FontNameSubstitutionRule:
            return u"font name substitution";
        case FontSubstitutionReason::FontConfigSubstitutionRule:
            return u"fontconfig substitution";
        case FontSubstitutionReason::TableSubstitutionRule:
            return u"table substitution";
        case FontSubstitutionReason::FontInfoSubstitutionRule:
            return u"font info substitution";
        case FontSubstitutionReason::DefaultFontSubstitutionRule:
            return u"default font substitution";
        case FontSubstitutionReason::FirstAvailableFont:
            return u"first available font";
    }
    return u"Unknown";
}

FontSubstitutionWarningInfo::FontSubstitutionWarningInfo(FontSubstitutionReason reason,
                                                         const String& requestedFamilyName,
                                                         int32_t requestedStyle,
                                                         Ref<Fonts::PhysicalFontInfo> resolvedFont)
    : WarningInfo(WarningType::FontSubstitution, WarningSource::Layout,
                  Format(u"Font '{0}' has not been found. Using '{1}' font instead. Reason: {2}.",
                         requestedFamilyName, resolvedFont ? resolvedFont->FontFamilyName() : String(u""),
                         ReasonText(reason))),
      reason_(reason),
      requestedFamilyName_(requestedFamilyName),
      requestedStyle_(requestedStyle),
      resolvedFont_(std::move(resolvedFont)) {}

}  // namespace Quiren::Tarnel
