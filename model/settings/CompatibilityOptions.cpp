#include "model/settings/CompatibilityOptions.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

CompatibilityOptions::CompatibilityOptions()
    : customSettings_(MakeRef<CustomCompatibilitySettingCollection>()) {}

Ref<CompatibilityOptions> CompatibilityOptions::CreateWord97Options() {
    return MakeRef<CompatibilityOptions>();
}
Ref<CompatibilityOptions> CompatibilityOptions::CreateWord2000Options() {
    return MakeRef<CompatibilityOptions>();
}
Ref<CompatibilityOptions> CompatibilityOptions::CreateWord2002Options() {
    return MakeRef<CompatibilityOptions>();
}
Ref<CompatibilityOptions> CompatibilityOptions::CreateWord2003Options() {
    return MakeRef<CompatibilityOptions>();
}
Ref<CompatibilityOptions> CompatibilityOptions::CreateWord2007Options() {
    return MakeRef<CompatibilityOptions>();
}

Ref<CompatibilityOptions> CompatibilityOptions::Clone() const {
    auto copy = MakeRef<CompatibilityOptions>();
    copy->switches_ = switches_;
    copy->mswVersion_ = mswVersion_;
    copy->isOptimized_ = isOptimized_;
    copy->customSettings_ = customSettings_->Clone();
    return copy;
}

void CompatibilityOptions::OptimizeFor(MsWordVersion version) {
    int32_t number = 0;
    switch (version) {
        case MsWordVersion::Word2000:
            number = 9;
            break;
        case MsWordVersion::Word2002:
            number = 10;
            break;
        case MsWordVersion::Word2003:
            number = 11;
            break;
        case MsWordVersion::Word2007:
            number = 12;
            break;
        case MsWordVersion::Word2010:
            number = 14;
            break;
        case MsWordVersion::Word2013:
            number = 15;
            break;
        case MsWordVersion::Word2016:
            number = 16;
            break;
        case MsWordVersion::Word2019:
            number = 17;
            break;
        default:
            throw InvalidOperationException(u"Please report exception.");
    }
    mswVersion_ = number;
    isOptimized_ = true;
}

}  // namespace Quiren::Tarnel::Settings
