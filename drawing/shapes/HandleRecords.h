// The adjust handles of a custom geometry, the relations between the nodes of an old-style diagram
// and the edit mode of a group shape.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/shapes/PathRecords.h"

namespace Quiren::Tarnel::Drawing {

// What a handle coordinate refers to; 0 is "not set".
#define QUIREN_HANDLE_POSITION_TYPE(X) \
    X(None, 0) X(TopLeft, 1) X(BottomRight, 2) X(Center, 3) X(Formula, 4) X(Adjust, 5) X(Constant, 6)
QUIREN_ENUM(HandlePositionType, QUIREN_HANDLE_POSITION_TYPE)

// One coordinate of a handle position.
class HandlePositionValue final : public Object {
public:
    HandlePositionValue() = default;
    HandlePositionValue(HandlePositionType type, int32_t value) noexcept : type_(type), value_(value) {}
    // Decodes the packed form of the binary and RTF handle records: 0 TopLeft, 1 BottomRight,
    // 2 Center, 3 to 132 formula packed - 3, anything else adjust value packed - 256.
    explicit HandlePositionValue(int32_t packed) noexcept;

    [[nodiscard]] HandlePositionType Type() const noexcept { return type_; }
    void SetType(HandlePositionType value) noexcept { type_ = value; }
    [[nodiscard]] int32_t Value() const noexcept { return value_; }
    void SetValue(int32_t value) noexcept { value_ = value; }
    // The packed form; a constant packs as itself, so it does not survive the round trip.
    // Offsets wrap in 32 bits, as the records store them.
    [[nodiscard]] int32_t PackedValue() const noexcept;

private:
    HandlePositionType type_ = HandlePositionType::None;
    int32_t value_ = 0;
};

class HandlePoint final : public Object {
public:
    HandlePoint(Ref<HandlePositionValue> x, Ref<HandlePositionValue> y) noexcept
        : x_(std::move(x)), y_(std::move(y)) {}

    [[nodiscard]] HandlePositionValue* X() const noexcept { return x_.Get(); }
    [[nodiscard]] HandlePositionValue* Y() const noexcept { return y_.Get(); }
    // "X:{x}, Y:{y}" with the values' default texts.
    [[nodiscard]] String ToString() const override;

private:
    Ref<HandlePositionValue> x_;
    Ref<HandlePositionValue> y_;
};

// One adjust handle.
class Handle final : public Object {
public:
    // Bits of the flag word of the binary and RTF handle records.
    static constexpr int32_t kFlagInvertX = 0x1;
    static constexpr int32_t kFlagInvertY = 0x2;
    static constexpr int32_t kFlagSwitch = 0x4;
    static constexpr int32_t kFlagPolar = 0x8;
    static constexpr int32_t kFlagMap = 0x10;
    static constexpr int32_t kFlagRange = 0x20;
    static constexpr int32_t kFlagXRangeMinFormula = 0x80;
    static constexpr int32_t kFlagXRangeMaxFormula = 0x100;
    static constexpr int32_t kFlagYRangeMinFormula = 0x200;
    static constexpr int32_t kFlagYRangeMaxFormula = 0x400;
    static constexpr int32_t kFlagPolarXFormula = 0x800;
    static constexpr int32_t kFlagPolarYFormula = 0x1000;
    static constexpr int32_t kFlagRadiusRange = 0x2000;

    Ref<HandlePositionValue> PositionX;  // null until set
    Ref<HandlePositionValue> PositionY;
    // The centre of a polar handle, or the map point of a mapped handle.
    Ref<PathValue> PolarMapX = MakeRef<PathValue>();
    Ref<PathValue> PolarMapY = MakeRef<PathValue>();
    // The x range, or the radius range of a polar handle.
    Ref<PathValue> XRangeMin = MakeRef<PathValue>();
    Ref<PathValue> XRangeMax = MakeRef<PathValue>();
    Ref<PathValue> YRangeMin = MakeRef<PathValue>();
    Ref<PathValue> YRangeMax = MakeRef<PathValue>();
    bool HasRadiusRange = false;
    bool HasRange = false;
    bool IsMap = false;
    bool IsPolar = false;
    bool IsSwitch = false;
    bool InvertX = false;
    bool InvertY = false;

    // The flag word; bit 6 and bits 14 up stay 0.
    [[nodiscard]] int32_t GetFlags() const noexcept;
};

// A relation between two nodes of a diagram group and the connector between them, as shape ids.
class DiagramNodeRelation final : public Object {
public:
    int32_t SourceId = 0;
    int32_t DestinationId = 0;
    int32_t ConnectorId = 0;
};

// How a group shape is edited.
#define QUIREN_EDIT_AS(X) \
    X(Group, -1)          \
    X(Canvas, 0) X(OrganizationalChart, 1) X(Radial, 2) X(Cycle, 3) X(Pyramid, 4) X(Venn, 5) X(Target, 6)
QUIREN_ENUM(EditAs, QUIREN_EDIT_AS)

class EditAsEnum {
public:
    EditAsEnum() = delete;
    // The member name; ArgumentOutOfRangeException for a value that is none.
    [[nodiscard]] static String ToString(EditAs value);
};

}  // namespace Quiren::Tarnel::Drawing
