#include "text/fontsources/native/FontPal.h"

#include <vector>

#include "drawing/paths/NativePath.h"
#include "drawing/paths/PathPal.h"
#include "drawing/region/Region.h"
#include "text/fonts/sfnt/TTFontFiler.h"
#include "text/fonts/sfnt/TTGlyphToPath.h"
#include "text/fontsources/native/FontPalInternal.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren {

namespace {

// The glyph's contours as polygons in font units; curves are sampled along their length.
std::vector<std::vector<Drawing::PointF>> Contours(const Drawing::DrPath& outline) {
    std::vector<std::vector<Drawing::PointF>> contours;
    for (const Ref<Drawing::DrPathFigure>& figure : outline.Figures()) {
        Ref<Drawing::DrPath> single = Drawing::DrPath::Create(1);
        single->AddFigure(figure);
        std::vector<Drawing::PointF> vertices =
            Drawing::PathPal::GetPathVertices(Drawing::PathPal::ToNative(*single), false);
        if (vertices.size() >= 3)
            contours.push_back(std::move(vertices));
    }
    return contours;
}

Ref<Drawing::DrPath> Simplify(const Drawing::DrPath& outline) {
    Ref<Drawing::DrPath> path = Drawing::DrPath::Create();
    path->SetFillMode(Drawing::DrPath::kWinding);
    for (const std::vector<Drawing::PointF>& polygon : Detail::MergedContours(outline))
        path->AddFigure(Drawing::DrPathFigure::FromPolyLine(polygon, true));
    return path;
}

}  // namespace

std::vector<std::vector<Drawing::PointF>> Detail::MergedContours(const Drawing::DrPath& outline) {
    return Drawing::Region::FromContours(Contours(outline)).GetRegionPathPoints();
}

FontPal::Outlines FontPal::GetGlyphOutlines(const DrFont& font, const String& text) {
    ++requests_;
    Fonts::TTFont& face = *font.TrueTypeFont();
    std::map<int32_t, int32_t> glyphByCode;
    std::vector<int32_t> glyphIds;
    StringUtf32Enumerator codes(text);
    while (codes.MoveNext()) {
        const int32_t code = codes.Current();
        if (glyphByCode.contains(code))
            continue;
        const int32_t glyphId = face.Glyphs->CharCodeToGlyphId(code);
        glyphByCode.emplace(code, glyphId);
        glyphIds.push_back(glyphId);
    }
    std::map<int32_t, Ref<Drawing::DrPath>> outlines = Fonts::TTFontFiler::GetGlyphOutlines(face, glyphIds);
    Ref<Drawing::DrMatrix> scale = Fonts::TTGlyphToPath::GetPathScaleMatrix(font.SizePoints(), face.EmHeight);
    std::map<int32_t, Ref<Drawing::DrPath>> simplified;
    Outlines result;
    for (const auto& [code, glyphId] : glyphByCode) {
        auto done = simplified.find(glyphId);
        if (done == simplified.end()) {
            auto outline = outlines.find(glyphId);
            Ref<Drawing::DrPath> path = outline != outlines.end() && outline->second
                                            ? Simplify(*outline->second)
                                            : Drawing::DrPath::Create();
            path->Transform(scale.Get());
            done = simplified.emplace(glyphId, std::move(path)).first;
        }
        result.emplace(code, done->second->Clone());
    }
    return result;
}

}  // namespace Quiren
