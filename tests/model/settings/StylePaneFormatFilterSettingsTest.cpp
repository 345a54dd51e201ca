#include "model/settings/StylePaneFormatFilterSettings.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel::Settings {
namespace {

TEST(StylePaneFormatFilterSettingsTest, FlagsAreTheBitsOfData) {
    auto settings = MakeRef<StylePaneFormatFilterSettings>();
    // 0x5024: latent styles, heading styles, clear formatting, visible styles.
    EXPECT_EQ(settings->Data(), 0x5024);
    EXPECT_TRUE(settings->LatentStyles());
    EXPECT_TRUE(settings->HeadingStyles());
    EXPECT_TRUE(settings->ClearFormatting());
    EXPECT_TRUE(settings->VisibleStyles());
    EXPECT_FALSE(settings->AllStyles());
    EXPECT_FALSE(settings->Top3HeadingStyles());
    settings->SetAlternateStyleNames(true);
    settings->SetLatentStyles(false);
    EXPECT_EQ(settings->Data(), 0xD020);
    settings->SetData(0x0001);
    EXPECT_TRUE(settings->AllStyles());
    EXPECT_FALSE(settings->VisibleStyles());
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
