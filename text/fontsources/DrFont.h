// A parsed face at one size and one requested style: the font layout and rendering measure with.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/drawing/SizeF.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fontsources/IDrFontMetrics.h"
#include "text/fontsources/UnderlineInfo.h"
#include "text/shaping/Cluster.h"

namespace Quiren {

class StringUtf32Enumerator;

// Everything is derived from the face and the size by fixed rules, in points (32-bit floats) or,
// for members ending in `Lis`, in layout units (1/1000 point, rounded to even).
//
// The metrics slot answers every vertical metric and width. It is filled once: by
// `SetPrinterMetrics` or by the first query that needs metrics, which makes the face's own
// metrics (vertical ones for rotated text). Caches are filled on first use and never change.
// Not synchronised: one thread measures one font at a time.
class DrFont : public Object {
public:
    // Not rotated, East Asian metrics adjusted, no Word 97 metrics. A null face raises the
    // argument-null error naming "trueTypeFont".
    DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont);
    DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont, bool isRotated,
           bool adjustCjkMetrics, bool useWord97FontMetrics);
    // With any of small caps, superscript or subscript, `SizePoints` is the reduced render size.
    DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont, bool isRotated,
           bool adjustCjkMetrics, bool useWord97FontMetrics, bool isSmallCaps, bool isSuperscript,
           bool isSubscript);

    // The face and the request.
    [[nodiscard]] Fonts::TTFont* TrueTypeFont() const noexcept { return font_.Get(); }
    [[nodiscard]] int32_t RequestedStyle() const noexcept { return requestedStyle_; }
    [[nodiscard]] float SizePoints() const noexcept { return sizePoints_; }
    [[nodiscard]] bool IsRotated() const noexcept { return isRotated_; }
    [[nodiscard]] bool AdjustCjkMetrics() const noexcept { return adjustCjkMetrics_; }
    [[nodiscard]] bool UseWord97FontMetrics() const noexcept { return useWord97FontMetrics_; }
    [[nodiscard]] const String& FamilyName() const noexcept { return font_->FamilyName; }
    // Bold (italic) asked for on a face that is not bold (italic).
    [[nodiscard]] bool IsSimulateBold() const noexcept;
    [[nodiscard]] bool IsSimulateItalic() const noexcept;
    // The face's average character width over half its em, and half of it over its space width;
    // non-finite for an em of 0 or a space without advance.
    [[nodiscard]] float AvgCharWidthToHalfEmRatio() const noexcept { return avgCharWidthToHalfEmRatio_; }
    [[nodiscard]] float HalfAvgCharWidthToSpaceWidth() const noexcept {
        return halfAvgCharWidthToSpaceWidth_;
    }

    // Metrics.
    [[nodiscard]] IDrFontMetrics& Metrics() const;
    // Installs the printer's metrics; only before any metric was asked for. Null raises the
    // argument-null error naming "metrics"; a filled slot the invalid-operation error "Font
    // metrics already initialized." and keeps its metrics.
    void SetPrinterMetrics(Ref<IDrFontMetrics> metrics);
    [[nodiscard]] float AscentPoints() const { return Metrics().AscentPoints(); }
    [[nodiscard]] float DescentPoints() const { return Metrics().DescentPoints(); }
    [[nodiscard]] float AscentRawPoints() const { return Metrics().AscentRawPoints(); }
    [[nodiscard]] float DescentRawPoints() const { return Metrics().DescentRawPoints(); }
    [[nodiscard]] float LineSpacingPoints() const { return Metrics().LineSpacingPoints(); }
    [[nodiscard]] float CellHeightPoints() const { return AscentPoints() + DescentPoints(); }
    [[nodiscard]] float ExternalLeadingPoints() const { return LineSpacingPoints() - CellHeightPoints(); }
    [[nodiscard]] float InternalLeadingPoints() const {
        return AscentPoints() + DescentPoints() - sizePoints_;
    }
    [[nodiscard]] float AscentSuppressedTopSpacingWPPoints() const {
        return sizePoints_ + 2 - DescentPoints();
    }
    // Converted once and cached; the cell height is the sum of the two converted values. A damaged
    // face's non-finite metrics convert to the least integer, and sums of them wrap around.
    [[nodiscard]] int32_t AscentLis() const;
    [[nodiscard]] int32_t DescentLis() const;
    [[nodiscard]] int32_t LineSpacingLis() const;
    [[nodiscard]] int32_t CellHeightLis() const;
    [[nodiscard]] int32_t ExternalLeadingLis() const;
    [[nodiscard]] int32_t InternalLeadingLis() const;
    [[nodiscard]] int32_t AscentSuppressedTopSpacingWPLis() const;
    [[nodiscard]] int32_t AscentRawLis() const;
    [[nodiscard]] int32_t DescentRawLis() const;

    // Widths.
    [[nodiscard]] float GetCharWidthPoints(int32_t codePoint) const;
    [[nodiscard]] float GetRawCharWidthPoints(int32_t codePoint) const;
    [[nodiscard]] float GetTextWidthPoints(const String& text) const;
    [[nodiscard]] Drawing::SizeF GetTextSizePoints(const String& text) const;
    [[nodiscard]] int32_t GetCharWidthLis(int32_t codePoint) const;
    [[nodiscard]] int32_t GetTextWidthLis(const String& text) const;
    [[nodiscard]] float DesignUnitsToPoints(float units) const noexcept;
    [[nodiscard]] int32_t PointsToDesignUnits(float points) const noexcept;
    [[nodiscard]] int32_t EnSpaceWidthLis() const;

    // East Asian text.
    [[nodiscard]] bool IsCjkSupported() const noexcept { return font_->IsCjkMetrics; }
    [[nodiscard]] bool IsCjkPunctuationCompressible() const;
    [[nodiscard]] bool IsCjkQuotationMarkCompressible() const;

    // Underline and scripts (face values in design units, converted where named in points).
    [[nodiscard]] float UnderlinePosition() const noexcept;
    [[nodiscard]] float UnderlineThickness() const noexcept;
    [[nodiscard]] float CjkUnderlineThickness() const noexcept { return sizePoints_ / 20; }
    // The strokes of every kind of underline; the East Asian form for a face with East Asian
    // metrics. Made on first use and kept.
    [[nodiscard]] const Quiren::UnderlineInfo& UnderlineInfo() const;
    [[nodiscard]] int32_t SuperscriptSize() const noexcept { return font_->SuperscriptSize; }
    [[nodiscard]] int32_t SubscriptSize() const noexcept { return font_->SubscriptSize; }
    [[nodiscard]] int32_t SuperscriptOffset() const noexcept { return font_->SuperscriptOffset; }
    [[nodiscard]] int32_t SubscriptOffset() const noexcept { return font_->SubscriptOffset; }
    [[nodiscard]] float SupersciptFactor() const noexcept;
    [[nodiscard]] float SubscriptFactor() const noexcept;

    // Identity.
    // Full name, family name and requested style, hyphen-joined; cached.
    [[nodiscard]] const String& FontKey() const;
    // The same face object, size (a NaN size never matches), requested style and construction
    // flags; printer metrics are not compared.
    [[nodiscard]] bool DeepEquals(const DrFont* other) const noexcept;

    // Copies: same face, style and flags; no script or small-caps reduction again, no printer
    // metrics, no caches.
    [[nodiscard]] Ref<DrFont> CloneWithNewFontSize(float sizePoints) const;
    [[nodiscard]] Ref<DrFont> ScaledCopy(float factor) const {
        return CloneWithNewFontSize(sizePoints_ * factor);
    }

    // Clusters of one code point and one glyph, advanced by the width plus `extraAdvance` points.
    [[nodiscard]] Ref<Shaping::Cluster> BuildCluster(int32_t codePoint, float extraAdvance) const;
    // One cluster per code point of the text, unpaired surrogates skipped.
    [[nodiscard]] std::vector<Ref<Shaping::Cluster>> BuildClusters(const String& text,
                                                                   float extraAdvance) const;
    [[nodiscard]] std::vector<Ref<Shaping::Cluster>> BuildClusters(const String& text, float extraAdvance,
                                                                   StringUtf32Enumerator& enumerator) const;

    // The render size of small-caps and script text at `sizePoints`, in whole half points.
    [[nodiscard]] float GetRenderSize(float sizePoints, bool isSmallCaps, bool isSuperscript,
                                      bool isSubscript) const;
    // Whether the face's script sizes and offsets are usable at a size of `halfPoints`.
    [[nodiscard]] bool IsRegularScriptScalingApplicable(int32_t halfPoints) const;

private:
    [[nodiscard]] int32_t CachedLis(std::optional<int32_t>& cache, float points) const;

    Ref<Fonts::TTFont> font_;
    int32_t requestedStyle_ = 0;
    float sizePoints_ = 0;
    bool isRotated_ = false;
    bool adjustCjkMetrics_ = true;
    bool useWord97FontMetrics_ = false;
    float avgCharWidthToHalfEmRatio_ = 0;
    float halfAvgCharWidthToSpaceWidth_ = 0;
    mutable Ref<IDrFontMetrics> metrics_;
    mutable std::optional<int32_t> ascentLis_;
    mutable std::optional<int32_t> descentLis_;
    mutable std::optional<int32_t> lineSpacingLis_;
    mutable std::optional<int32_t> cellHeightLis_;
    mutable String fontKey_;
    mutable Ref<Quiren::UnderlineInfo> underlineInfo_;
};

}  // namespace Quiren
