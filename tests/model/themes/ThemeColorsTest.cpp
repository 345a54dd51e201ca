#include "model/themes/ThemeColors.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Themes {
namespace {

using Drawing::Core::Dml::DmlColor;

TEST(ThemeColorsTest, TextNamesReadTheDarkAndLightSlots) {
    auto colors = MakeRef<ThemeColors>();
    colors->AddColor(DmlColor::CreateFromDrColor(Quiren::Drawing::DrColor(1, 2, 3)), 2);
    EXPECT_EQ(colors->GetColor(ThemeColor::Text2)->CreateDrColor(nullptr), Quiren::Drawing::DrColor(1, 2, 3));
    EXPECT_FALSE(colors->GetColor(ThemeColor::Light2));
    // Stored as given: slot 12 is never read through its own name.
    colors->AddColor(DmlColor::CreateFromDrColor(Quiren::Drawing::DrColor(9, 9, 9)), 12);
    EXPECT_FALSE(colors->GetColor(ThemeColor::Text1));
    EXPECT_THROW((void)colors->GetColor(ThemeColor::None), IndexOutOfRangeException);
    EXPECT_THROW(colors->AddColor(nullptr, 17), IndexOutOfRangeException);
    EXPECT_EQ(ThemeColors::MapColors(14), 1);
    EXPECT_EQ(ThemeColors::MapColors(7), 7);
}

}  // namespace
}  // namespace Quiren::Tarnel::Themes
