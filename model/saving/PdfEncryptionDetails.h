// What a PDF save encrypts with: the password that opens the file, the password that lifts its
// restrictions, and what a reader holding only the first may do.
#pragma once

#include <utility>

#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {

// The PDF permission bits: each flag is the value of its bits in the file's permission word.
#define QUIREN_PDF_PERMISSIONS(X)                                                                         \
    X(DisallowAll, 0)                                                                                     \
    X(Printing, 4)                                                                                        \
    X(ModifyContents, 8)                                                                                  \
    X(ContentCopy, 16)                                                                                    \
    X(ModifyAnnotations, 32) X(FillIn, 256) X(ContentCopyForAccessibility, 512) X(DocumentAssembly, 1024) \
        X(HighResolutionPrinting, 2052) X(AllowAll, 65535)
QUIREN_ENUM(PdfPermissions, QUIREN_PDF_PERMISSIONS)

class PdfEncryptionDetails : public Object {
public:
    // A null password is kept as the empty one: the writer never meets null.
    PdfEncryptionDetails(String userPassword, String ownerPassword)
        : PdfEncryptionDetails(std::move(userPassword), std::move(ownerPassword),
                               PdfPermissions::DisallowAll) {}
    PdfEncryptionDetails(String userPassword, String ownerPassword, PdfPermissions permissions)
        : userPassword_(OrEmpty(std::move(userPassword))),
          ownerPassword_(OrEmpty(std::move(ownerPassword))),
          permissions_(permissions) {}

    // Never null; setting null stores the empty password.
    [[nodiscard]] const String& UserPassword() const noexcept { return userPassword_; }
    void SetUserPassword(String value) { userPassword_ = OrEmpty(std::move(value)); }
    [[nodiscard]] const String& OwnerPassword() const noexcept { return ownerPassword_; }
    void SetOwnerPassword(String value) { ownerPassword_ = OrEmpty(std::move(value)); }
    // Any combination of the flags; values outside them are kept as given.
    [[nodiscard]] PdfPermissions Permissions() const noexcept { return permissions_; }
    void SetPermissions(PdfPermissions value) noexcept { permissions_ = value; }

private:
    static String OrEmpty(String value) { return value.IsNull() ? String(u"") : std::move(value); }

    String userPassword_;
    String ownerPassword_;
    PdfPermissions permissions_;
};

}  // namespace Quiren::Tarnel::Saving
