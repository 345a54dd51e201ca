#include "model/settings/MailMergeSettings.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

MailMergeSettings::MailMergeSettings() : odso_(MakeRef<Settings::Odso>()) {}

void MailMergeSettings::SetOdso(Settings::Odso* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    odso_ = Ref<Settings::Odso>(value);
}

Ref<MailMergeSettings> MailMergeSettings::Clone() const {
    auto copy = MakeRef<MailMergeSettings>();
    copy->v_ = v_;
    copy->texts_ = texts_;
    copy->odso_ = odso_->Clone();
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
