#include "model/formatting/Shading.h"

#include <gtest/gtest.h>

#include "model/formatting/IShadingAttrSource.h"
#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using Quiren::Drawing::DrColor;
using Testing::ThrownBy;
using Themes::ThemeColor;

constexpr int32_t kKey = 1460;

// An owner whose inherited shading is whatever the test puts there.
struct FakeOwner : IShadingAttrSource {
    Ref<Shading> inherited;
    AttrValue FetchInheritedShadingAttr(int32_t) const override { return AttrValue::FromObject(inherited); }
};

TEST(ShadingTest, Visibility) {
    Shading shading;
    EXPECT_EQ(shading.Texture(), TextureIndex::TextureNone);
    EXPECT_TRUE(shading.ForegroundPatternColor().IsEmpty());
    EXPECT_FALSE(shading.IsVisible());
    shading.SetBackgroundPatternColor(DrColor(255, 0, 0));
    EXPECT_TRUE(shading.IsVisible());
    shading.SetTexture(TextureIndex::TextureNil);
    EXPECT_FALSE(shading.IsVisible());
    shading.SetBackgroundPatternColor(DrColor());
    shading.SetTexture(TextureIndex::Texture5Percent);
    EXPECT_TRUE(shading.IsVisible());
}

TEST(ShadingTest, ThemeColoursAndPlainColoursExcludeEachOther) {
    Shading shading;
    shading.SetForegroundPatternColor(DrColor(1, 2, 3));
    shading.SetForegroundPatternThemeColor(ThemeColor::Accent1);
    EXPECT_EQ(shading.ThemeColor(), u"accent1");
    EXPECT_TRUE(shading.ForegroundPatternColor().IsEmpty());
    shading.SetForegroundTintAndShade(0.5);
    EXPECT_EQ(shading.ThemeTint(), u"7F");
    EXPECT_NEAR(shading.ForegroundTintAndShade(), 1 - 127 / 255.0, 1e-12);
    shading.SetForegroundTintAndShade(-0.25);
    EXPECT_TRUE(shading.ThemeTint().IsNull());
    EXPECT_EQ(shading.ThemeShade(), u"BF");
    shading.SetForegroundPatternColor(DrColor(1, 2, 3));
    EXPECT_EQ(shading.ForegroundPatternThemeColor(), ThemeColor::None);
    EXPECT_TRUE(shading.ThemeShade().IsNull());
    EXPECT_EQ(shading.ForegroundTintAndShade(), 0);
}

TEST(ShadingTest, TintAndShadeNeedTheirOwnThemeColour) {
    Shading shading;
    shading.SetForegroundPatternThemeColor(ThemeColor::Accent2);
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { shading.SetBackgroundTintAndShade(0.5); }),
              "BackgroundTintAndShade cannot be applied to a non-theme color.");
    EXPECT_EQ(ThrownBy<ArgumentOutOfRangeException>([&] { shading.SetForegroundTintAndShade(1.5); }),
              "Expected a value between -1 and 1.|ForegroundTintAndShade");
    shading.SetThemeFill(u"bg1");
    shading.SetThemeFillShade(u"zz");  // unreadable digits read as absent
    EXPECT_EQ(shading.BackgroundTintAndShade(), 0);
    EXPECT_EQ(shading.BackgroundPatternThemeColor(), ThemeColor::Background1);
}

TEST(ShadingTest, InheritedShadingReadsThroughUntilChanged) {
    FakeOwner owner;
    owner.inherited = MakeRef<Shading>();
    owner.inherited->SetTexture(TextureIndex::Texture25Percent);
    owner.inherited->SetBackgroundPatternColor(DrColor(0, 0, 255));
    auto shading = Shading::MakeInherited(&owner, kKey);
    EXPECT_TRUE(shading->IsInherited());
    EXPECT_TRUE(shading->IsInheritedComplexAttr());
    EXPECT_EQ(shading->Texture(), TextureIndex::Texture25Percent);
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)shading->Clone(); }),
              "Cannot clone an inherited attribute.");
    shading->SetForegroundPatternColor(DrColor(255, 0, 0));
    EXPECT_FALSE(shading->IsInherited());
    EXPECT_EQ(shading->Texture(), TextureIndex::Texture25Percent);
    EXPECT_EQ(shading->BackgroundPatternColor(), DrColor(0, 0, 255));
    // The owner's value is untouched.
    EXPECT_TRUE(owner.inherited->ForegroundPatternColor().IsEmpty());
    EXPECT_EQ(ThrownBy<ArgumentNullException>([&] { shading->CopyFrom(nullptr); }),
              "Value cannot be null.|src");
}

TEST(ShadingTest, EqualityIgnoresKeyAndLink) {
    FakeOwner owner;
    owner.inherited = MakeRef<Shading>();
    owner.inherited->SetTexture(TextureIndex::TextureSolid);
    auto inherited = Shading::MakeInherited(&owner, kKey);
    auto direct = MakeRef<Shading>();
    direct->SetTexture(TextureIndex::TextureSolid);
    EXPECT_TRUE(direct->Equals(inherited.Get()));
    EXPECT_TRUE(direct->Equals(static_cast<const Object*>(direct->Clone().Get())));
    EXPECT_EQ(direct->GetHashCode(), direct->Clone()->GetHashCode());
    direct->SetThemeTint(u"");
    EXPECT_FALSE(direct->Equals(inherited.Get()));  // empty and null strings differ
    EXPECT_FALSE(direct->Equals(static_cast<const Object*>(nullptr)));
}

TEST(ShadingTest, ACycleOfInheritedShadingsEnds) {
    FakeOwner owner;
    auto shading = Shading::MakeInherited(&owner, kKey);
    owner.inherited = shading;  // the owner inherits the very shading that asks it
    EXPECT_EQ(shading->Texture(), TextureIndex::TextureNone);
    owner.inherited = nullptr;
}

}  // namespace
}  // namespace Quiren::Tarnel
