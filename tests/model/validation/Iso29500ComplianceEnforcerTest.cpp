#include "model/validation/Iso29500ComplianceEnforcer.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/Section.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/warnings/WarningInfoCollection.h"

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

TEST(Iso29500ComplianceEnforcerTest, TransitionalVersionFourteenKeepsExistingSettings) {
    auto options = MakeRef<Settings::CompatibilityOptions>();
    options->SetMswVersion(14);
    options->CustomCompatibilitySettings()->Add(MakeRef<Settings::CustomCompatibilitySetting>(
        String(u"enableOpenTypeFeatures"), String(u"http://schemas.microsoft.com/office/word"),
        String(u"0")));
    Iso29500ComplianceEnforcer(OoxmlCompliance::Iso29500_2008_Transitional, false, nullptr)
        .UpdateCompatibilityOptions(*options);
    EXPECT_EQ(SettingValue(*options, u"compatibilityMode"), String(u"14"));
    EXPECT_EQ(SettingValue(*options, u"overrideTableStyleFontSizeAndJustification"), String(u"0"));
    EXPECT_EQ(SettingValue(*options, u"enableOpenTypeFeatures"), String(u"0"));
    EXPECT_EQ(SettingValue(*options, u"doNotFlipMirrorIndents"), String(u"1"));
    EXPECT_EQ(SettingValue(*options, u"differentiateMultirowTableHeaders"), String(u"1"));
    // Strict output the user did not choose forces nothing.
    auto unchosen = MakeRef<Settings::CompatibilityOptions>();
    unchosen->SetMswVersion(11);
    Iso29500ComplianceEnforcer(OoxmlCompliance::Iso29500_2008_Strict, false, nullptr)
        .UpdateCompatibilityOptions(*unchosen);
    EXPECT_EQ(unchosen->MswVersion(), 11);
    EXPECT_EQ(SettingValue(*unchosen, u"compatibilityMode"), String(u"11"));
    EXPECT_EQ(SettingValue(*unchosen, u"overrideTableStyleFontSizeAndJustification"), String(u"1"));
    auto old = MakeRef<Settings::CompatibilityOptions>();
    old->SetMswVersion(10);
    Iso29500ComplianceEnforcer(OoxmlCompliance::Ecma376_2006, false, nullptr)
        .UpdateCompatibilityOptions(*old);
    EXPECT_EQ(old->CustomCompatibilitySettings()->Count(), 0);
}

TEST(Iso29500ComplianceEnforcerTest, PageBorderArtFollowsTheEdition) {
    struct Case {
        int32_t value;
        bool iso;
        int32_t expected;
    };
    const Case cases[] = {{210, true, 231},  {208, true, 229},  {213, true, 234},  {228, true, 228},
                          {228, false, 121}, {235, false, 214}, {231, false, 210}, {210, false, 210},
                          {236, false, 236}, {1, true, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Iso29500ComplianceEnforcer::GetCompliantLineStyle(c.value, c.iso), c.expected) << c.value;
}

TEST(Iso29500ComplianceEnforcerTest, TribalArtOfASectionBecomesTriangleWithAWarning) {
    auto document = MakeRef<Document>();
    Section& section = *document->FirstSection();
    // "tribal3" on top, a plain line on the left.
    section.SectPr()->SetAttr(
        SectPr::kBorderTop,
        AttrValue::FromObject(MakeRef<Border>(static_cast<LineStyle>(210), 8, Quiren::Drawing::DrColor())));
    section.SectPr()->SetAttr(SectPr::kBorderLeft, AttrValue::FromObject(MakeRef<Border>(
                                                       LineStyle::Single, 8, Quiren::Drawing::DrColor())));
    auto warnings = MakeRef<WarningInfoCollection>();
    Iso29500ComplianceEnforcer(OoxmlCompliance::Iso29500_2008_Transitional, false, warnings.Get())
        .EnforceSectionCompliance(section);
    EXPECT_EQ(static_cast<int32_t>(section.SectPr()->BorderTop()->LineStyle()), 231);
    EXPECT_EQ(section.SectPr()->BorderLeft()->LineStyle(), LineStyle::Single);
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Docx);
    EXPECT_EQ(warnings->Item(0)->Description(),
              String(u"Replaced PageBorderArt value with ISO29500-compliant."));
    // Already compliant: nothing more; without a callback the change happens all the same.
    Iso29500ComplianceEnforcer(OoxmlCompliance::Iso29500_2008_Transitional, false, warnings.Get())
        .EnforceSectionCompliance(section);
    EXPECT_EQ(warnings->Count(), 1);
    Iso29500ComplianceEnforcer(OoxmlCompliance::Ecma376_2006, false, nullptr)
        .EnforceSectionCompliance(section);
    EXPECT_EQ(static_cast<int32_t>(section.SectPr()->BorderTop()->LineStyle()), 210);
}

}  // namespace
}  // namespace Quiren::Tarnel
