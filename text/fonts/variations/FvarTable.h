// The 'fvar' table (axes and named instances) and the 'avar' table (per-axis remapping of
// normalised values) of a variable font.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/FixedPoint.h"
#include "text/fonts/variations/OtfvFontInfo.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class AvarTable : public Object {
public:
    struct AxisValueMap {
        FixedPoint2Dot14 FromCoordinate;
        FixedPoint2Dot14 ToCoordinate;
    };
    struct SegmentMaps {
        std::vector<AxisValueMap> AxisValueMaps;
    };

    // From the reader's position; counts are checked against the data before anything is
    // allocated (the end-of-data error).
    [[nodiscard]] static Ref<AvarTable> Read(IO::BigEndianBinaryReader& reader);
    // A normalised 16.16 value through the axis's map; an axis without a map keeps it.
    [[nodiscard]] FixedPoint16Dot16 ModifyNormalizedCoordinate(int32_t axisIndex,
                                                               FixedPoint16Dot16 value) const;

    std::vector<SegmentMaps> Segments;
};

// The font's names a description needs: its own subfamily name and its font-specific names by
// id (null when absent). Given as functions so that this folder need not know the naming table.
struct OtfvNames {
    String SubfamilyName;
    std::function<String(int32_t nameId)> FontSpecificName;
};

class FvarTable : public Object {
public:
    struct VariationAxisRecord {
        String Tag;
        FixedPoint16Dot16 MinValue;
        FixedPoint16Dot16 DefaultValue;
        FixedPoint16Dot16 MaxValue;
        uint16_t Flags = 0;
        uint16_t AxisNameId = 0;
    };
    struct InstanceRecord {
        uint16_t SubfamilyNameId = 0;
        uint16_t Flags = 0;
        std::vector<FixedPoint16Dot16> Coordinates;
        // 0xFFFF when the record has none.
        uint16_t PostScriptNameId = 0xFFFF;
    };

    // Null for a version other than 1.0, or for an axis whose minimum is above its default or
    // whose default is above its maximum (normalising on it would divide by zero or flip
    // signs). Records past the table's data raise the end-of-data error.
    [[nodiscard]] static Ref<FvarTable> Read(IO::BigEndianBinaryReader& reader);

    [[nodiscard]] Ref<OtfvFontInfo> BuildVariationsInfo(const OtfvNames& names, const AvarTable* avar) const;
    [[nodiscard]] static std::vector<FixedPoint2Dot14> NormalizeCoordinates(
        const std::vector<FixedPoint16Dot16>& coordinates, const std::vector<VariationAxisRecord>& axes,
        const AvarTable* avar);
    [[nodiscard]] static bool IsDefaultSubfamilyId(int32_t id) noexcept { return id == 2 || id == 17; }
    [[nodiscard]] bool AreDefaultCoordinates(const InstanceRecord& record) const;

    std::vector<VariationAxisRecord> Axes;
    std::vector<InstanceRecord> Instances;
};

}  // namespace Quiren::Fonts
