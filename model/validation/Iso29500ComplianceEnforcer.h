// Brings a document's compatibility options in line with the markup version an OOXML save writes:
// the version number the output claims, and the custom settings later versions of the word
// processor expect beside it.
#pragma once

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
class SaveOptions;
}

namespace Quiren::Tarnel {

class IWarningCallback;
class Section;

class Iso29500ComplianceEnforcer {
public:
    Iso29500ComplianceEnforcer(const Saving::SaveOptions& saveOptions, IWarningCallback* callback,
                               Saving::OoxmlComplianceInfo* complianceInfo) noexcept
        : saveOptions_(saveOptions), callback_(callback), complianceInfo_(complianceInfo) {}

    // FIXME: a stand-in that changes nothing yet; the section rules of ISO/IEC 29500 output grow here.
    void EnforceSectionCompliance(Section& section);

    // Strict output below version 15 raises the version to 15. From version 11 on, the custom
    // setting "compatibilityMode" is added with the version (an existing one is overwritten only
    // in strict output). ISO/IEC 29500 output, or version 15 and up, also gets the four settings of
    // those versions when they are missing.
    static void UpdateCompatibilityOptions(Settings::CompatibilityOptions& options,
                                           Saving::OoxmlCompliance compliance);

private:
    [[maybe_unused]] const Saving::SaveOptions& saveOptions_;
    [[maybe_unused]] IWarningCallback* callback_;
    [[maybe_unused]] Saving::OoxmlComplianceInfo* complianceInfo_;
};

}  // namespace Quiren::Tarnel
