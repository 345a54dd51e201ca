// Brings a document's compatibility options in line with the markup version an OOXML save writes:
// the version number the output claims, and the custom settings later versions of the word
// processor expect beside it.
#pragma once

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
}

namespace Quiren::Tarnel {

class Iso29500ComplianceEnforcer {
public:
    Iso29500ComplianceEnforcer() = delete;

    // Strict output below version 15 raises the version to 15. From version 11 on, the custom
    // setting "compatibilityMode" is added with the version (an existing one is overwritten only
    // in strict output). ISO/IEC 29500 output, or version 15 and up, also gets the four settings of
    // those versions when they are missing.
    static void UpdateCompatibilityOptions(Settings::CompatibilityOptions& options,
                                           Saving::OoxmlCompliance compliance);
};

}  // namespace Quiren::Tarnel
