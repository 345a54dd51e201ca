#include "model/saving/OoxmlComplianceInfo.h"

#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Saving {

void OoxmlComplianceInfo::SetIsDocxExtensions(bool value) noexcept {
    if (value) {
        if (msWordExtensionsVersion_ < kDocxExtensionsVersion)
            msWordExtensionsVersion_ = kDocxExtensionsVersion;
        MarkAsIsoTransitional();
        return;
    }
    if (msWordExtensionsVersion_ > 13)
        msWordExtensionsVersion_ = 12;
}

OoxmlCompliance OoxmlComplianceInfo::GetCompliance(const OoxmlComplianceInfo* record,
                                                   const OoxmlSaveOptions* saveOptions) noexcept {
    OoxmlCompliance compliance = OoxmlCompliance::Ecma376_2006;
    if (saveOptions && (saveOptions->UserSetCompliance() || !record))
        compliance = saveOptions->Compliance();
    else if (record)
        compliance = record->Compliance();
    if (record && compliance == OoxmlCompliance::Ecma376_2006 &&
        (record->IsDrawingExtensions() || record->IsDocxExtensions())) {
        compliance = OoxmlCompliance::Iso29500_2008_Transitional;
    }
    return compliance;
}

int32_t OoxmlComplianceInfo::MsWordVersionFromCompatibilityMode(int32_t version) noexcept {
    switch (version) {
        case 11:
        case 12:
        case 14:
        case 15:
            return version;
        default:
            return 0;
    }
}

}  // namespace Quiren::Tarnel::Saving
