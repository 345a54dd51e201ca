#include "model/settings/DocumentProtection.h"

#include <gtest/gtest.h>

#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(DocumentProtectionTest, EnforcedTypeReadsEditOnlyWhileEnforced) {
    auto protection = MakeRef<DocumentProtection>();
    EXPECT_EQ(protection->EnforcedProtectionType(), ProtectionType::NoProtection);
    protection->SetEdit(ProtectionType::AllowOnlyComments);
    EXPECT_EQ(protection->EnforcedProtectionType(), ProtectionType::NoProtection);
    protection->SetEnforcement(true);
    EXPECT_EQ(protection->EnforcedProtectionType(), ProtectionType::AllowOnlyComments);
    protection->SetEnforcedProtectionType(ProtectionType::NoProtection);
    EXPECT_FALSE(protection->Enforcement());
    EXPECT_EQ(protection->Edit(), ProtectionType::NoProtection);
    protection->SetEnforcedProtectionType(ProtectionType::AllowOnlyRevisions);
    EXPECT_TRUE(protection->Enforcement());
}

TEST(DocumentProtectionTest, UpdateDocxHashDerivesTheSaltedHashFromALegacyHash) {
    auto protection = MakeRef<DocumentProtection>();
    protection->UpdateDocxHash();
    EXPECT_TRUE(protection->PasswordHash()->IsEmpty());

    protection->SetLegacyHash(static_cast<int32_t>(0x64CEED7Eu));
    protection->UpdateDocxHash();
    EXPECT_EQ(protection->PasswordHash()->AlgorithmSid(), 4);
    EXPECT_EQ(protection->PasswordHash()->SpinCount(), 50000);
    EXPECT_GT(protection->PasswordHash()->Salt().Length(), 0);
    EXPECT_TRUE(protection->PasswordHash()->Matches(u"Example"));
}

TEST(DocumentProtectionTest, PasswordCheckUsesWhicheverFormIsStored) {
    auto protection = MakeRef<DocumentProtection>();
    EXPECT_TRUE(protection->CheckPassword(u"anything"));  // no password
    protection->Protect(ProtectionType::ReadOnly, u"secret");
    EXPECT_TRUE(protection->CheckPassword(u"secret"));
    EXPECT_FALSE(protection->CheckPassword(u"Secret"));

    // Only the salted form, as a DOCX file keeps it.
    protection->SetLegacyHash(0);
    EXPECT_TRUE(protection->CheckPassword(u"secret"));
    EXPECT_FALSE(protection->CheckPassword(u"other"));

    protection->Unprotect();
    EXPECT_EQ(protection->EnforcedProtectionType(), ProtectionType::NoProtection);
    EXPECT_TRUE(protection->PasswordHash()->IsEmpty());
    EXPECT_EQ(protection->LegacyHash(), 0);
}

TEST(WriteProtectionTest, PasswordMakesTheDocumentWriteProtectedAndDerivesItsHash) {
    auto protection = MakeRef<WriteProtection>();
    EXPECT_FALSE(protection->IsWriteProtected());
    protection->UpdateDocxHash();
    EXPECT_TRUE(protection->PasswordHash()->IsEmpty());

    protection->SetPassword(u"pw");
    EXPECT_TRUE(protection->IsWriteProtected());
    EXPECT_EQ(protection->GetPassword(), u"pw");
    protection->UpdateDocxHash();
    EXPECT_EQ(protection->PasswordHash()->AlgorithmSid(), 4);
    EXPECT_EQ(protection->PasswordHash()->SpinCount(), 50000);
    EXPECT_TRUE(protection->PasswordHash()->Matches(u"pw"));

    // A new password drops the old hash; an empty one removes the protection.
    protection->SetPassword(u"");
    EXPECT_TRUE(protection->PasswordHash()->IsEmpty());
    EXPECT_FALSE(protection->IsWriteProtected());
    protection->SetPassword(String());
    EXPECT_EQ(protection->GetPassword(), u"");
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
