// The design space of a variable font: its axes, and its named instances in user and normalised
// coordinates. Built once per read from the 'fvar' and 'avar' tables and shared by every font
// object opened at one of the instances.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/FixedPoint.h"

namespace Quiren::Fonts {

class OtfvAxis : public Object {
public:
    String Tag;
    FixedPoint16Dot16 MinValueFixed;
    FixedPoint16Dot16 DefaultValueFixed;
    FixedPoint16Dot16 MaxValueFixed;
};

class OtfvInstance : public Object {
public:
    // User coordinates, one per axis in axis order.
    std::vector<FixedPoint16Dot16> Coordinates;
    // What every delta computation reads.
    std::vector<FixedPoint2Dot14> NormalizedCoordinates;
};

class OtfvFontInfo;

class OtfvNamedInstance : public Object {
public:
    // Absent when the naming table has no such name.
    std::optional<String> SubfamilyName;
    std::optional<String> PostScriptName;
    Ref<OtfvInstance> Instance;
    bool IsDefault = false;

    [[nodiscard]] const std::vector<FixedPoint16Dot16>& Coordinates() const noexcept {
        return Instance->Coordinates;
    }
    // The description this instance belongs to; it outlives its instances' users through them.
    [[nodiscard]] OtfvFontInfo* VariationsInfo() const noexcept { return info_; }

private:
    friend class OtfvFontInfo;
    OtfvFontInfo* info_ = nullptr;  // the owner
};

class OtfvFontInfo : public Object {
public:
    std::vector<Ref<OtfvAxis>> Axes;

    [[nodiscard]] const std::vector<Ref<OtfvNamedInstance>>& NamedInstances() const noexcept {
        return namedInstances_;
    }
    // Null when no instance stands at the defaults.
    [[nodiscard]] const Ref<OtfvNamedInstance>& DefaultInstance() const noexcept { return defaultInstance_; }
    // Adopts the instances: each refers back to this description.
    void SetInstances(std::vector<Ref<OtfvNamedInstance>> namedInstances,
                      Ref<OtfvNamedInstance> defaultInstance);

    // The first axis with the tag (ordinal), or -1.
    [[nodiscard]] int32_t GetAxisIndex(const String& tag) const;
    [[nodiscard]] int32_t GetWeightAxisIndex() const { return GetAxisIndex(u"wght"); }
    [[nodiscard]] int32_t GetWidthAxisIndex() const { return GetAxisIndex(u"wdth"); }
    [[nodiscard]] int32_t GetItalicAxisIndex() const { return GetAxisIndex(u"ital"); }

private:
    std::vector<Ref<OtfvNamedInstance>> namedInstances_;
    Ref<OtfvNamedInstance> defaultInstance_;
};

// A point in the design space, one normalised coordinate per axis.
class VariationTuple {
public:
    explicit VariationTuple(int32_t axisCount) : Coordinates(static_cast<size_t>(axisCount)) {}
    std::vector<FixedPoint2Dot14> Coordinates;
};

class OtfvUtils {
public:
    OtfvUtils() = delete;

    // Nearest integer, ties to even, wrapped to its low 16 bits as a signed value.
    [[nodiscard]] static int16_t RoundToInt16(double x) noexcept;
    // A varied 16-bit table value: the whole delta added once and rounded once.
    [[nodiscard]] static int16_t ApplyAdjustInt16(int32_t value, double delta) noexcept;
    // Nearest integer, ties to even; outside the 32-bit range (damaged data) the smallest integer.
    [[nodiscard]] static int32_t ApplyAdjustInt32(int32_t value, double delta) noexcept;
    // Bold from a "wght" of 600 or more, Italic from an "ital" above 0, added to `baseStyle`.
    [[nodiscard]] static int32_t GetVariationStyle(int32_t baseStyle, const OtfvNamedInstance& instance);
    // "{family} {trimmed}", or the family alone when nothing is left of the instance name.
    [[nodiscard]] static String BuildVariationFullName(const String& familyName, const String& subfamilyName);
    // "{postscript}-{trimmed}" or the PostScript name alone, cleaned for PostScript.
    [[nodiscard]] static String BuildVariationPostscriptName(const String& postscriptName,
                                                             const String& subfamilyName);
    // Every "Regular" removed, then spaces at both ends.
    [[nodiscard]] static String TrimInstanceName(const String& name);
};

}  // namespace Quiren::Fonts
