// The write protection of a document: the password needed to save changes under the same name,
// and whether opening read-only is recommended. The DOC format keeps the password itself (so this
// object does too, for its writer); other formats keep its salted hash.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/settings/PasswordHash.h"

namespace Quiren::Tarnel::Settings {

class WriteProtection final : public Object {
public:
    WriteProtection();

    [[nodiscard]] bool ReadOnlyRecommended() const noexcept { return readOnlyRecommended_; }
    void SetReadOnlyRecommended(bool value) noexcept { readOnlyRecommended_ = value; }
    // Never null.
    [[nodiscard]] Settings::PasswordHash* PasswordHash() const noexcept { return passwordHash_.Get(); }
    // Whether a password or its hash is set.
    [[nodiscard]] bool IsWriteProtected() const noexcept {
        return !String::IsNullOrEmpty(password_) || !passwordHash_->IsEmpty();
    }
    // Sets the password (null counts as empty, which removes the protection) and drops the stored
    // hash, which `UpdateDocxHash` derives again.
    void SetPassword(const String& password);
    [[nodiscard]] const String& GetPassword() const noexcept { return password_; }
    // With a password and an empty hash, derives the salted hash (SHA-1, 50,000 rounds unless the
    // hash record names others; a fresh salt).
    void UpdateDocxHash();

    [[nodiscard]] Ref<WriteProtection> Clone() const;

private:
    bool readOnlyRecommended_ = false;
    String password_ = String(u"");
    Ref<Settings::PasswordHash> passwordHash_;
};

}  // namespace Quiren::Tarnel::Settings
