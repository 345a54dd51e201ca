#include "model/settings/DocumentProtection.h"

namespace Quiren::Tarnel::Settings {

DocumentProtection::DocumentProtection() : passwordHash_(MakeRef<Settings::PasswordHash>()) {}

void DocumentProtection::UpdateDocxHash() {
    passwordHash_->DeriveFromLegacyKey(legacyHash_);
}

void DocumentProtection::Protect(ProtectionType type, const String& password) {
    int32_t legacy = PasswordHasher::LegacyHash(password);
    auto hash = MakeRef<Settings::PasswordHash>();
    hash->DeriveFromLegacyKey(legacy);
    SetEnforcedProtectionType(type);
    legacyHash_ = legacy;
    passwordHash_ = std::move(hash);
}

bool DocumentProtection::CheckPassword(const String& password) const {
    if (legacyHash_ != 0)
        return PasswordHasher::LegacyHash(password) == legacyHash_;
    if (!passwordHash_->IsEmpty())
        return passwordHash_->Matches(password);
    return true;
}

void DocumentProtection::Unprotect() noexcept {
    edit_ = ProtectionType::NoProtection;
    enforcement_ = false;
    legacyHash_ = 0;
    passwordHash_->Clear();
}

Ref<DocumentProtection> DocumentProtection::Clone() const {
    auto copy = MakeRef<DocumentProtection>();
    copy->edit_ = edit_;
    copy->enforcement_ = enforcement_;
    copy->formatting_ = formatting_;
    copy->selectFormFieldsOnly_ = selectFormFieldsOnly_;
    copy->autoFormatOverride_ = autoFormatOverride_;
    copy->legacyHash_ = legacyHash_;
    copy->passwordHash_ = passwordHash_->Clone();
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
