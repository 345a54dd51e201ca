// The value of one OLE property: one of the kinds a property set stores.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/String.h"

namespace Quiren::Ss::Property {

// A small tagged value. `None` is the empty value; writing it raises the not-supported error.
class PropertyValue {
public:
    enum class Kind { None, Int16, Int32, UInt32, Double, Bool, Text, DateTime, Bytes, Texts, Values };

    PropertyValue() = default;
    static PropertyValue FromInt16(int16_t v) { return Integer(Kind::Int16, v); }
    static PropertyValue FromInt32(int32_t v) { return Integer(Kind::Int32, v); }
    static PropertyValue FromUInt32(uint32_t v) { return Integer(Kind::UInt32, v); }
    static PropertyValue FromBool(bool v) { return Integer(Kind::Bool, v ? 1 : 0); }
    static PropertyValue FromDouble(double v);
    static PropertyValue FromText(String v);
    static PropertyValue FromDateTime(Quiren::DateTime v);
    static PropertyValue FromBytes(ByteArray v);
    static PropertyValue FromTexts(std::vector<String> v);
    static PropertyValue FromValues(std::vector<PropertyValue> v);

    [[nodiscard]] Kind GetKind() const { return kind_; }
    [[nodiscard]] bool IsNone() const { return kind_ == Kind::None; }
    // The accessors answer the stored field whatever the kind (0, null or empty for other kinds).
    [[nodiscard]] int64_t Integer() const { return integer_; }
    [[nodiscard]] bool Bool() const { return integer_ != 0; }
    [[nodiscard]] double Double() const { return double_; }
    [[nodiscard]] const String& Text() const { return text_; }
    [[nodiscard]] Quiren::DateTime GetDateTime() const { return dateTime_; }
    [[nodiscard]] const ByteArray& Bytes() const { return bytes_; }
    [[nodiscard]] const std::vector<String>& Texts() const { return texts_; }
    [[nodiscard]] const std::vector<PropertyValue>& Values() const { return values_; }

private:
    static PropertyValue Integer(Kind kind, int64_t v) {
        PropertyValue value;
        value.kind_ = kind;
        value.integer_ = v;
        return value;
    }

    Kind kind_ = Kind::None;
    int64_t integer_ = 0;
    double double_ = 0;
    String text_;
    Quiren::DateTime dateTime_;
    ByteArray bytes_;
    std::vector<String> texts_;
    std::vector<PropertyValue> values_;
};

}  // namespace Quiren::Ss::Property
