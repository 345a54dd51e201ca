// The value stored under one attribute key: a small tagged value that is null, a 32-bit integer,
// a Boolean, a character, an enumeration value with its type, a double, a string, an ARGB colour,
// a four-state toggle, or a reference to an object (borders, shading, tab stops, revisions, ...).
//
// Values compare like boxed values: the same kind (and, for enumerations, the same enumeration
// type) and an equal payload; doubles compare by bits in the sense that NaN equals NaN; objects
// compare with their own Equals. A null value equals only null. Copies share objects: mutable
// objects are deep-cloned by the attribute collections where the model asks for it, never here.
// The typed readers raise InvalidCastException for a value of another kind.
#pragma once

#include <cstdint>
#include <new>
#include <typeinfo>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/formatting/AttrBoolEx.h"

namespace Quiren::Tarnel {

class AttrValue {
public:
    enum class Kind : uint8_t { Null, Int32, Bool, Char, Enum, Double, String, Color, BoolEx, Object };

    AttrValue() noexcept {}
    AttrValue(std::nullptr_t) noexcept {}
    static AttrValue FromInt32(int32_t value) noexcept { return AttrValue(Kind::Int32, value); }
    static AttrValue FromBool(bool value) noexcept { return AttrValue(Kind::Bool, value ? 1 : 0); }
    static AttrValue FromChar(char16_t value) noexcept { return AttrValue(Kind::Char, value); }
    // An ARGB colour; 0 is the empty (automatic) colour.
    static AttrValue FromColor(uint32_t argb) noexcept {
        AttrValue v(Kind::Color, 0);
        v.u_.color = argb;
        return v;
    }
    static AttrValue FromBoolEx(AttrBoolEx value) noexcept { return AttrValue(Kind::BoolEx, value.Value()); }
    static AttrValue FromDouble(double value) noexcept {
        AttrValue v;
        v.kind_ = Kind::Double;
        v.u_.number = value;
        return v;
    }
    template <typename E>
    static AttrValue FromEnum(E value) noexcept {
        AttrValue v(Kind::Enum, static_cast<int32_t>(value));
        v.u_.enumeration.type = &typeid(E);
        return v;
    }
    // A null string gives the null value.
    static AttrValue FromString(const String& value) {
        AttrValue v;
        if (value.IsNull())
            return v;
        v.kind_ = Kind::String;
        new (&v.u_.string) String(value);
        return v;
    }
    // A null reference gives the null value.
    static AttrValue FromObject(Ref<Object> value) noexcept {
        AttrValue v;
        if (!value)
            return v;
        v.kind_ = Kind::Object;
        v.u_.object = value.Leak();
        return v;
    }

    AttrValue(const AttrValue& other) noexcept { CopyFrom(other); }
    AttrValue(AttrValue&& other) noexcept { MoveFrom(other); }
    AttrValue& operator=(const AttrValue& other) noexcept {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    AttrValue& operator=(AttrValue&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~AttrValue() { Reset(); }

    [[nodiscard]] Kind GetKind() const noexcept { return kind_; }
    [[nodiscard]] bool IsNull() const noexcept { return kind_ == Kind::Null; }
    explicit operator bool() const noexcept { return !IsNull(); }

    [[nodiscard]] int32_t AsInt32() const { return Expect(Kind::Int32).u_.enumeration.value; }
    [[nodiscard]] bool AsBool() const { return Expect(Kind::Bool).u_.enumeration.value != 0; }
    [[nodiscard]] char16_t AsChar() const {
        return static_cast<char16_t>(Expect(Kind::Char).u_.enumeration.value);
    }
    [[nodiscard]] uint32_t AsColor() const { return Expect(Kind::Color).u_.color; }
    [[nodiscard]] AttrBoolEx AsBoolEx() const {
        return AttrBoolEx(Expect(Kind::BoolEx).u_.enumeration.value);
    }
    [[nodiscard]] double AsDouble() const { return Expect(Kind::Double).u_.number; }
    [[nodiscard]] const String& AsString() const { return Expect(Kind::String).u_.string; }
    template <typename E>
    [[nodiscard]] E AsEnum() const {
        const AttrValue& v = Expect(Kind::Enum);
        if (*v.u_.enumeration.type != typeid(E))
            throw InvalidCastException();
        return static_cast<E>(v.u_.enumeration.value);
    }
    // The object, or null when the value holds no object.
    [[nodiscard]] Object* GetObject() const noexcept { return kind_ == Kind::Object ? u_.object : nullptr; }
    // The object as T, or null when the value is no T.
    template <typename T>
    [[nodiscard]] T* As() const noexcept {
        return dynamic_cast<T*>(GetObject());
    }
    // The object as T, held by a new reference; a value holding no T (null included) raises
    // InvalidCastException.
    template <typename T>
    [[nodiscard]] Ref<T> Cast() const {
        T* object = As<T>();
        if (!object)
            throw InvalidCastException();
        return Ref<T>(object);
    }

    // Boxed equality (see the file comment).
    [[nodiscard]] bool Equals(const AttrValue& other) const noexcept;
    friend bool operator==(const AttrValue& a, const AttrValue& b) noexcept { return a.Equals(b); }
    // The hash of the payload; 0 for null.
    [[nodiscard]] int32_t GetHashCode() const noexcept;

private:
    AttrValue(Kind kind, int32_t value) noexcept : kind_(kind) {
        u_.enumeration.value = value;
        u_.enumeration.type = nullptr;
    }
    const AttrValue& Expect(Kind kind) const {
        if (kind_ != kind)
            throw InvalidCastException();
        return *this;
    }
    void CopyFrom(const AttrValue& other) noexcept;
    void MoveFrom(AttrValue& other) noexcept;
    void Reset() noexcept;

    union Payload {
        Payload() noexcept : number(0) {}
        ~Payload() {}
        struct {
            int32_t value;
            const std::type_info* type;  // enumerations only
        } enumeration;
        uint32_t color;
        double number;
        String string;
        Object* object;  // owned: one reference
    } u_;
    Kind kind_ = Kind::Null;
};

}  // namespace Quiren::Tarnel
