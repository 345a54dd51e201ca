// Text without document formatting (a font, a direction, a string) resolved for drawing: cut into
// bidirectional runs and into pieces per face, each piece shaped into clusters, in display order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/drawing/PointF.h"
#include "text/fontsources/DrFont.h"
#include "text/shaping/Cluster.h"

namespace Quiren {

class IDrFontProvider;

// A glyph whose width is imposed in points (a metafile's recorded advance, a widened bold
// cluster) rather than derived from its design-unit advance.
class CustomAdvanceGlyph final : public Shaping::Glyph {
public:
    CustomAdvanceGlyph(int32_t glyphIndex, float advancePoints, int32_t advance, int32_t advanceOffset,
                       int32_t ascenderOffset) noexcept
        : Glyph(glyphIndex, advance, advanceOffset, ascenderOffset), advancePoints_(advancePoints) {}

    [[nodiscard]] float AdvancePoints() const noexcept { return advancePoints_; }

    // Glyph:
    [[nodiscard]] float GetWidth(int32_t, float) const noexcept override { return advancePoints_; }
    [[nodiscard]] Ref<Shaping::Glyph> Clone() const override {
        return MakeRef<CustomAdvanceGlyph>(GlyphIndex(), advancePoints_, Advance(), AdvanceOffset(),
                                           AscenderOffset());
    }

private:
    float advancePoints_ = 0;
};

// Shapes text into clusters in logical order; the caller reverses them for right-to-left text.
class ITextShapingProvider : public Object {
public:
    [[nodiscard]] virtual std::vector<Ref<Shaping::Cluster>> Shape(const String& text, const DrFont& font,
                                                                   bool isRtl, bool isVertical) = 0;
};

// Shaping without a shaper: one cluster of one glyph per code point, right-to-left text mirrored.
// Holds no state: the shared instance serves any thread.
class TextShapingProviderEmpty final : public ITextShapingProvider {
public:
    [[nodiscard]] static TextShapingProviderEmpty& Instance();

    // ITextShapingProvider: the vertical flag is ignored.
    [[nodiscard]] std::vector<Ref<Shaping::Cluster>> Shape(const String& text, const DrFont& font, bool isRtl,
                                                           bool isVertical) override;
};

// One piece of one bidirectional run, drawn in one face.
class ResolvedTextPart : public Object {
public:
    // `clusters` in display order (reversed for right-to-left); `sourceTextStartPosition` counts
    // code points of the source text.
    ResolvedTextPart(String text, bool isRtl, Ref<DrFont> font, std::vector<Ref<Shaping::Cluster>> clusters,
                     int32_t sourceTextStartPosition);

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    [[nodiscard]] bool IsRtl() const noexcept { return isRtl_; }
    [[nodiscard]] const Ref<DrFont>& Font() const noexcept { return font_; }
    [[nodiscard]] const std::vector<Ref<Shaping::Cluster>>& Clusters() const noexcept { return clusters_; }
    [[nodiscard]] int32_t SourceTextStartPosition() const noexcept { return sourceTextStartPosition_; }
    // Every cluster is one code point and one plain glyph of the face with the face's advance.
    [[nodiscard]] bool AreDefaultClusters() const noexcept { return areDefaultClusters_; }
    // The clusters' widths in points.
    [[nodiscard]] float GetPartAdvance() const;

private:
    [[nodiscard]] bool ComputeAreDefaultClusters() const;

    String text_;
    bool isRtl_ = false;
    Ref<DrFont> font_;
    std::vector<Ref<Shaping::Cluster>> clusters_;
    int32_t sourceTextStartPosition_ = 0;
    bool areDefaultClusters_ = false;
};

class ResolvedText : public Object {
public:
    ResolvedText(String sourceText, Ref<DrFont> sourceFont, bool isRtl,
                 std::vector<Ref<ResolvedTextPart>> parts);

    [[nodiscard]] const String& SourceText() const noexcept { return sourceText_; }
    [[nodiscard]] const Ref<DrFont>& SourceFont() const noexcept { return sourceFont_; }
    [[nodiscard]] bool IsRtl() const noexcept { return isRtl_; }
    // In display order.
    [[nodiscard]] const std::vector<Ref<ResolvedTextPart>>& Parts() const noexcept { return parts_; }
    // The parts' advances in points.
    [[nodiscard]] float Width() const noexcept { return width_; }
    // Every part is in the source font with default clusters, and the clusters' code points, in
    // stored order, spell the source text.
    [[nodiscard]] bool AreDefaultClusters() const noexcept { return areDefaultClusters_; }

private:
    [[nodiscard]] bool ComputeAreDefaultClusters() const;

    String sourceText_;
    Ref<DrFont> sourceFont_;
    bool isRtl_ = false;
    std::vector<Ref<ResolvedTextPart>> parts_;
    float width_ = 0;
    bool areDefaultClusters_ = false;
};

class ResolvedTextBuilder {
public:
    // Resolves `text` in `font` for a paragraph of the given direction. Characters the face lacks
    // come from the provider's fallback faces (none without a provider); a character no face has
    // stays in the source font with its missing glyph.
    [[nodiscard]] static Ref<ResolvedText> ResolveText(const Ref<DrFont>& font, const String& text,
                                                       bool isRtl, bool isVertical,
                                                       IDrFontProvider* fallbackProvider,
                                                       ITextShapingProvider& shapingProvider);
};

class ResolvedTextUtils {
public:
    ResolvedTextUtils() = delete;

    // A copy of the cluster whose width is `widthPoints`: the whole difference lands on its last
    // glyph, which becomes a custom-advance glyph. A cluster without glyphs is returned as it is.
    [[nodiscard]] static Ref<Shaping::Cluster> MakeCustomAdvanceCluster(const DrFont& font,
                                                                        const Shaping::Cluster& cluster,
                                                                        float widthPoints);
    [[nodiscard]] static Ref<CustomAdvanceGlyph> MakeCustomAdvanceGlyph(int32_t glyphIndex,
                                                                        float advancePoints, int32_t advance,
                                                                        int32_t advanceOffset = 0,
                                                                        int32_t ascenderOffset = 0);
};

// Where glyphs go when drawn one after another from a pen position (points, y down).
class GlyphPositionCalculator {
public:
    GlyphPositionCalculator() = delete;

    [[nodiscard]] static Drawing::PointF GetVisualPosition(const Shaping::Glyph& glyph, const DrFont& font,
                                                           Drawing::PointF pen);
    [[nodiscard]] static Drawing::PointF GetNextGlyphPosition(const Shaping::Glyph& glyph, const DrFont& font,
                                                              Drawing::PointF pen);
};

}  // namespace Quiren
