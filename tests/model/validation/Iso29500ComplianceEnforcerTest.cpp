#include "model/validation/Iso29500ComplianceEnforcer.h"

#include <gtest/gtest.h>

#include "model/settings/CompatibilityOptions.h"

namespace Quiren::Tarnel {
namespace {

using Saving::OoxmlCompliance;

String SettingValue(const Settings::CompatibilityOptions& options, const char16_t* name) {
    const Settings::CustomCompatibilitySetting* setting =
        options.CustomCompatibilitySettings()->Item(String(std::u16string_view(name)));
    return setting ? setting->Value() : String();
}

TEST(Iso29500ComplianceEnforcerTest, FirstEditionOutputBelowFifteenGetsTheModeOnly) {
    auto plain = MakeRef<Settings::CompatibilityOptions>();
    Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(*plain, OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(plain->CustomCompatibilitySettings()->Count(), 0);
    auto word2007 = MakeRef<Settings::CompatibilityOptions>();
    word2007->SetMswVersion(12);
    Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(*word2007, OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(word2007->CustomCompatibilitySettings()->Count(), 1);
    EXPECT_EQ(SettingValue(*word2007, u"compatibilityMode"), String(u"12"));
}

TEST(Iso29500ComplianceEnforcerTest, StrictRaisesTheVersionAndOverwritesTheMode) {
    auto compat = MakeRef<Settings::CompatibilityOptions>();
    Settings::CompatibilityOptions& options = *compat;
    options.SetMswVersion(14);
    options.CustomCompatibilitySettings()->Add(MakeRef<Settings::CustomCompatibilitySetting>(
        String(u"compatibilityMode"), String(u"http://schemas.microsoft.com/office/word"), String(u"14")));
    Ref<Settings::CompatibilityOptions> copy = options.Clone();
    Settings::CompatibilityOptions& transitional = *copy;
    Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(options, OoxmlCompliance::Iso29500_2008_Strict);
    EXPECT_EQ(options.MswVersion(), 15);
    EXPECT_EQ(SettingValue(options, u"compatibilityMode"), String(u"15"));
    EXPECT_EQ(SettingValue(options, u"overrideTableStyleFontSizeAndJustification"), String(u"1"));
    EXPECT_EQ(SettingValue(options, u"differentiateMultirowTableHeaders"), String(u"1"));
    EXPECT_EQ(options.CustomCompatibilitySettings()->Count(), 5);
    // Transitional output keeps what the document says and marks the older table layout.
    Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(transitional,
                                                           OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(transitional.MswVersion(), 14);
    EXPECT_EQ(SettingValue(transitional, u"compatibilityMode"), String(u"14"));
    EXPECT_EQ(SettingValue(transitional, u"overrideTableStyleFontSizeAndJustification"), String(u"0"));
}

}  // namespace
}  // namespace Quiren::Tarnel
