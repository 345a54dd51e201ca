#include "text/fontsources/DrFont.h"

#include <string>

#include "base/core/Exceptions.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fontsources/TTFontMetrics.h"
#include "text/unicode/StringUtf32Enumerator.h"

namespace Quiren {

namespace {

// Script text without usable script metrics in the face is set at 60% of the size, but never
// below one point (two half points); small caps at 80%.
constexpr float kFallbackScriptFactor = 0.6f;
constexpr float kMinScriptHalfPoints = 2.0f;
constexpr float kSmallCapsFactor = 0.8f;

int32_t WrappingAdd(int64_t a, int64_t b) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(a + b)));
}

bool IsSurrogate(int32_t value) noexcept {
    return value >= 0xD800 && value <= 0xDFFF;
}

}  // namespace

DrFont::DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont)
    : DrFont(sizePoints, style, std::move(trueTypeFont), false, true, false) {}

DrFont::DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont, bool isRotated,
               bool adjustCjkMetrics, bool useWord97FontMetrics)
    : DrFont(sizePoints, style, std::move(trueTypeFont), isRotated, adjustCjkMetrics, useWord97FontMetrics,
             false, false, false) {}

DrFont::DrFont(float sizePoints, int32_t style, Ref<Fonts::TTFont> trueTypeFont, bool isRotated,
               bool adjustCjkMetrics, bool useWord97FontMetrics, bool isSmallCaps, bool isSuperscript,
               bool isSubscript)
    : font_(std::move(trueTypeFont)),
      requestedStyle_(style),
      sizePoints_(sizePoints),
      isRotated_(isRotated),
      adjustCjkMetrics_(adjustCjkMetrics),
      useWord97FontMetrics_(useWord97FontMetrics) {
    if (!font_)
        throw ArgumentNullException(u"trueTypeFont");
    if (isSmallCaps || isSuperscript || isSubscript)
        sizePoints_ = GetRenderSize(sizePoints, isSmallCaps, isSuperscript, isSubscript);
    const auto avgCharWidth = static_cast<float>(font_->AvgCharWidth);
    avgCharWidthToHalfEmRatio_ = avgCharWidth * 2 / static_cast<float>(font_->EmHeight);
    halfAvgCharWidthToSpaceWidth_ =
        avgCharWidth * 0.5f / static_cast<float>(font_->GetCharAdvanceWidthDesignUnits(u' '));
}

bool DrFont::IsSimulateBold() const noexcept {
    return (requestedStyle_ & Fonts::FontStyle::Bold) != 0 && !font_->IsBold();
}

bool DrFont::IsSimulateItalic() const noexcept {
    return (requestedStyle_ & Fonts::FontStyle::Italic) != 0 && !font_->IsItalic();
}

IDrFontMetrics& DrFont::Metrics() const {
    if (!metrics_) {
        if (isRotated_)
            metrics_ =
                MakeRef<TTFontVerticalMetrics>(font_, sizePoints_, IsSimulateBold(), adjustCjkMetrics_);
        else
            metrics_ = MakeRef<TTFontHorizontalMetrics>(font_, sizePoints_, IsSimulateBold(),
                                                        adjustCjkMetrics_, useWord97FontMetrics_);
    }
    return *metrics_;
}

void DrFont::SetPrinterMetrics(Ref<IDrFontMetrics> metrics) {
    if (!metrics)
        throw ArgumentNullException(u"metrics");
    if (metrics_)
        throw InvalidOperationException(u"Font metrics already initialized.");
    metrics_ = std::move(metrics);
}

int32_t DrFont::CachedLis(std::optional<int32_t>& cache, float points) const {
    if (!cache)
        cache = ConvertUtilCore::PointToLi(static_cast<double>(points));
    return *cache;
}

int32_t DrFont::AscentLis() const {
    return CachedLis(ascentLis_, AscentPoints());
}

int32_t DrFont::DescentLis() const {
    return CachedLis(descentLis_, DescentPoints());
}

int32_t DrFont::LineSpacingLis() const {
    return CachedLis(lineSpacingLis_, LineSpacingPoints());
}

int32_t DrFont::CellHeightLis() const {
    if (!cellHeightLis_)
        cellHeightLis_ = WrappingAdd(AscentLis(), DescentLis());
    return *cellHeightLis_;
}

int32_t DrFont::ExternalLeadingLis() const {
    return WrappingAdd(LineSpacingLis(), -static_cast<int64_t>(CellHeightLis()));
}

int32_t DrFont::InternalLeadingLis() const {
    return ConvertUtilCore::PointToLi(static_cast<double>(InternalLeadingPoints()));
}

int32_t DrFont::AscentSuppressedTopSpacingWPLis() const {
    return ConvertUtilCore::PointToLi(static_cast<double>(AscentSuppressedTopSpacingWPPoints()));
}

int32_t DrFont::AscentRawLis() const {
    return ConvertUtilCore::PointToLi(static_cast<double>(AscentRawPoints()));
}

int32_t DrFont::DescentRawLis() const {
    return ConvertUtilCore::PointToLi(static_cast<double>(DescentRawPoints()));
}

float DrFont::GetCharWidthPoints(int32_t codePoint) const {
    return Metrics().GetCharWidthPoints(codePoint, sizePoints_);
}

float DrFont::GetRawCharWidthPoints(int32_t codePoint) const {
    return Metrics().GetRawCharWidthPoints(codePoint, sizePoints_);
}

float DrFont::GetTextWidthPoints(const String& text) const {
    return Metrics().GetTextWidthPoints(text, sizePoints_);
}

Drawing::SizeF DrFont::GetTextSizePoints(const String& text) const {
    return Drawing::SizeF{GetTextWidthPoints(text), CellHeightPoints()};
}

int32_t DrFont::GetCharWidthLis(int32_t codePoint) const {
    return ConvertUtilCore::PointToLi(static_cast<double>(GetCharWidthPoints(codePoint)));
}

int32_t DrFont::GetTextWidthLis(const String& text) const {
    return ConvertUtilCore::PointToLi(static_cast<double>(GetTextWidthPoints(text)));
}

float DrFont::DesignUnitsToPoints(float units) const noexcept {
    return font_->DesignUnitsToPoints(units, sizePoints_);
}

int32_t DrFont::PointsToDesignUnits(float points) const noexcept {
    return font_->PointsToDesignUnits(points, sizePoints_);
}

int32_t DrFont::EnSpaceWidthLis() const {
    return ConvertUtilCore::PointToLi(
        static_cast<double>(DesignUnitsToPoints(static_cast<float>(font_->EnSpaceWidth()))));
}

bool DrFont::IsCjkPunctuationCompressible() const {
    return font_->IsCjkPunctuationCompressible || (font_->IsEmbedded() && IsCjkSupported());
}

bool DrFont::IsCjkQuotationMarkCompressible() const {
    return font_->IsCjkQuotationMarkCompressible || (font_->IsEmbedded() && IsCjkSupported());
}

float DrFont::UnderlinePosition() const noexcept {
    return DesignUnitsToPoints(static_cast<float>(font_->UnderlinePosition));
}

float DrFont::UnderlineThickness() const noexcept {
    return DesignUnitsToPoints(static_cast<float>(font_->UnderlineThickness));
}

const UnderlineInfo& DrFont::UnderlineInfo() const {
    if (!underlineInfo_) {
        underlineInfo_ = IsCjkSupported()
                             ? MakeRef<Quiren::UnderlineInfo>(DescentPoints(), -UnderlinePosition(),
                                                              CjkUnderlineThickness())
                             : MakeRef<Quiren::UnderlineInfo>(-UnderlinePosition(), UnderlineThickness());
    }
    return *underlineInfo_;
}

float DrFont::SupersciptFactor() const noexcept {
    return static_cast<float>(font_->SuperscriptSize) / static_cast<float>(font_->EmHeight);
}

float DrFont::SubscriptFactor() const noexcept {
    return static_cast<float>(font_->SubscriptSize) / static_cast<float>(font_->EmHeight);
}

const String& DrFont::FontKey() const {
    if (fontKey_.IsNull())
        fontKey_ = Fonts::TTFont::BuildFontKey(
            {font_->FullFontName, font_->FamilyName, String::FromAscii(std::to_string(requestedStyle_))});
    return fontKey_;
}

bool DrFont::DeepEquals(const DrFont* other) const noexcept {
    if (other == this)
        return true;
    return other != nullptr && other->font_.Get() == font_.Get() && other->sizePoints_ == sizePoints_ &&
           other->requestedStyle_ == requestedStyle_ && other->isRotated_ == isRotated_ &&
           other->adjustCjkMetrics_ == adjustCjkMetrics_ &&
           other->useWord97FontMetrics_ == useWord97FontMetrics_;
}

Ref<DrFont> DrFont::CloneWithNewFontSize(float sizePoints) const {
    return MakeRef<DrFont>(sizePoints, requestedStyle_, font_, isRotated_, adjustCjkMetrics_,
                           useWord97FontMetrics_);
}

Ref<Shaping::Cluster> DrFont::BuildCluster(int32_t codePoint, float extraAdvance) const {
    const float width = GetCharWidthPoints(codePoint);
    Fonts::TTGlyph* glyph = font_->Glyphs->FetchGlyphByCharCode(codePoint);
    const int32_t advance = PointsToDesignUnits(width + extraAdvance);
    std::vector<Ref<Shaping::Glyph>> glyphs{MakeRef<Shaping::Glyph>(glyph->GlyphIndex(), advance, 0, 0)};
    return MakeRef<Shaping::Cluster>(std::vector<int32_t>{codePoint}, std::move(glyphs));
}

std::vector<Ref<Shaping::Cluster>> DrFont::BuildClusters(const String& text, float extraAdvance) const {
    StringUtf32Enumerator enumerator;
    return BuildClusters(text, extraAdvance, enumerator);
}

std::vector<Ref<Shaping::Cluster>> DrFont::BuildClusters(const String& text, float extraAdvance,
                                                         StringUtf32Enumerator& enumerator) const {
    std::vector<Ref<Shaping::Cluster>> clusters;
    clusters.reserve(static_cast<size_t>(text.Length()));
    enumerator.SetText(text);
    while (enumerator.MoveNext()) {
        const int32_t codePoint = enumerator.Current();
        if (!IsSurrogate(codePoint))
            clusters.push_back(BuildCluster(codePoint, extraAdvance));
    }
    return clusters;
}

float DrFont::GetRenderSize(float sizePoints, bool isSmallCaps, bool isSuperscript, bool isSubscript) const {
    const int32_t halfPoints = MathUtil::RoundAwayFromZero(static_cast<double>(sizePoints) * 2);
    auto size = static_cast<float>(halfPoints);
    if (isSuperscript || isSubscript) {
        if (IsRegularScriptScalingApplicable(halfPoints)) {
            size *= isSuperscript ? SupersciptFactor() : SubscriptFactor();
        } else {
            size *= kFallbackScriptFactor;
            if (size < kMinScriptHalfPoints)
                size = kMinScriptHalfPoints;
        }
    }
    if (isSmallCaps)
        size *= kSmallCapsFactor;
    return static_cast<float>(MathUtil::RoundAwayFromZero(static_cast<double>(size))) / 2;
}

bool DrFont::IsRegularScriptScalingApplicable(int32_t halfPoints) const {
    auto toHalfPoints = [this, halfPoints](int32_t units) {
        return MathUtil::RoundAwayFromZero(static_cast<double>(
            font_->DesignUnitsToPoints(static_cast<float>(units), static_cast<float>(halfPoints))));
    };
    const int32_t superscriptSize = toHalfPoints(font_->SuperscriptSize);
    const int32_t subscriptSize = toHalfPoints(font_->SubscriptSize);
    const int32_t subscriptOffset = toHalfPoints(font_->SubscriptOffset);
    const int32_t superscriptOffset = toHalfPoints(font_->SuperscriptOffset);
    const int32_t third = halfPoints / 3;
    const int32_t half = halfPoints / 2;
    const int32_t quarter = halfPoints / 4;
    return third + 1 <= superscriptSize && superscriptSize <= halfPoints && third + 1 <= subscriptSize &&
           subscriptSize <= halfPoints && 0 <= subscriptOffset && subscriptOffset <= half &&
           quarter <= superscriptOffset && superscriptOffset <= half + quarter;
}

}  // namespace Quiren
