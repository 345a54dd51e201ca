// The compliance record of a package: the edition of the package standard that its markup needs.
// A DOCX load fills it for its document while reading; a level only ever rises.
// FIXME: the extension versions and flags come with the document pipeline.
#pragma once

#include "base/core/Object.h"
#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Saving {

class OoxmlComplianceInfo : public Object {
public:
    [[nodiscard]] OoxmlCompliance Compliance() const noexcept { return compliance_; }
    void SetCompliance(OoxmlCompliance value) noexcept { compliance_ = value; }

    // Markup that only the transitional schema allows: the first edition becomes transitional,
    // a higher level stays.
    void MarkAsIsoTransitional() noexcept {
        if (compliance_ == OoxmlCompliance::Ecma376_2006)
            compliance_ = OoxmlCompliance::Iso29500_2008_Transitional;
    }
    void MarkAsIsoStrict() noexcept { compliance_ = OoxmlCompliance::Iso29500_2008_Strict; }
    [[nodiscard]] bool IsIsoStrict() const noexcept {
        return compliance_ == OoxmlCompliance::Iso29500_2008_Strict;
    }

private:
    OoxmlCompliance compliance_ = OoxmlCompliance::Ecma376_2006;
};

}  // namespace Quiren::Tarnel::Saving
