#include "base/util/ConvertUtilCore.h"

#include <algorithm>
#include <cmath>

#include "base/core/Exceptions.h"
#include "base/util/DoublePal.h"
#include "base/util/MathUtil.h"

namespace Quiren {
namespace {

int32_t Nearest(double x) {
    return MathUtil::DoubleToInt(x);
}
int32_t Ceiling(double x) {
    return MathUtil::DoubleToInt(std::ceil(x));
}

}  // namespace

int32_t ConvertUtilCore::PointToPixelInt(double pt) {
    return Nearest(PointToPixel(pt));
}
int32_t ConvertUtilCore::PointToPixelInt(double pt, double dpi) {
    return Nearest(PointToPixel(pt, dpi));
}
int32_t ConvertUtilCore::PointToPixelIntTruncate(double pt, double dpi) {
    return MathUtil::Truncate(PointToPixel(pt, dpi));
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(double pt, double dpi) {
    return std::max(Ceiling(PointToPixel(pt, dpi)), 1);
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(double pt) {
    return PointToPixelIntCeiling(pt, kDefaultDpi);
}

int32_t ConvertUtilCore::PointToPixelIntCeiling(float v, float scale, double dpi, int32_t min) {
    // NaN passes both checks, as the comparisons are false for it.
    if (scale <= 0)
        throw ArgumentOutOfRangeException(u"scale");
    if (dpi <= 0)
        throw ArgumentOutOfRangeException(u"dpi");
    float scaled = v * scale;
    return std::max(Ceiling(static_cast<double>(scaled) / 72 * dpi), min);
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(float v, float scale, double dpi) {
    return PointToPixelIntCeiling(v, scale, dpi, 1);
}

int32_t ConvertUtilCore::PixelToTwip(double px, double dpi) {
    return Nearest(px / dpi * 1440);
}
int32_t ConvertUtilCore::PixelToTwip(double px) {
    return PixelToTwip(px, kDefaultDpi);
}
int32_t ConvertUtilCore::PixelToLi(double px, double dpi) {
    return Nearest(px / dpi * 72000);
}
int32_t ConvertUtilCore::PixelToNewDpi(double px, double fromDpi, double toDpi) {
    return Nearest(px * toDpi / fromDpi);
}
double ConvertUtilCore::PixelToEmu(int32_t px) {
    return PointToEmu(PixelToPoint(px));
}
int32_t ConvertUtilCore::TwipToPixel(int32_t twip) {
    return PointToPixelInt(TwipToPoint(twip));
}
int32_t ConvertUtilCore::MmToPixelInt(double mm) {
    return Nearest(MmToPixel(mm));
}
float ConvertUtilCore::EmuToPixel(int32_t emu) {
    return static_cast<float>(PointToPixel(emu / 12700.0));
}
int32_t ConvertUtilCore::LiToPixel(double li, double dpi) {
    double points = static_cast<float>(li / 1000);
    return Nearest(points / 72 * dpi);
}
int32_t ConvertUtilCore::LiToLiRoundedByPixels(int32_t li, float dpi) {
    return PixelToLi(LiToPixel(li, dpi), dpi);
}

int32_t ConvertUtilCore::PointToTwip(double pt) {
    return Nearest(pt * 20);
}
int32_t ConvertUtilCore::InchToTwip(double inch) {
    return Nearest(inch * 1440);
}
int32_t ConvertUtilCore::MmToTwip(double mm) {
    return Nearest(mm * kTwipsPerMm);
}
int32_t ConvertUtilCore::CmToTwip(double cm) {
    return Nearest(cm * kTwipsPerCm);
}
int32_t ConvertUtilCore::PointToMicronInt(double pt) {
    return Nearest(PointToMicron(pt));
}
int32_t ConvertUtilCore::PointToHimetricInt(double pt) {
    return Nearest(PointToHimetric(pt));
}
int32_t ConvertUtilCore::PointToHalfPoint(double pt) {
    return DoublePal::RoundToIntUp(pt * 2);
}
int32_t ConvertUtilCore::PointToEightsPoint(double pt) {
    return Nearest(pt * 8);
}
int32_t ConvertUtilCore::EightsPointToTwip(int32_t eighths) {
    return Nearest(eighths * 2.5);
}

int32_t ConvertUtilCore::PointToEmu(int32_t pt) {
    return Nearest(pt * 12700.0);
}
int32_t ConvertUtilCore::PointToEmu(double pt) {
    return Nearest(pt * 12700);
}
int32_t ConvertUtilCore::TwipToEmu(int32_t twip) {
    return Nearest(twip * 635.0);
}
int32_t ConvertUtilCore::EmuToTwip(int32_t emu) {
    return Nearest(emu / 635.0);
}
double ConvertUtilCore::CeilingTwipsToEmus(double emu) {
    return std::ceil(emu / 635) * 635;
}
int32_t ConvertUtilCore::CmToEmu(double cm) {
    return TwipToEmu(CmToTwip(cm));
}
int32_t ConvertUtilCore::MmToEmu(double mm) {
    return Nearest(mm * kEmusPerMm);
}

int32_t ConvertUtilCore::PointToLi(double pt) {
    return Nearest(pt * 1000);
}
int32_t ConvertUtilCore::HalfPointToLi(double halfPoints) {
    return Nearest(halfPoints * 500);
}

int32_t ConvertUtilCore::DoubleToFixed(double x) {
    constexpr double kMax = 32767.99998474121;
    constexpr double kMin = -32768.99998474121;
    if (x > kMax)
        x = kMax;
    else if (x < kMin)
        x = kMin;
    return Nearest(x * 65536);
}

}  // namespace Quiren
