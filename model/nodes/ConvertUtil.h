// The public unit conversions between points, pixels, inches and millimetres.
#pragma once

#include <cstdint>

#include "base/util/ConvertUtilCore.h"

namespace Quiren::Tarnel {

class ConvertUtil {
public:
    ConvertUtil() = delete;

    // Pixels at 96 dpi, or at the given resolution.
    static double PointToPixel(double points) { return ConvertUtilCore::PointToPixel(points); }
    static double PointToPixel(double points, double resolution) {
        return ConvertUtilCore::PointToPixel(points, resolution);
    }
    static double PixelToPoint(double pixels) { return ConvertUtilCore::PixelToPoint(pixels); }
    static double PixelToPoint(double pixels, double resolution) {
        return ConvertUtilCore::PixelToPoint(pixels, resolution);
    }
    // Rounded half to even; NaN, infinite and out-of-range results give -2147483648.
    static int32_t PixelToNewDpi(double pixels, double oldDpi, double newDpi) {
        return ConvertUtilCore::PixelToNewDpi(pixels, oldDpi, newDpi);
    }
    static double InchToPoint(double inches) { return ConvertUtilCore::InchToPoint(inches); }
    static double PointToInch(double points) { return ConvertUtilCore::PointToInch(points); }
    static double MillimeterToPoint(double millimeters) { return ConvertUtilCore::MmToPoint(millimeters); }
};

}  // namespace Quiren::Tarnel
