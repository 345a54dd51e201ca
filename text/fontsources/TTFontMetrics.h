// The metrics of a parsed face at a size, computed from the font file itself.
#pragma once

#include "text/fonts/sfnt/TTFont.h"
#include "text/fontsources/IDrFontMetrics.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren {

// Ascent, descent and line spacing are computed once, at construction; widths come from the
// subclass. With Word 97 metrics every design-unit value is snapped to a thousandth of an em; with
// the East Asian adjustment a face with East Asian metrics gets a synthetic ascent, descent and
// line spacing, derived from its ascent and descent alone. A face with an em of 0 gives
// non-finite values; nothing fails.
class TTFontMetrics : public IDrFontMetrics {
public:
    // `font` must not be null.
    TTFontMetrics(Ref<Fonts::TTFont> font, float size, bool adjustCjkMetrics, bool useWord97FontMetrics);

    [[nodiscard]] const Ref<Fonts::TTFont>& Font() const noexcept { return font_; }
    [[nodiscard]] bool UseWord97FontMetrics() const noexcept { return useWord97FontMetrics_; }

    // A design-unit value snapped to a whole thousandth of the em (halves away from zero).
    [[nodiscard]] static float RoundLikeWord97(float value, int32_t em) noexcept;
    // Whole thousandths of the em at the size, truncated to a multiple of 1/4096 point.
    [[nodiscard]] static float DesignUnitsToPointsLikeWord97(int32_t units, int32_t em, float size) noexcept;

    // IDrFontMetrics:
    [[nodiscard]] float AscentPoints() const override { return ascentPoints_; }
    [[nodiscard]] float DescentPoints() const override { return descentPoints_; }
    [[nodiscard]] float LineSpacingPoints() const override { return lineSpacingPoints_; }
    [[nodiscard]] float AscentRawPoints() const override { return ascentRawPoints_; }
    [[nodiscard]] float DescentRawPoints() const override { return descentRawPoints_; }
    // Not reentrant: one enumerator serves every call.
    [[nodiscard]] float GetTextWidthPoints(const String& text, float size) override;

protected:
    void SetAscentPoints(float value) noexcept { ascentPoints_ = value; }
    void SetDescentPoints(float value) noexcept { descentPoints_ = value; }
    void SetLineSpacingPoints(float value) noexcept { lineSpacingPoints_ = value; }
    void SetAscentRawPoints(float value) noexcept { ascentRawPoints_ = value; }
    void SetDescentRawPoints(float value) noexcept { descentRawPoints_ = value; }

private:
    void AdjustAndSetMetrics(float ascent, float descent, float size);

    Ref<Fonts::TTFont> font_;
    bool useWord97FontMetrics_ = false;
    float ascentPoints_ = 0;
    float descentPoints_ = 0;
    float lineSpacingPoints_ = 0;
    float ascentRawPoints_ = 0;
    float descentRawPoints_ = 0;
    StringUtf32Enumerator enumerator_;
};

// Advances along the line. Simulated bold widens characters only in the few faces that the bold
// simulation table names; Courier New draws its listed combining marks without advance.
class TTFontHorizontalMetrics final : public TTFontMetrics {
public:
    TTFontHorizontalMetrics(Ref<Fonts::TTFont> font, float size, bool simulateBold, bool adjustCjkMetrics,
                            bool useWord97FontMetrics);

    // The widening per point of size for a family (exact name); 0 for a family not in the table.
    [[nodiscard]] static float GetBoldSimulationScale(const String& familyName);
    [[nodiscard]] float GetBoldSimulationAdvance(float size) const noexcept {
        return size * boldSimulationScale_;
    }

    // IDrFontMetrics:
    [[nodiscard]] float GetCharWidthPoints(int32_t codePoint, float size) const override;
    [[nodiscard]] float GetRawCharWidthPoints(int32_t codePoint, float size) const override;

private:
    bool isCourierNew_ = false;
    float boldSimulationScale_ = 0;
};

// Advances down a vertical line: the glyphs' advance heights. Simulated bold narrows them to 98%.
class TTFontVerticalMetrics final : public TTFontMetrics {
public:
    TTFontVerticalMetrics(Ref<Fonts::TTFont> font, float size, bool simulateBold, bool adjustCjkMetrics);

    // IDrFontMetrics:
    [[nodiscard]] float GetCharWidthPoints(int32_t codePoint, float size) const override;
    [[nodiscard]] float GetRawCharWidthPoints(int32_t codePoint, float size) const override;

private:
    bool simulateBold_ = false;
};

}  // namespace Quiren
