#include "text/fontsources/TTFontMetrics.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/util/MathUtil.h"
#include "text/fontsources/data/CourierNewHackUtil.h"

namespace Quiren {

namespace {

// Bold is simulated by drawing the outline once more, shifted: these faces then advance further.
// The first group grows by 16/4096 of the size; Lucida Console by a ratio of its own advances.
struct BoldSimulationScale {
    std::u16string_view family;
    float scale;
};

const std::array<BoldSimulationScale, 12>& BoldSimulationScales() {
    static const float kEastAsian = 4112.0f / 4096.0f - 1.0f;
    static const float kLucidaConsole = (2470.0f / 2468.0f - 1.0f) * 1234.0f / 2048.0f;
    static const std::array<BoldSimulationScale, 12> scales = {{{u"FangSong", kEastAsian},
                                                                {u"KaiTi", kEastAsian},
                                                                {u"MS Gothic", kEastAsian},
                                                                {u"MS Mincho", kEastAsian},
                                                                {u"MS PGothic", kEastAsian},
                                                                {u"MS PMincho", kEastAsian},
                                                                {u"MS UI Gothic", kEastAsian},
                                                                {u"NSimSun", kEastAsian},
                                                                {u"SimHei", kEastAsian},
                                                                {u"SimSun", kEastAsian},
                                                                {u"SimSun-ExtB", kEastAsian},
                                                                {u"Lucida Console", kLucidaConsole}}};
    return scales;
}

// Vertical simulated bold keeps 98% of the advance.
constexpr double kVerticalBoldAdvanceFactor = 0.98;
// The East Asian adjustment's gap is 30% of the cell less what the cell exceeds the em by.
constexpr double kCjkGapFactor = 0.3;

}  // namespace

TTFontMetrics::TTFontMetrics(Ref<Fonts::TTFont> font, float size, bool adjustCjkMetrics,
                             bool useWord97FontMetrics)
    : font_(std::move(font)), useWord97FontMetrics_(useWord97FontMetrics) {
    auto ascent = static_cast<float>(font_->Ascent());
    auto descent = static_cast<float>(font_->Descent());
    auto lineSpacing = static_cast<float>(font_->LineSpacing());
    if (useWord97FontMetrics_) {
        const float gap = RoundLikeWord97(lineSpacing - (ascent + descent), font_->EmHeight);
        ascent = RoundLikeWord97(ascent, font_->EmHeight);
        descent = RoundLikeWord97(descent, font_->EmHeight);
        lineSpacing = ascent + descent + gap;
    }
    SetAscentRawPoints(font_->DesignUnitsToPoints(ascent, size));
    SetDescentRawPoints(font_->DesignUnitsToPoints(descent, size));
    if (adjustCjkMetrics && font_->IsCjkMetrics) {
        AdjustAndSetMetrics(ascent, descent, size);
        return;
    }
    SetAscentPoints(font_->DesignUnitsToPoints(ascent, size));
    SetDescentPoints(font_->DesignUnitsToPoints(descent, size));
    SetLineSpacingPoints(font_->DesignUnitsToPoints(lineSpacing, size));
}

void TTFontMetrics::AdjustAndSetMetrics(float ascent, float descent, float size) {
    // The excess of the cell over the em goes half to each side; the face's own line spacing
    // plays no part.
    const int32_t excess =
        MathUtil::Truncate(static_cast<double>(ascent + descent - static_cast<float>(font_->EmHeight)));
    const int32_t half1 = excess / 2;
    const int32_t half2 = excess - half1;
    const int32_t gap =
        std::max(MathUtil::Truncate(static_cast<double>(ascent + descent) * kCjkGapFactor) - excess, 0);
    const float adjustedAscent = ascent + static_cast<float>(half1);
    float adjustedDescent = descent + static_cast<float>(half2);
    const float lineSpacing = adjustedAscent + adjustedDescent + static_cast<float>(gap);
    const auto doubled = static_cast<float>(MathUtil::Truncate(static_cast<double>(adjustedDescent) * 2));
    if (lineSpacing >= doubled + adjustedAscent)
        adjustedDescent = doubled;
    SetAscentPoints(font_->DesignUnitsToPoints(adjustedAscent, size));
    SetDescentPoints(font_->DesignUnitsToPoints(adjustedDescent, size));
    SetLineSpacingPoints(font_->DesignUnitsToPoints(lineSpacing, size));
}

float TTFontMetrics::RoundLikeWord97(float value, int32_t em) noexcept {
    const auto thousandths = static_cast<float>(
        MathUtil::RoundAwayFromZero(static_cast<double>(value) * 1000.0 / static_cast<double>(em)));
    return thousandths * static_cast<float>(em) / 1000.0f;
}

float TTFontMetrics::DesignUnitsToPointsLikeWord97(int32_t units, int32_t em, float size) noexcept {
    const int32_t thousandths =
        MathUtil::RoundAwayFromZero(static_cast<double>(units) * 1000.0 / static_cast<double>(em));
    const int32_t steps = MathUtil::Truncate(static_cast<double>(thousandths) * size / 1000.0 * 4096.0);
    return static_cast<float>(steps) / 4096.0f;
}

float TTFontMetrics::GetTextWidthPoints(const String& text, float size) {
    float width = 0;
    enumerator_.SetText(text);
    while (enumerator_.MoveNext())
        width += GetCharWidthPoints(enumerator_.Current(), size);
    enumerator_.SetText(String());
    return width;
}

TTFontHorizontalMetrics::TTFontHorizontalMetrics(Ref<Fonts::TTFont> font, float size, bool simulateBold,
                                                 bool adjustCjkMetrics, bool useWord97FontMetrics)
    : TTFontMetrics(std::move(font), size, adjustCjkMetrics, useWord97FontMetrics) {
    isCourierNew_ = Font()->FamilyName.EqualsIgnoreCase(u"Courier New");
    if (simulateBold)
        boldSimulationScale_ = GetBoldSimulationScale(Font()->FamilyName);
}

float TTFontHorizontalMetrics::GetBoldSimulationScale(const String& familyName) {
    if (familyName.IsNull())
        return 0;
    for (const BoldSimulationScale& entry : BoldSimulationScales())
        if (familyName.View() == entry.family)
            return entry.scale;
    return 0;
}

float TTFontHorizontalMetrics::GetRawCharWidthPoints(int32_t codePoint, float size) const {
    if (isCourierNew_ && CourierNewHackUtil::IsZeroAdvanceChar(codePoint))
        return 0;
    const int32_t advance = Font()->GetCharAdvanceWidthDesignUnits(codePoint);
    if (UseWord97FontMetrics())
        return DesignUnitsToPointsLikeWord97(advance, Font()->EmHeight, size);
    return Font()->DesignUnitsToPoints(static_cast<float>(advance), size);
}

float TTFontHorizontalMetrics::GetCharWidthPoints(int32_t codePoint, float size) const {
    return GetRawCharWidthPoints(codePoint, size) + GetBoldSimulationAdvance(size);
}

TTFontVerticalMetrics::TTFontVerticalMetrics(Ref<Fonts::TTFont> font, float size, bool simulateBold,
                                             bool adjustCjkMetrics)
    : TTFontMetrics(std::move(font), size, adjustCjkMetrics, false), simulateBold_(simulateBold) {}

float TTFontVerticalMetrics::GetRawCharWidthPoints(int32_t codePoint, float size) const {
    return Font()->DesignUnitsToPoints(static_cast<float>(Font()->GetCharAdvanceHeightDesignUnits(codePoint)),
                                       size);
}

float TTFontVerticalMetrics::GetCharWidthPoints(int32_t codePoint, float size) const {
    if (!simulateBold_)
        return GetRawCharWidthPoints(codePoint, size);
    const int32_t narrowed = MathUtil::Truncate(
        static_cast<double>(Font()->GetCharAdvanceHeightDesignUnits(codePoint)) * kVerticalBoldAdvanceFactor);
    return Font()->DesignUnitsToPoints(static_cast<float>(narrowed), size);
}

}  // namespace Quiren
