#include "text/fontsources/ResolvedText.h"

#include <algorithm>

#include "base/core/StringBuilder.h"
#include "text/bidi/BidiAlgorithm.h"
#include "text/fontsources/FontFallbackHelper.h"
#include "text/fontsources/IDrFontProvider.h"
#include "text/unicode/BidiCharacterMirrorResolver.h"
#include "text/unicode/StringUtf32Enumerator.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren {

namespace {

// The piece of a run being collected: its code points share one face.
struct OpenPart {
    StringBuilder text;
    Ref<DrFont> font;
    int32_t start = 0;
};

class PartsBuilder {
public:
    PartsBuilder(const Ref<DrFont>& font, bool isVertical, IDrFontProvider* fallbackProvider,
                 ITextShapingProvider& shapingProvider)
        : font_(font),
          isVertical_(isVertical),
          fallbackProvider_(fallbackProvider),
          shaper_(shapingProvider) {}

    std::vector<Ref<ResolvedTextPart>> Build(const String& text, bool isRtl) {
        std::vector<Ref<ResolvedTextPart>> parts;
        for (const BidiRun& run : BidiAlgorithm::Apply(text, isRtl)) {
            std::vector<Ref<ResolvedTextPart>> runParts = BuildRun(run);
            if (run.Rtl())
                std::reverse(runParts.begin(), runParts.end());
            parts.insert(isRtl ? parts.begin() : parts.end(), runParts.begin(), runParts.end());
        }
        return parts;
    }

private:
    std::vector<Ref<ResolvedTextPart>> BuildRun(const BidiRun& run) {
        std::vector<Ref<ResolvedTextPart>> runParts;
        OpenPart open;
        StringUtf32Enumerator codePoints(run.Text());
        while (codePoints.MoveNext()) {
            const int32_t codePoint = codePoints.Current();
            ++counter_;
            Ref<DrFont> candidate = CandidateFont(codePoint);
            // Faces compare by identity, so a run of characters from one fallback face stays one
            // part although each character got a font of its own.
            if (open.font && open.font->TrueTypeFont() != candidate->TrueTypeFont())
                Close(open, run.Rtl(), runParts);
            if (!open.font) {
                open.font = std::move(candidate);
                open.start = counter_;
            }
            UnicodeUtil::AppendUtf32(open.text, codePoint);
        }
        Close(open, run.Rtl(), runParts);
        return runParts;
    }

    Ref<DrFont> CandidateFont(int32_t codePoint) {
        Fonts::TTFont* face = font_->TrueTypeFont();
        if (fallbackProvider_ == nullptr || !FontFallbackHelper::IsGlyphMissing(codePoint, face))
            return font_;
        Ref<Fonts::TTFont> fallback = fallbackProvider_->GetFallbackFont(*face, codePoint, true);
        if (!fallback)
            return font_;
        return MakeRef<DrFont>(font_->SizePoints(), font_->RequestedStyle(), std::move(fallback));
    }

    void Close(OpenPart& open, bool isRtl, std::vector<Ref<ResolvedTextPart>>& runParts) {
        if (open.text.Length() > 0) {
            const String text = open.text.ToString();
            std::vector<Ref<Shaping::Cluster>> clusters = shaper_.Shape(text, *open.font, isRtl, isVertical_);
            if (isRtl)
                std::reverse(clusters.begin(), clusters.end());
            runParts.push_back(
                MakeRef<ResolvedTextPart>(text, isRtl, open.font, std::move(clusters), open.start));
        }
        open = OpenPart();
    }

    Ref<DrFont> font_;
    bool isVertical_ = false;
    IDrFontProvider* fallbackProvider_ = nullptr;  // not owned; may be null
    ITextShapingProvider& shaper_;
    // Code points of the whole text seen so far, less one; not reset between runs.
    int32_t counter_ = -1;
};

}  // namespace

TextShapingProviderEmpty& TextShapingProviderEmpty::Instance() {
    static TextShapingProviderEmpty instance;
    return instance;
}

std::vector<Ref<Shaping::Cluster>> TextShapingProviderEmpty::Shape(const String& text, const DrFont& font,
                                                                   bool isRtl, bool) {
    std::vector<Ref<Shaping::Cluster>> clusters;
    clusters.reserve(static_cast<size_t>(text.Length()));
    const Fonts::TTGlyphHashtable& glyphs = *font.TrueTypeFont()->Glyphs;
    StringUtf32Enumerator codePoints(text);
    while (codePoints.MoveNext()) {
        int32_t codePoint = codePoints.Current();
        if (isRtl && codePoint <= 0xFFFF)
            codePoint = BidiCharacterMirrorResolver::GetBidiCharacterMirror(static_cast<char16_t>(codePoint));
        Fonts::TTGlyph* glyph = glyphs.FetchGlyphByCharCode(codePoint);
        std::vector<Ref<Shaping::Glyph>> one{
            MakeRef<Shaping::Glyph>(glyph->GlyphIndex(), glyph->AdvanceWidth(), 0, 0)};
        clusters.push_back(MakeRef<Shaping::Cluster>(std::vector<int32_t>{codePoint}, std::move(one)));
    }
    return clusters;
}

ResolvedTextPart::ResolvedTextPart(String text, bool isRtl, Ref<DrFont> font,
                                   std::vector<Ref<Shaping::Cluster>> clusters,
                                   int32_t sourceTextStartPosition)
    : text_(std::move(text)),
      isRtl_(isRtl),
      font_(std::move(font)),
      clusters_(std::move(clusters)),
      sourceTextStartPosition_(sourceTextStartPosition) {
    areDefaultClusters_ = ComputeAreDefaultClusters();
}

bool ResolvedTextPart::ComputeAreDefaultClusters() const {
    const Fonts::TTGlyphHashtable& faceGlyphs = *font_->TrueTypeFont()->Glyphs;
    return std::all_of(clusters_.begin(), clusters_.end(),
                       [&faceGlyphs](const Ref<Shaping::Cluster>& cluster) {
                           if (cluster->Codepoints().size() != 1 || cluster->Glyphs().size() != 1)
                               return false;
                           const Shaping::Glyph& glyph = *cluster->Glyphs()[0];
                           if (glyph.AdvanceOffset() != 0 || glyph.AscenderOffset() != 0)
                               return false;
                           const Fonts::TTGlyph* faceGlyph = faceGlyphs.GetGlyphByIndex(glyph.GlyphIndex());
                           return faceGlyph != nullptr && glyph.Advance() == faceGlyph->AdvanceWidth();
                       });
}

float ResolvedTextPart::GetPartAdvance() const {
    const int32_t em = font_->TrueTypeFont()->EmHeight;
    float advance = 0;
    for (const Ref<Shaping::Cluster>& cluster : clusters_)
        advance += cluster->GetWidth(em, font_->SizePoints());
    return advance;
}

ResolvedText::ResolvedText(String sourceText, Ref<DrFont> sourceFont, bool isRtl,
                           std::vector<Ref<ResolvedTextPart>> parts)
    : sourceText_(std::move(sourceText)),
      sourceFont_(std::move(sourceFont)),
      isRtl_(isRtl),
      parts_(std::move(parts)) {
    for (const Ref<ResolvedTextPart>& part : parts_)
        width_ += part->GetPartAdvance();
    areDefaultClusters_ = ComputeAreDefaultClusters();
}

bool ResolvedText::ComputeAreDefaultClusters() const {
    StringBuilder spelled;
    for (const Ref<ResolvedTextPart>& part : parts_) {
        if (part->Font().Get() != sourceFont_.Get() || !part->AreDefaultClusters())
            return false;
        for (const Ref<Shaping::Cluster>& cluster : part->Clusters())
            for (int32_t codePoint : cluster->Codepoints())
                UnicodeUtil::AppendUtf32(spelled, codePoint);
    }
    return spelled.ToString().View() == sourceText_.View();
}

Ref<ResolvedText> ResolvedTextBuilder::ResolveText(const Ref<DrFont>& font, const String& text, bool isRtl,
                                                   bool isVertical, IDrFontProvider* fallbackProvider,
                                                   ITextShapingProvider& shapingProvider) {
    PartsBuilder builder(font, isVertical, fallbackProvider, shapingProvider);
    std::vector<Ref<ResolvedTextPart>> parts = builder.Build(text, isRtl);
    return MakeRef<ResolvedText>(text, font, isRtl, std::move(parts));
}

Ref<Shaping::Cluster> ResolvedTextUtils::MakeCustomAdvanceCluster(const DrFont& font,
                                                                  const Shaping::Cluster& cluster,
                                                                  float widthPoints) {
    const std::vector<Ref<Shaping::Glyph>>& glyphs = cluster.Glyphs();
    if (glyphs.empty())
        return MakeRef<Shaping::Cluster>(cluster.Codepoints(), glyphs);
    const int32_t em = font.TrueTypeFont()->EmHeight;
    const float current = cluster.GetWidth(em, font.SizePoints());
    std::vector<Ref<Shaping::Glyph>> widened(glyphs.begin(), glyphs.end() - 1);
    const Shaping::Glyph& last = *glyphs.back();
    const float advance = widthPoints - current + last.GetWidth(em, font.SizePoints());
    widened.push_back(MakeCustomAdvanceGlyph(last.GlyphIndex(), advance, font.PointsToDesignUnits(advance),
                                             last.AdvanceOffset(), last.AscenderOffset()));
    return MakeRef<Shaping::Cluster>(cluster.Codepoints(), std::move(widened));
}

Ref<CustomAdvanceGlyph> ResolvedTextUtils::MakeCustomAdvanceGlyph(int32_t glyphIndex, float advancePoints,
                                                                  int32_t advance, int32_t advanceOffset,
                                                                  int32_t ascenderOffset) {
    return MakeRef<CustomAdvanceGlyph>(glyphIndex, advancePoints, advance, advanceOffset, ascenderOffset);
}

Drawing::PointF GlyphPositionCalculator::GetVisualPosition(const Shaping::Glyph& glyph, const DrFont& font,
                                                           Drawing::PointF pen) {
    return {pen.X + font.DesignUnitsToPoints(static_cast<float>(glyph.AdvanceOffset())),
            pen.Y - font.DesignUnitsToPoints(static_cast<float>(glyph.AscenderOffset()))};
}

Drawing::PointF GlyphPositionCalculator::GetNextGlyphPosition(const Shaping::Glyph& glyph, const DrFont& font,
                                                              Drawing::PointF pen) {
    return {pen.X + glyph.GetWidth(font.TrueTypeFont()->EmHeight, font.SizePoints()), pen.Y};
}

}  // namespace Quiren
