#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel::Settings {

WriteProtection::WriteProtection() : passwordHash_(MakeRef<Settings::PasswordHash>()) {}

void WriteProtection::SetPassword(const String& password) {
    password_ = password.IsNull() ? String(u"") : password;
    passwordHash_->Clear();
}

void WriteProtection::UpdateDocxHash() {
    if (String::IsNullOrEmpty(password_))
        return;
    passwordHash_->DeriveFromLegacyKey(PasswordHasher::LegacyHash(password_));
}

Ref<WriteProtection> WriteProtection::Clone() const {
    auto copy = MakeRef<WriteProtection>();
    copy->readOnlyRecommended_ = readOnlyRecommended_;
    copy->password_ = password_;
    copy->passwordHash_ = passwordHash_->Clone();
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
