// One border line of a paragraph, run, cell, row, page, picture or style: line style, width,
// colour (plain or theme-based), distance from the text, shadow and frame flags. It is both the
// stored attribute value and the public object callers change, and it holds the geometry rules
// layout and rendering share (part widths, dash patterns, drawn width, the winning border).
//
// Units: the raw width is in eighths of a point (whole points for page border art, line styles 64
// and above); the raw distance is in whole points, 0-31. The public members speak points.
//
// An inherited border (made by a border collection for an owner without a border of its own)
// reads line style, width, colour, distance, shadow and frame from what its source inherits until
// its first change, which copies those values in and cuts the link. The link is not owned: the
// source records the border and cuts the link when it goes, so a border that outlives its owner
// (held by a caller) reads as a cleared border.
//
// Bad input: LineWidth outside 0-31 points raises ArgumentOutOfRangeException ("lineWidth") and
// DistanceFromText outside 0-31 raises ArgumentOutOfRangeException ("distanceFromText"), NaN
// included; the Safe setters clamp instead (NaN gives 0). Clone of an inherited border raises
// InvalidOperationException "Cannot clone an inherited attribute."; the tint and shade setter
// raises as TintAndShadeUtil::Write says. EmptyBorder is shared and frozen: changing it raises
// InvalidOperationException.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "model/formatting/InternableComplexAttr.h"
#include "model/formatting/LineStyle.h"
#include "model/themes/ThemeColor.h"

namespace Quiren::Tarnel {

class IBorderAttrSource;

class Border final : public InternableComplexAttr {
public:
    using DrColor = Quiren::Drawing::DrColor;

    // The widest line and the farthest distance a border can have, in points.
    static constexpr double kMaxLineWidth = 31;
    static constexpr double kMaxDistanceFromText = 31;
    // Line styles from here on are page border art pictures.
    static constexpr int32_t kFirstPageBorderArt = 64;

    // Cleared, key 0, not nil.
    Border() noexcept = default;
    Border(Tarnel::LineStyle lineStyle, int32_t rawLineWidth, DrColor color) noexcept
        : color_(color), lineStyle_(static_cast<int32_t>(lineStyle)), rawLineWidth_(rawLineWidth) {}
    // A border inherited from `source` (not owned, not null) for the key.
    [[nodiscard]] static Ref<Border> MakeInherited(IBorderAttrSource* source, int32_t key);

    // The shared no-border value readers hand out; frozen.
    static Border& EmptyBorder();
    static Ref<Border> CreateNilBorder();
    // Clears `border`, marks it nil and returns it.
    static Border& CreateNilBorder(Border& border);

    // Inheritance.
    [[nodiscard]] bool IsInherited() const noexcept { return source_ != nullptr; }
    // What the source inherits; null when not inherited or when the source has no border.
    [[nodiscard]] Ref<Border> Inherited() const;
    // Links the border to `source` (null cuts the link without copying).
    void SetParent(IBorderAttrSource* source);
    [[nodiscard]] int32_t Key() const noexcept { return key_; }

    // Effective values (the inherited ones while inherited).
    [[nodiscard]] Tarnel::LineStyle LineStyle() const;
    // Also sets a hairline width (0.25 pt) for a visible style of width 0, and marks the border
    // nil for None.
    void SetLineStyle(Tarnel::LineStyle value);
    // Stores the style; None also clears the width. Clears the nil mark.
    void SetLineStyleInternal(Tarnel::LineStyle value);
    // Points.
    [[nodiscard]] double LineWidth() const;
    // Also makes a style-less border Single when the width is positive.
    void SetLineWidth(double value);
    void SetLineWidthSafe(double value) { SetLineWidthCore(value, false); }
    [[nodiscard]] double LineWidthZeroAware() const;
    [[nodiscard]] DrColor ColorInternal() const;
    void SetColorInternal(DrColor value);
    // The public colour: writing also drops the theme colour.
    //
    // FIXME: reach callers as the public colour type once it exists.
    [[nodiscard]] DrColor Color() const { return ColorInternal(); }
    void SetColor(DrColor value);
    // Points.
    [[nodiscard]] double DistanceFromText() const;
    void SetDistanceFromText(double value) { SetDistanceFromTextCore(value, true); }
    void SetDistanceFromTextSafe(double value) { SetDistanceFromTextCore(value, false); }
    [[nodiscard]] bool Shadow() const;
    void SetShadow(bool value);
    [[nodiscard]] bool Frame() const;
    void SetFrame(bool value);

    // Derived geometry.
    [[nodiscard]] bool IsPageBorderArt() const {
        return static_cast<int32_t>(LineStyle()) >= kFirstPageBorderArt;
    }
    [[nodiscard]] bool IsVisible() const { return LineStyle() != Tarnel::LineStyle::None; }
    [[nodiscard]] bool HasValidLineStyle() const;
    // The drawn width in points.
    [[nodiscard]] float BorderWidth() const;
    // 0 when not visible; else distance plus width, the width twice with a shadow.
    [[nodiscard]] double TotalWidthAndDistance() const;
    [[nodiscard]] int32_t PartsCount() const { return GetPartsCount(LineStyle()); }
    [[nodiscard]] int32_t BorderNumber() const { return GetBorderNumber(LineStyle()); }
    [[nodiscard]] int32_t Weight() const;

    // Theme colour: None when not set. Writing stores the colour's token and empties the plain
    // colour.
    [[nodiscard]] Themes::ThemeColor ThemeColor() const;
    void SetThemeColor(Themes::ThemeColor value);
    [[nodiscard]] double TintAndShade() const;
    void SetTintAndShade(double value);

    // The stored fields as they are, without checks.
    [[nodiscard]] const String& ThemeColorInternal() const noexcept { return themeColor_; }
    void SetThemeColorInternal(const String& value);
    [[nodiscard]] const String& ThemeShade() const noexcept { return themeShade_; }
    void SetThemeShade(const String& value);
    [[nodiscard]] const String& ThemeTint() const noexcept { return themeTint_; }
    void SetThemeTint(const String& value);
    [[nodiscard]] int32_t RawLineWidth() const noexcept { return rawLineWidth_; }
    void SetRawLineWidth(int32_t value);
    [[nodiscard]] int32_t RawDistanceFromText() const noexcept { return rawDistance_; }
    void SetRawDistanceFromText(int32_t value);
    [[nodiscard]] bool IsNil() const noexcept { return isNil_; }
    void SetIsNil(bool value);

    // Back to a cleared direct border; the key and the nil mark stay.
    void ClearFormatting();
    [[nodiscard]] Ref<Border> Clone() const;
    // Takes src's key, link, nil mark, raw width and distance and theme strings, and its effective
    // line style, colour, shadow and frame.
    void CopyFrom(const Border* src);

    // Effective style, width, colour, distance, frame and shadow, then the theme strings and the
    // nil mark. Key and link take no part.
    [[nodiscard]] bool Equals(const Border* other) const;
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // Whether a border segment continues into the neighbouring one.
    [[nodiscard]] bool CanContinue(const Border& other) const { return IsVisible() && Equals(&other); }
    // Whether two multi-line borders meet cleanly; `mirrored` tells whether they mirror each other.
    [[nodiscard]] bool CanConnect(const Border& other, bool& mirrored) const;
    [[nodiscard]] bool IsMirroredWith(const Border& other) const {
        return GetIsMirrored(LineStyle(), other.LineStyle());
    }

    // Geometry of line styles. Widths are in points.
    // The dash and gap lengths in units of the width, times the width; null for a style without
    // a dash pattern.
    static Array<float> GetDashPattern(Tarnel::LineStyle lineStyle, float width);
    // The line and gap widths of a multi-line style from the outside in; [width] for a one-line style.
    static Array<float> GetPartWidths(Tarnel::LineStyle lineStyle, float width);
    static int32_t GetPartsCount(Tarnel::LineStyle lineStyle) noexcept;
    static float GetActualWidth(Tarnel::LineStyle lineStyle, float width) noexcept;
    static float GetWaveWidth(float width) noexcept { return width < 1 ? 3.0f : 3.75f; }
    static float GetDoubleWaveWidth(float width) noexcept { return width * 6.75f; }
    static int32_t GetBorderNumber(Tarnel::LineStyle lineStyle) noexcept;
    static Tarnel::LineStyle GetMirroredLineStyle(Tarnel::LineStyle lineStyle) noexcept;
    static bool GetIsMirrored(Tarnel::LineStyle a, Tarnel::LineStyle b) noexcept;
    static bool GetIsVisible(bool hasWidth, double width, double other) noexcept {
        return (hasWidth && width > 0) || other > 0;
    }
    // Of two borders that meet, the heavier, then the higher border number, then the darker; a
    // on a tie. A null border loses.
    static const Border* GetWinningBorder(const Border* a, const Border* b);

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return IsInherited(); }
    Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

private:
    // Before a change of the effective values: release from the pool, then turn an inherited
    // border into a direct one holding the inherited values.
    void BeforeChange();
    // Sets the link, recording the border with a non-null source.
    void LinkTo(IBorderAttrSource* source);
    void SetLineWidthCore(double value, bool strict);
    void SetDistanceFromTextCore(double value, bool strict);

    friend class IBorderAttrSource;

    IBorderAttrSource* source_ = nullptr;  // not owned; see the file comment
    DrColor color_;
    String themeColor_;
    String themeShade_;
    String themeTint_;
    int32_t key_ = 0;
    int32_t lineStyle_ = 0;
    int32_t rawLineWidth_ = 0;
    int32_t rawDistance_ = 0;
    bool shadow_ = false;
    bool frame_ = false;
    bool isNil_ = false;
};

}  // namespace Quiren::Tarnel
