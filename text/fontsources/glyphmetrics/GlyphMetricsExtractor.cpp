#include "text/fontsources/glyphmetrics/GlyphMetricsExtractor.h"

#include "base/core/Exceptions.h"
#include "drawing/charpaths/CharacterPathGenerator.h"
#include "drawing/paths/DrPathMeasure.h"
#include "text/fonts/sfnt/TTFontFiler.h"

namespace Quiren {

GlyphMetricsExtractor::GlyphMetricsExtractor(Ref<DrFont> font, std::vector<int32_t> glyphIds)
    : font_(std::move(font)), glyphIds_(std::move(glyphIds)) {
    if (!font_)
        throw ArgumentNullException(u"font");
    Extract();
}

GlyphMetricsExtractor::GlyphMetricsExtractor(const Ref<Fonts::TTFont>& font, float sizePoints,
                                             int32_t glyphId)
    : GlyphMetricsExtractor(Drawing::CharacterPathGenerator::CreateDrFont(font, sizePoints),
                            std::vector<int32_t>{glyphId}) {}

GlyphMetricsExtractor::GlyphMetricsExtractor(Ref<DrFont> font, const String& text)
    : GlyphMetricsExtractor(font,
                            font ? Drawing::CharacterPathGenerator::TextToGlyphs(*font->TrueTypeFont(), text)
                                 : std::vector<int32_t>{}) {}

void GlyphMetricsExtractor::Extract() {
    Fonts::TTFont& face = *font_->TrueTypeFont();
    if (face.IsCff) {
        ExtractCff();
        return;
    }
    Fonts::TTFontFiler filer;
    std::optional<std::map<int32_t, Ref<Fonts::GlyphMetrics>>> measured =
        filer.GetGlyphMetrics(&face, &glyphIds_);
    if (!measured)
        return;
    metrics_ = std::move(*measured);
    for (auto& [id, metrics] : metrics_)
        metrics->SetFontSize(font_->SizePoints());
}

void GlyphMetricsExtractor::ExtractCff() {
    Fonts::TTFont& face = *font_->TrueTypeFont();
    Drawing::CharacterPathGenerator generator(font_, glyphIds_);
    for (int32_t id : glyphIds_) {
        Fonts::TTGlyph* glyph = face.Glyphs->GetGlyphByIndex(id);
        if (glyph == nullptr)
            continue;
        // A glyph without an outline (a space) still advances: it gets an empty box.
        Ref<Drawing::DrPath> path = generator.GetPathByGlyphId(id);
        const Drawing::RectangleF box =
            path ? Drawing::DrPathBoundingBoxCalculator::Calculate(*path) : Drawing::RectangleF{};
        metrics_[id] = Fonts::GlyphMetrics::FromPoints(font_->SizePoints(), box, face.EmHeight,
                                                       glyph->AdvanceWidth(), glyph->LeftSideBearing());
    }
}

Fonts::GlyphMetrics* GlyphMetricsExtractor::GetMetricsByGlyphId(int32_t glyphId) const {
    auto found = metrics_.find(glyphId);
    return found == metrics_.end() ? nullptr : found->second.Get();
}

Fonts::GlyphMetrics* GlyphMetricsExtractor::GetMetricsByCharCode(int32_t codePoint) const {
    return GetMetricsByGlyphId(font_->TrueTypeFont()->Glyphs->CharCodeToGlyphId(codePoint));
}

}  // namespace Quiren
