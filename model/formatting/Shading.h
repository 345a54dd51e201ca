// The background shading of a run, paragraph, cell, table or style: a texture over a foreground
// and a background colour, each of which may instead name a theme colour with a tint or shade.
// It is both the stored attribute value and the public object callers change.
//
// An inherited shading (made by a facade for an owner without a shading of its own) reads texture
// and colours from what its source inherits until the first texture or colour change, which copies
// those values in and cuts the link. The link is not owned: the source records the shading and
// cuts the link when it goes, so a shading that outlives its owner reads as a cleared shading.
//
// Bad input: Clone of an inherited shading raises InvalidOperationException "Cannot clone an
// inherited attribute."; the tint and shade setters raise as TintAndShadeUtil::Write says.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "model/formatting/InternableComplexAttr.h"
#include "model/formatting/TextureIndex.h"
#include "model/themes/ThemeColor.h"

namespace Quiren::Tarnel {

class IShadingAttrSource;

class Shading final : public InternableComplexAttr {
public:
    using DrColor = Quiren::Drawing::DrColor;

    // Cleared: no texture, empty colours, no theme colours.
    Shading() noexcept = default;
    // A shading inherited from `source` (not owned, not null) for the key.
    [[nodiscard]] static Ref<Shading> MakeInherited(const IShadingAttrSource* source, int32_t key);

    [[nodiscard]] bool IsInherited() const noexcept { return source_ != nullptr; }
    // What the source inherits; null when not inherited or when the source has no shading.
    [[nodiscard]] Ref<Shading> Inherited() const;
    [[nodiscard]] int32_t Key() const noexcept { return key_; }

    // Effective values (the inherited ones while inherited).
    [[nodiscard]] TextureIndex Texture() const;
    void SetTexture(TextureIndex value);
    [[nodiscard]] DrColor ForegroundPatternColorInternal() const;
    void SetForegroundPatternColorInternal(DrColor value);
    [[nodiscard]] DrColor BackgroundPatternColorInternal() const;
    void SetBackgroundPatternColorInternal(DrColor value);
    // The public colours: writing also drops the theme colour of that side.
    //
    // FIXME: reach callers as the public colour type once it exists.
    [[nodiscard]] DrColor ForegroundPatternColor() const { return ForegroundPatternColorInternal(); }
    void SetForegroundPatternColor(DrColor value);
    [[nodiscard]] DrColor BackgroundPatternColor() const { return BackgroundPatternColorInternal(); }
    void SetBackgroundPatternColor(DrColor value);

    // Theme colours: None when not set. Writing stores the colour's token and empties the plain
    // colour of that side.
    [[nodiscard]] Themes::ThemeColor ForegroundPatternThemeColor() const;
    void SetForegroundPatternThemeColor(Themes::ThemeColor value);
    [[nodiscard]] Themes::ThemeColor BackgroundPatternThemeColor() const;
    void SetBackgroundPatternThemeColor(Themes::ThemeColor value);
    [[nodiscard]] double ForegroundTintAndShade() const;
    void SetForegroundTintAndShade(double value);
    [[nodiscard]] double BackgroundTintAndShade() const;
    void SetBackgroundTintAndShade(double value);

    // The stored theme strings, read and written as they are.
    [[nodiscard]] const String& ThemeColor() const noexcept { return themeColor_; }
    void SetThemeColor(const String& value);
    [[nodiscard]] const String& ThemeShade() const noexcept { return themeShade_; }
    void SetThemeShade(const String& value);
    [[nodiscard]] const String& ThemeTint() const noexcept { return themeTint_; }
    void SetThemeTint(const String& value);
    [[nodiscard]] const String& ThemeFill() const noexcept { return themeFill_; }
    void SetThemeFill(const String& value);
    [[nodiscard]] const String& ThemeFillShade() const noexcept { return themeFillShade_; }
    void SetThemeFillShade(const String& value);
    [[nodiscard]] const String& ThemeFillTint() const noexcept { return themeFillTint_; }
    void SetThemeFillTint(const String& value);

    // False for TextureNil; true for any other texture than none; else whether there is a
    // background colour.
    [[nodiscard]] bool IsVisible() const;
    // Back to a cleared direct shading; the key stays.
    void ClearFormatting();
    [[nodiscard]] Ref<Shading> Clone() const;
    // Takes src's link and key, its effective texture and colours and its own theme strings.
    void CopyFrom(const Shading* src);

    // Effective texture and colours, then the six theme strings. Key and link take no part.
    [[nodiscard]] bool Equals(const Shading* other) const;
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return IsInherited(); }
    Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

private:
    // Before a texture or colour change: release from the pool, then turn an inherited shading
    // into a direct one holding the inherited values.
    void BeforeChange();
    // Sets the link, recording the shading with a non-null source.
    void LinkTo(const IShadingAttrSource* source);

    friend class IShadingAttrSource;

    const IShadingAttrSource* source_ = nullptr;  // not owned; see the file comment
    DrColor foreground_;
    DrColor background_;
    String themeColor_;
    String themeShade_;
    String themeTint_;
    String themeFill_;
    String themeFillShade_;
    String themeFillTint_;
    int32_t key_ = 0;
    int32_t texture_ = 0;
};

}  // namespace Quiren::Tarnel
