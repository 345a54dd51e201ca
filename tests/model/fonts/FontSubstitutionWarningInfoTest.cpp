#include "model/fonts/FontSubstitutionWarningInfo.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/fonts/FontEmbeddingUsagePermissions.h"

namespace Quiren::Tarnel {
namespace {

TEST(FontSubstitutionWarningInfoTest, DescribesTheSubstitutionWithTheReasonText) {
    FontSubstitutionWarningInfo info(FontSubstitutionReason::TableSubstitutionRule, u"A", 3,
                                     MakeRef<Fonts::PhysicalFontInfo>(String(u"B")));
    EXPECT_EQ(info.Description(),
              u"Font 'A' has not been found. Using 'B' font instead. Reason: table substitution.");
    EXPECT_EQ(info.WarningType(), WarningType::FontSubstitution);
    EXPECT_EQ(info.Source(), WarningSource::Layout);
    EXPECT_TRUE(info.RequestedBold());
    EXPECT_TRUE(info.RequestedItalic());
    EXPECT_EQ(info.ResolvedFont()->FontFamilyName(), u"B");

    FontSubstitutionWarningInfo unknown(static_cast<FontSubstitutionReason>(42), u"A", 2,
                                        MakeRef<Fonts::PhysicalFontInfo>(String(u"B")));
    EXPECT_TRUE(unknown.Description().EndsWith(u"Reason: Unknown."));
    EXPECT_FALSE(unknown.RequestedBold());
    EXPECT_TRUE(unknown.RequestedItalic());
}

TEST(FontSubstitutionWarningInfoTest, EmbeddingPermissionsMapTheFourCoreValuesOnly) {
    using Fonts::FontEmbeddingUsagePermissions;
    EXPECT_EQ(Fonts::FontEmbeddingUsagePermissionsFromCore(0), FontEmbeddingUsagePermissions::Installable);
    EXPECT_EQ(Fonts::FontEmbeddingUsagePermissionsFromCore(1),
              FontEmbeddingUsagePermissions::RestrictedLicense);
    EXPECT_EQ(Fonts::FontEmbeddingUsagePermissionsFromCore(2),
              FontEmbeddingUsagePermissions::PrintAndPreview);
    EXPECT_EQ(Fonts::FontEmbeddingUsagePermissionsFromCore(3), FontEmbeddingUsagePermissions::Editable);
    EXPECT_THROW((void)Fonts::FontEmbeddingUsagePermissionsFromCore(4), ArgumentOutOfRangeException);
    EXPECT_THROW((void)Fonts::FontEmbeddingUsagePermissionsFromCore(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Tarnel
