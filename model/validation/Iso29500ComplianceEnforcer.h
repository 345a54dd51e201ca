// Brings a document in line with the OOXML compliance a save writes: the version number the output
// claims with the custom settings later versions of the word processor expect beside it, and page
// border art, whose names differ between the first edition and ISO/IEC 29500.
//
// The pre-save pass makes one per save and calls UpdateCompatibilityOptions at the start of each
// document and EnforceSectionCompliance at the start of each section. Its changes stay.
#pragma once

#include <cstdint>

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
class SaveOptions;
}  // namespace Quiren::Tarnel::Saving

namespace Quiren::Tarnel {

class IWarningCallback;
class Section;

class Iso29500ComplianceEnforcer {
public:
    // `callback` (may be null) is the caller's and outlives the enforcer.
    Iso29500ComplianceEnforcer(Saving::OoxmlCompliance compliance, bool userSetCompliance,
                               IWarningCallback* callback) noexcept
        : compliance_(compliance), userSetCompliance_(userSetCompliance), callback_(callback) {}

    // The compliance of the save: from the document's compliance record (may be null) and the
    // caller's options when they are OOXML options; the user's choice counts only for those.
    Iso29500ComplianceEnforcer(const Saving::SaveOptions& saveOptions, IWarningCallback* callback,
                               const Saving::OoxmlComplianceInfo* complianceInfo) noexcept;

    [[nodiscard]] Saving::OoxmlCompliance Compliance() const noexcept { return compliance_; }
    [[nodiscard]] bool IsIso29500() const noexcept {
        return compliance_ != Saving::OoxmlCompliance::Ecma376_2006;
    }

    // Strict output chosen by the user below version 15 raises the version to 15 ("forcing"). From
    // version 11 on, "compatibilityMode" is ensured with the version. ISO/IEC 29500 output, or
    // version 15 and up, also ensures "overrideTableStyleFontSizeAndJustification" ("0" for
    // versions 0, 12 and 14 unless forcing, else "1") and three settings of "1". An existing
    // setting is overwritten only when forcing.
    void UpdateCompatibilityOptions(Settings::CompatibilityOptions& options) const;
    // The same as one call, the compliance taken as the user's choice.
    static void UpdateCompatibilityOptions(Settings::CompatibilityOptions& options,
                                           Saving::OoxmlCompliance compliance);

    // Replaces page border art of the section's own top, bottom, left and right borders by the
    // value of the compliance, warning MinorFormattingLoss for each change.
    void EnforceSectionCompliance(Section& section) const;

    // Tribal art 208-213 becomes triangle/shapes art 229-234 for ISO/IEC 29500; the first
    // edition maps 228 to 121, 235 to 214 and 229-234 back to 208-213. Other values stay.
    [[nodiscard]] static int32_t GetCompliantLineStyle(int32_t value, bool iso29500) noexcept;

private:
    Saving::OoxmlCompliance compliance_;
    bool userSetCompliance_;
    IWarningCallback* callback_;  // not owned; may be null
};

}  // namespace Quiren::Tarnel
