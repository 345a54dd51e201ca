#include "model/settings/CompatibilityOptions.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(CompatibilityOptionsTest, OptimizeForStoresTheVersionNumberAndMarksOptimized) {
    const struct {
        MsWordVersion version;
        int32_t number;
    } cases[] = {{MsWordVersion::Word2000, 9},  {MsWordVersion::Word2002, 10}, {MsWordVersion::Word2003, 11},
                 {MsWordVersion::Word2007, 12}, {MsWordVersion::Word2010, 14}, {MsWordVersion::Word2013, 15},
                 {MsWordVersion::Word2016, 16}, {MsWordVersion::Word2019, 17}};
    for (const auto& c : cases) {
        auto options = MakeRef<CompatibilityOptions>();
        options->SetGrowAutofit(true);
        options->OptimizeFor(c.version);
        EXPECT_EQ(options->MswVersion(), c.number);
        EXPECT_TRUE(options->IsOptimized());
        EXPECT_TRUE(options->GrowAutofit()) << "only the version and the mark change";
    }
}

TEST(CompatibilityOptionsTest, OptimizeForAnotherValueFailsAndChangesNothing) {
    auto options = MakeRef<CompatibilityOptions>();
    options->SetMswVersion(12);
    try {
        options->OptimizeFor(static_cast<MsWordVersion>(8));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Please report exception.");
    }
    EXPECT_EQ(options->MswVersion(), 12);
    EXPECT_FALSE(options->IsOptimized());
}

TEST(CompatibilityOptionsTest, Word2013OrLaterStartsAboveVersion14) {
    auto options = MakeRef<CompatibilityOptions>();
    EXPECT_EQ(options->MswVersion(), 0);
    EXPECT_FALSE(options->IsWord2013OrLaterCompatible());
    options->SetMswVersion(14);
    EXPECT_FALSE(options->IsWord2013OrLaterCompatible());
    options->SetMswVersion(15);
    EXPECT_TRUE(options->IsWord2013OrLaterCompatible());
}

TEST(CompatibilityOptionsTest, SwitchesAreIndependentAndOffWhenNew) {
    auto options = MakeRef<CompatibilityOptions>();
#define QUIREN_EXPECT_OFF_(name) EXPECT_FALSE(options->name()) << #name;
    QUIREN_COMPATIBILITY_SWITCHES(QUIREN_EXPECT_OFF_)
#undef QUIREN_EXPECT_OFF_
    options->SetUICompat97To2003(true);
    options->SetWrapTrailSpaces(true);
    EXPECT_TRUE(options->UICompat97To2003());
    EXPECT_TRUE(options->WrapTrailSpaces());
    EXPECT_FALSE(options->WPSpaceWidth());
    EXPECT_FALSE(options->AdjustLineHeightInTable());
    options->SetUICompat97To2003(false);
    EXPECT_FALSE(options->UICompat97To2003());
    EXPECT_TRUE(options->WrapTrailSpaces());
}

TEST(CompatibilityOptionsTest, VersionFactoriesGiveFreshOptions) {
    for (auto make :
         {&CompatibilityOptions::CreateWord97Options, &CompatibilityOptions::CreateWord2000Options,
          &CompatibilityOptions::CreateWord2002Options, &CompatibilityOptions::CreateWord2003Options,
          &CompatibilityOptions::CreateWord2007Options}) {
        Ref<CompatibilityOptions> a = make();
        Ref<CompatibilityOptions> b = make();
        EXPECT_NE(a.Get(), b.Get());
        EXPECT_EQ(a->MswVersion(), 0);
        EXPECT_EQ(a->CustomCompatibilitySettings()->Count(), 0);
    }
}

TEST(CompatibilityOptionsTest, CustomSettingsKeepOrderAndDuplicatesAndFindTheFirstByName) {
    auto options = MakeRef<CompatibilityOptions>();
    auto* settings = options->CustomCompatibilitySettings();
    settings->Add(MakeRef<CustomCompatibilitySetting>(String(u"compatibilityMode"), String(u"http://x"),
                                                      String(u"15")));
    settings->Add(MakeRef<CustomCompatibilitySetting>(String(u"overrideTableStyleFontSizeAndJustification"),
                                                      String(u""), String(u"1")));
    settings->Add(MakeRef<CustomCompatibilitySetting>(String(u"compatibilityMode"), String(u"http://x"),
                                                      String(u"14")));
    EXPECT_EQ(settings->Count(), 3);
    ASSERT_NE(settings->Item(u"compatibilityMode"), nullptr);
    EXPECT_EQ(settings->Item(u"compatibilityMode")->Value(), u"15");
    EXPECT_EQ(settings->Item(u"CompatibilityMode"), nullptr);
    EXPECT_EQ(settings->Item(2)->Value(), u"14");
    EXPECT_THROW((void)settings->Item(3), ArgumentOutOfRangeException);
    EXPECT_THROW(settings->Add(Ref<CustomCompatibilitySetting>()), ArgumentNullException);

    Ref<CompatibilityOptions> copy = options->Clone();
    copy->CustomCompatibilitySettings()->Item(0)->SetValue(u"11");
    copy->SetNoLeading(true);
    EXPECT_EQ(settings->Item(0)->Value(), u"15");
    EXPECT_FALSE(options->NoLeading());
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
