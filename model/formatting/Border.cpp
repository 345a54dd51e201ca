#include "model/formatting/Border.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <typeinfo>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/HashFold.h"
#include "base/util/MathUtil.h"
#include "drawing/dml/styles/ThemeColorConverter.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/InheritedAttrInternal.h"
#include "model/formatting/TintAndShadeUtil.h"

namespace Quiren::Tarnel {

using Drawing::Core::Dml::ThemeColorConverter;

namespace {

struct StyleTable {
    LineStyle style;
    std::span<const float> values;
};

// Dash and gap lengths in units of the line width.
constexpr float kDot[] = {1, 1};
constexpr float kDashSmallGap[] = {4, 1};
constexpr float kDashLargeGap[] = {4, 4};
constexpr float kDotDash[] = {7, 3, 3, 3};
constexpr float kDotDotDash[] = {6, 2, 2, 2, 2, 2};
constexpr StyleTable kDashPatterns[] = {{LineStyle::Dot, kDot},
                                        {LineStyle::DashSmallGap, kDashSmallGap},
                                        {LineStyle::DashLargeGap, kDashLargeGap},
                                        {LineStyle::DotDash, kDotDash},
                                        {LineStyle::DotDotDash, kDotDotDash}};

// Line and gap widths from the outside in, alternating: a multiple of the line width, or, when
// negative, a fixed width in points.
constexpr float kDouble[] = {1, 1, 1};
constexpr float kTriple[] = {1, 1, 1, 1, 1};
constexpr float kThinThickSmallGap[] = {1, -0.75f, -0.75f};
constexpr float kThickThinSmallGap[] = {-0.75f, -0.75f, 1};
constexpr float kThinThickThinSmallGap[] = {-0.75f, -0.75f, 1, -0.75f, -0.75f};
constexpr float kThinThickMediumGap[] = {1, 0.5f, 0.5f};
constexpr float kThickThinMediumGap[] = {0.5f, 0.5f, 1};
constexpr float kThinThickThinMediumGap[] = {0.5f, 0.5f, 1, 0.5f, 0.5f};
constexpr float kThinThickLargeGap[] = {-1.5f, 1, -0.75f};
constexpr float kThickThinLargeGap[] = {-0.75f, 1, -1.5f};
constexpr float kThinThickThinLargeGap[] = {-0.75f, 1, -1.5f, 1, -0.75f};
constexpr float kEmbossOrEngrave[] = {0.25f, 0, 1, 0, 0.25f};
constexpr StyleTable kPartWidths[] = {{LineStyle::Double, kDouble},
                                      {LineStyle::Triple, kTriple},
                                      {LineStyle::ThinThickSmallGap, kThinThickSmallGap},
                                      {LineStyle::ThickThinSmallGap, kThickThinSmallGap},
                                      {LineStyle::ThinThickThinSmallGap, kThinThickThinSmallGap},
                                      {LineStyle::ThinThickMediumGap, kThinThickMediumGap},
                                      {LineStyle::ThickThinMediumGap, kThickThinMediumGap},
                                      {LineStyle::ThinThickThinMediumGap, kThinThickThinMediumGap},
                                      {LineStyle::ThinThickLargeGap, kThinThickLargeGap},
                                      {LineStyle::ThickThinLargeGap, kThickThinLargeGap},
                                      {LineStyle::ThinThickThinLargeGap, kThinThickThinLargeGap},
                                      {LineStyle::Emboss3D, kEmbossOrEngrave},
                                      {LineStyle::Engrave3D, kEmbossOrEngrave}};

std::span<const float> Find(std::span<const StyleTable> table, LineStyle style) noexcept {
    for (const StyleTable& entry : table) {
        if (entry.style == style)
            return entry.values;
    }
    return {};
}

}  // namespace

Border& Border::EmptyBorder() {
    static Border* empty = [] {
        auto* border = new Border();
        border->MakeImmortal();
        return border;
    }();
    return *empty;
}

Ref<Border> Border::CreateNilBorder() {
    auto border = MakeRef<Border>();
    border->isNil_ = true;
    return border;
}

Border& Border::CreateNilBorder(Border& border) {
    border.ClearFormatting();
    border.SetIsNil(true);
    return border;
}

IBorderAttrSource::IBorderAttrSource() = default;

IBorderAttrSource::~IBorderAttrSource() {
    for (const Ref<Border>& border : linkedBorders_)
        if (border->source_ == this)
            border->source_ = nullptr;
}

Ref<Border> Border::MakeInherited(IBorderAttrSource* source, int32_t key) {
    auto border = MakeRef<Border>();
    border->key_ = key;
    border->LinkTo(source);
    return border;
}

void Border::SetParent(IBorderAttrSource* source) {
    LinkTo(source);
}

void Border::LinkTo(IBorderAttrSource* source) {
    source_ = source;
    if (!source)
        return;
    Detail::RecordLink(source->linkedBorders_, *this, source, [](const Border& b) { return b.source_; });
}

Ref<Border> Border::Inherited() const {
    if (source_ == nullptr)
        return nullptr;
    return Ref<Border>(source_->FetchInheritedBorderAttr(key_).As<Border>());
}

void Border::BeforeChange() {
    NotifyChanging();
    if (source_ == nullptr)
        return;
    if (Ref<Border> inherited = Inherited())
        CopyFrom(inherited.Get());
    source_ = nullptr;
}

// Effective values.

LineStyle Border::LineStyle() const {
    return static_cast<Tarnel::LineStyle>(
        Detail::ReadInherited(*this, [](const Border& b) { return b.lineStyle_; }));
}

void Border::SetLineStyle(Tarnel::LineStyle value) {
    SetLineStyleInternal(value);
    if (value != Tarnel::LineStyle::None && LineWidth() == 0)
        SetLineWidth(0.25);
    isNil_ = lineStyle_ == 0;
}

void Border::SetLineStyleInternal(Tarnel::LineStyle value) {
    BeforeChange();
    lineStyle_ = static_cast<int32_t>(value);
    if (lineStyle_ == 0)
        rawLineWidth_ = 0;
    isNil_ = false;
}

double Border::LineWidth() const {
    int32_t raw = Detail::ReadInherited(*this, [](const Border& b) { return b.rawLineWidth_; });
    return IsPageBorderArt() ? raw : ConvertUtilCore::EightsPointToPoint(raw);
}

void Border::SetLineWidth(double value) {
    SetLineWidthCore(value, true);
    if (LineWidth() > 0 && LineStyle() == Tarnel::LineStyle::None)
        SetLineStyleInternal(Tarnel::LineStyle::Single);
}

void Border::SetLineWidthCore(double value, bool strict) {
    // NaN has no width: the strict setter refuses it, the safe one stores 0.
    double clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0, kMaxLineWidth);
    if (strict && !(clamped == value)) {
        throw ArgumentOutOfRangeException(u"lineWidth",
                                          Format(u"Must be non-negative and less than or equal to {0}.",
                                                 MathUtil::DoubleToInt(kMaxLineWidth)));
    }
    BeforeChange();
    rawLineWidth_ =
        IsPageBorderArt() ? MathUtil::DoubleToInt(clamped) : ConvertUtilCore::PointToEightsPoint(clamped);
}

double Border::LineWidthZeroAware() const {
    double width = LineWidth();
    return width == 0 && IsVisible() ? 0.25 : width;
}

Border::DrColor Border::ColorInternal() const {
    return Detail::ReadInherited(*this, [](const Border& b) { return b.color_; });
}

void Border::SetColorInternal(DrColor value) {
    BeforeChange();
    color_ = value;
}

void Border::SetColor(DrColor value) {
    SetColorInternal(value);
    themeColor_ = String();
    themeShade_ = String();
    themeTint_ = String();
}

double Border::DistanceFromText() const {
    return Detail::ReadInherited(*this, [](const Border& b) { return b.rawDistance_; });
}

void Border::SetDistanceFromTextCore(double value, bool strict) {
    // A NaN distance fails the strict setter and reads as 0 for the safe one.
    if (!(value >= 0 && value <= kMaxDistanceFromText)) {
        if (strict)
            throw ArgumentOutOfRangeException(u"distanceFromText");
        value = value > kMaxDistanceFromText ? kMaxDistanceFromText : 0;
    }
    BeforeChange();
    rawDistance_ = MathUtil::Truncate(value);
}

bool Border::Shadow() const {
    return Detail::ReadInherited(*this, [](const Border& b) { return b.shadow_; });
}

void Border::SetShadow(bool value) {
    BeforeChange();
    shadow_ = value;
}

bool Border::Frame() const {
    return Detail::ReadInherited(*this, [](const Border& b) { return b.frame_; });
}

void Border::SetFrame(bool value) {
    BeforeChange();
    frame_ = value;
}

// Derived geometry.

bool Border::HasValidLineStyle() const {
    auto style = static_cast<int32_t>(LineStyle());
    return style >= 0 && style < 28;
}

float Border::BorderWidth() const {
    return GetActualWidth(LineStyle(), static_cast<float>(LineWidthZeroAware()));
}

double Border::TotalWidthAndDistance() const {
    if (!IsVisible())
        return 0;
    double width = BorderWidth();
    return DistanceFromText() + (Shadow() ? 2 * width : width);
}

int32_t Border::Weight() const {
    Tarnel::LineStyle style = LineStyle();
    if (style == Tarnel::LineStyle::Dot || style == Tarnel::LineStyle::DashLargeGap)
        return 1;
    return static_cast<int32_t>(static_cast<int64_t>(GetBorderNumber(style)) * rawLineWidth_);
}

// Theme colour.

Themes::ThemeColor Border::ThemeColor() const {
    return ThemeColorConverter::FromString(themeColor_);
}

void Border::SetThemeColor(Themes::ThemeColor value) {
    String token = ThemeColorConverter::ToString(value);
    CheckNotFrozen();
    themeColor_ = token;
    color_ = DrColor();
}

double Border::TintAndShade() const {
    return TintAndShadeUtil::Read(themeTint_, themeShade_);
}

void Border::SetTintAndShade(double value) {
    CheckNotFrozen();
    TintAndShadeUtil::Write(value, themeColor_, u"TintAndShade", themeTint_, themeShade_);
}

// Raw fields.

void Border::SetThemeColorInternal(const String& value) {
    CheckNotFrozen();
    themeColor_ = value;
}

void Border::SetThemeShade(const String& value) {
    CheckNotFrozen();
    themeShade_ = value;
}

void Border::SetThemeTint(const String& value) {
    CheckNotFrozen();
    themeTint_ = value;
}

void Border::SetRawLineWidth(int32_t value) {
    CheckNotFrozen();
    rawLineWidth_ = value;
}

void Border::SetRawDistanceFromText(int32_t value) {
    CheckNotFrozen();
    rawDistance_ = value;
}

void Border::SetIsNil(bool value) {
    CheckNotFrozen();
    isNil_ = value;
}

// Copies and comparison.

void Border::ClearFormatting() {
    BeforeChange();
    source_ = nullptr;
    lineStyle_ = 0;
    rawLineWidth_ = 0;
    color_ = DrColor();
    rawDistance_ = 0;
    shadow_ = false;
    frame_ = false;
    themeColor_ = String();
    themeShade_ = String();
    themeTint_ = String();
}

Ref<Border> Border::Clone() const {
    if (IsInherited())
        throw InvalidOperationException(u"Cannot clone an inherited attribute.");
    auto copy = MakeRef<Border>();
    copy->CopyFrom(this);
    return copy;
}

void Border::CopyFrom(const Border* src) {
    if (src == nullptr)
        throw ArgumentNullException(u"src");
    CheckNotFrozen();
    // Read the effective values before the link changes: src may be this border.
    Tarnel::LineStyle style = src->LineStyle();
    DrColor color = src->ColorInternal();
    bool shadow = src->Shadow();
    bool frame = src->Frame();
    key_ = src->key_;
    lineStyle_ = static_cast<int32_t>(style);
    rawLineWidth_ = src->rawLineWidth_;
    color_ = color;
    rawDistance_ = src->rawDistance_;
    shadow_ = shadow;
    frame_ = frame;
    themeColor_ = src->themeColor_;
    themeShade_ = src->themeShade_;
    themeTint_ = src->themeTint_;
    isNil_ = src->isNil_;
    LinkTo(src->source_);
}

bool Border::Equals(const Border* other) const {
    if (other == nullptr)
        return false;
    if (other == this)
        return true;
    return LineStyle() == other->LineStyle() && LineWidth() == other->LineWidth() &&
           ColorInternal() == other->ColorInternal() && DistanceFromText() == other->DistanceFromText() &&
           Frame() == other->Frame() && Shadow() == other->Shadow() && themeColor_ == other->themeColor_ &&
           themeShade_ == other->themeShade_ && themeTint_ == other->themeTint_ && isNil_ == other->isNil_;
}

bool Border::Equals(const Object* other) const {
    if (other == nullptr || typeid(*other) != typeid(Border))
        return false;
    return Equals(static_cast<const Border*>(other));
}

int32_t Border::GetHashCode() const {
    return HashFold({lineStyle_, rawLineWidth_, color_.GetHashCode(), rawDistance_, shadow_ ? 1 : 0,
                     frame_ ? 1 : 0, TintAndShadeUtil::HashOf(themeColor_),
                     TintAndShadeUtil::HashOf(themeShade_), TintAndShadeUtil::HashOf(themeTint_),
                     isNil_ ? 1 : 0});
}

bool Border::CanConnect(const Border& other, bool& mirrored) const {
    mirrored = false;
    if (!IsVisible() || PartsCount() == 1)
        return false;
    mirrored = IsMirroredWith(other);
    return (LineStyle() == other.LineStyle() || mirrored) && LineWidth() == other.LineWidth() &&
           Frame() == other.Frame();
}

// Geometry of line styles.

Array<float> Border::GetDashPattern(Tarnel::LineStyle lineStyle, float width) {
    std::span<const float> pattern = Find(kDashPatterns, lineStyle);
    if (pattern.empty())
        return Array<float>();
    Array<float> result(static_cast<int32_t>(pattern.size()));
    for (size_t i = 0; i < pattern.size(); ++i)
        result[static_cast<int32_t>(i)] = pattern[i] * width;
    return result;
}

Array<float> Border::GetPartWidths(Tarnel::LineStyle lineStyle, float width) {
    std::span<const float> parts = Find(kPartWidths, lineStyle);
    if (parts.empty())
        return Array<float>{width};
    Array<float> result(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
        result[static_cast<int32_t>(i)] = parts[i] >= 0 ? parts[i] * width : -parts[i];
    return result;
}

int32_t Border::GetPartsCount(Tarnel::LineStyle lineStyle) noexcept {
    std::span<const float> parts = Find(kPartWidths, lineStyle);
    return parts.empty() ? 1 : static_cast<int32_t>(parts.size());
}

float Border::GetActualWidth(Tarnel::LineStyle lineStyle, float width) noexcept {
    switch (lineStyle) {
        case Tarnel::LineStyle::None:
            return 0;
        case Tarnel::LineStyle::Thick:
        case Tarnel::LineStyle::Hairline:
            return 0.75f;
        case Tarnel::LineStyle::Wave:
            return GetWaveWidth(width);
        case Tarnel::LineStyle::DoubleWave:
            return GetDoubleWaveWidth(width);
        default:
            break;
    }
    std::span<const float> parts = Find(kPartWidths, lineStyle);
    if (parts.empty())
        return width;
    float sum = 0;
    for (float part : parts)
        sum += part >= 0 ? part * width : -part;
    return sum;
}

int32_t Border::GetBorderNumber(Tarnel::LineStyle lineStyle) noexcept {
    auto style = static_cast<int32_t>(lineStyle);
    switch (lineStyle) {
        case Tarnel::LineStyle::Single:
        case Tarnel::LineStyle::Hairline:
            return 1;
        case Tarnel::LineStyle::Thick:
            return 2;
        case Tarnel::LineStyle::Double:
            return 3;
        case Tarnel::LineStyle::Dot:
            return 4;
        case Tarnel::LineStyle::DashLargeGap:
            return 5;
        default:
            return style >= 8 && style <= 27 ? style : 0;
    }
}

Tarnel::LineStyle Border::GetMirroredLineStyle(Tarnel::LineStyle lineStyle) noexcept {
    switch (lineStyle) {
        case Tarnel::LineStyle::ThinThickSmallGap:
            return Tarnel::LineStyle::ThickThinSmallGap;
        case Tarnel::LineStyle::ThinThickMediumGap:
            return Tarnel::LineStyle::ThickThinMediumGap;
        case Tarnel::LineStyle::ThinThickLargeGap:
            return Tarnel::LineStyle::ThickThinLargeGap;
        default:
            return Tarnel::LineStyle::None;
    }
}

bool Border::GetIsMirrored(Tarnel::LineStyle a, Tarnel::LineStyle b) noexcept {
    Tarnel::LineStyle mirrorA = GetMirroredLineStyle(a);
    Tarnel::LineStyle mirrorB = GetMirroredLineStyle(b);
    return (mirrorA != Tarnel::LineStyle::None && mirrorA == b) ||
           (mirrorB != Tarnel::LineStyle::None && mirrorB == a);
}

const Border* Border::GetWinningBorder(const Border* a, const Border* b) {
    if (a == nullptr)
        return b;
    if (b == nullptr)
        return a;
    if (a->Weight() != b->Weight())
        return a->Weight() > b->Weight() ? a : b;
    if (a->BorderNumber() != b->BorderNumber())
        return a->BorderNumber() > b->BorderNumber() ? a : b;
    // The darker border wins: brightness measured three ways, in order.
    DrColor ca = a->Color();
    DrColor cb = b->Color();
    const int32_t measuresA[] = {ca.R() + ca.B() + 2 * ca.G(), ca.B() + 2 * ca.G(), ca.G()};
    const int32_t measuresB[] = {cb.R() + cb.B() + 2 * cb.G(), cb.B() + 2 * cb.G(), cb.G()};
    for (int i = 0; i < 3; ++i) {
        if (measuresA[i] != measuresB[i])
            return measuresA[i] < measuresB[i] ? a : b;
    }
    return a;
}

}  // namespace Quiren::Tarnel
