// The editing restrictions of a document and their password: the kind of protection, whether it
// is enforced, and the password as a legacy 32-bit key and as a salted hash (files of different
// formats keep one or the other; the library keeps both in step when it sets a password).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/settings/PasswordHash.h"
#include "model/settings/ProtectionType.h"

namespace Quiren::Tarnel::Settings {

class DocumentProtection final : public Object {
public:
    DocumentProtection();

    [[nodiscard]] ProtectionType Edit() const noexcept { return edit_; }
    void SetEdit(ProtectionType value) noexcept { edit_ = value; }
    [[nodiscard]] bool Enforcement() const noexcept { return enforcement_; }
    void SetEnforcement(bool value) noexcept { enforcement_ = value; }
    // `Edit` while enforced, else NoProtection. Setting stores the value in `Edit` and enforces
    // it unless it is NoProtection.
    [[nodiscard]] ProtectionType EnforcedProtectionType() const noexcept {
        return enforcement_ ? edit_ : ProtectionType::NoProtection;
    }
    void SetEnforcedProtectionType(ProtectionType value) noexcept {
        edit_ = value;
        enforcement_ = value != ProtectionType::NoProtection;
    }
    [[nodiscard]] bool Formatting() const noexcept { return formatting_; }
    void SetFormatting(bool value) noexcept { formatting_ = value; }
    [[nodiscard]] bool SelectFormFieldsOnly() const noexcept { return selectFormFieldsOnly_; }
    void SetSelectFormFieldsOnly(bool value) noexcept { selectFormFieldsOnly_ = value; }
    [[nodiscard]] bool AutoFormatOverride() const noexcept { return autoFormatOverride_; }
    void SetAutoFormatOverride(bool value) noexcept { autoFormatOverride_ = value; }
    // The legacy key of the password (see PasswordHasher::LegacyHash); 0 for none.
    [[nodiscard]] int32_t LegacyHash() const noexcept { return legacyHash_; }
    void SetLegacyHash(int32_t value) noexcept { legacyHash_ = value; }
    // Never null.
    [[nodiscard]] Settings::PasswordHash* PasswordHash() const noexcept { return passwordHash_.Get(); }

    // With a legacy key and an empty salted hash, derives the salted hash (SHA-1 and 50,000
    // rounds unless the hash record names others; a fresh salt).
    void UpdateDocxHash();
    // Sets the protection; a non-empty password replaces the stored password data (legacy key and
    // salted hash), an empty or null one clears it.
    void Protect(ProtectionType type, const String& password);
    // Whether the stored password data accepts `password`; true when there is none.
    [[nodiscard]] bool CheckPassword(const String& password) const;
    // Removes the protection and its password data.
    void Unprotect() noexcept;

    [[nodiscard]] Ref<DocumentProtection> Clone() const;

private:
    ProtectionType edit_ = ProtectionType::NoProtection;
    bool enforcement_ = false;
    bool formatting_ = false;
    bool selectFormFieldsOnly_ = false;
    bool autoFormatOverride_ = false;
    int32_t legacyHash_ = 0;
    Ref<Settings::PasswordHash> passwordHash_;
};

}  // namespace Quiren::Tarnel::Settings
