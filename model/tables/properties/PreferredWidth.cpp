#include "model/tables/properties/PreferredWidth.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"

namespace Quiren::Tarnel::Tables {

namespace {

// NaN fails both comparisons, so the range test is written to refuse it.
bool InRange(double value, double max) noexcept {
    return value >= 0 && value <= max;
}

double ClampOrZero(double value, double max) noexcept {
    return std::isnan(value) ? 0 : std::fmin(std::fmax(value, 0.0), max);
}

}  // namespace

PreferredWidth* PreferredWidth::Auto() {
    static PreferredWidth* value = [] {
        auto* v = new PreferredWidth(PreferredWidthType::Auto, 1, 0);
        v->MakeImmortal();
        return v;
    }();
    return value;
}

Ref<PreferredWidth> PreferredWidth::FromPercent(double percent) {
    if (!InRange(percent, kMaxPercent))
        throw ArgumentOutOfRangeException(u"percent");
    return Ref<PreferredWidth>(
        new PreferredWidth(PreferredWidthType::Percent, 2, MathUtil::DoubleToInt(percent * 50)));
}

Ref<PreferredWidth> PreferredWidth::FromPoints(double points) {
    if (!InRange(points, kMaxPoints))
        throw ArgumentOutOfRangeException(u"points");
    return Ref<PreferredWidth>(
        new PreferredWidth(PreferredWidthType::Points, 3, MathUtil::DoubleToInt(points * 20)));
}

Ref<PreferredWidth> PreferredWidth::FromPercentSafe(double percent) {
    return FromPercent(ClampOrZero(percent, kMaxPercent));
}

Ref<PreferredWidth> PreferredWidth::FromPointsSafe(double points) {
    return FromPoints(ClampOrZero(points, kMaxPoints));
}

Ref<PreferredWidth> PreferredWidth::FromTwipsSafe(int32_t twips) {
    static PreferredWidth* zero = [] {
        auto* v = new PreferredWidth(PreferredWidthType::Points, 3, 0);
        v->MakeImmortal();
        return v;
    }();
    if (twips == 0)
        return Ref<PreferredWidth>(zero);
    return Ref<PreferredWidth>(new PreferredWidth(PreferredWidthType::Points, 3, twips));
}

Ref<PreferredWidth> PreferredWidth::FromRawSafe(int32_t type, int32_t raw) {
    const PreferredWidthType known = type == 2   ? PreferredWidthType::Percent
                                     : type == 3 ? PreferredWidthType::Points
                                                 : PreferredWidthType::Auto;
    return Ref<PreferredWidth>(new PreferredWidth(known, type, raw));
}

double PreferredWidth::Value() const noexcept {
    switch (type_) {
        case PreferredWidthType::Percent:
            return raw_ / 50.0;
        case PreferredWidthType::Points:
            return raw_ / 20.0;
        default:
            return 0;
    }
}

bool PreferredWidth::Equals(const Object* other) const {
    const auto* width = dynamic_cast<const PreferredWidth*>(other);
    return width && width->type_ == type_ && width->raw_ == raw_;
}

int32_t PreferredWidth::GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(type_) * 397u ^ static_cast<uint32_t>(raw_));
}

String PreferredWidth::ToString() const {
    if (type_ == PreferredWidthType::Points)
        return String::FromUtf8(std::to_string(raw_));
    if (type_ != PreferredWidthType::Percent)
        return u"Auto";
    // Fiftieths of a percent are exact hundredths: raw × 2.
    const int64_t hundredths = static_cast<int64_t>(raw_) * 2;
    const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (const int64_t fraction = magnitude % 100; fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return String::FromUtf8(text + "%");
}

}  // namespace Quiren::Tarnel::Tables
