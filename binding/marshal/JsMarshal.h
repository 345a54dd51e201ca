// The single place where a value crosses between JavaScript and the library by its declared type.
// `TryConvert<T>` reads a JavaScript value as a T and says whether that worked (a value that does
// not convert is no error: the generated wrapper tries its next overload); `AsValue<T>` writes a
// library value of declared type T. Every test is a test of the declared type, except that a
// wrapped library object is accepted when its run-time type is T or derives from it.
//
// Converters for types JavaScript has no class for live in two process-wide tables (exact type;
// assignable type) filled once; module start adds the colour, Buffer and writable-stream ones.
// The tables are guarded by a mutex and no lock is held while a converter runs.
#pragma once

#include <any>
#include <cmath>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/util/MathUtil.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsEnv.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

// The library's universal object type as it crosses the boundary: nothing (null), a boolean, a
// 32-bit integer, a single-precision number, a string, a date-time or a library object.
using BoxedObject = std::variant<std::monostate, bool, int32_t, float, String, DateTime, Ref<Object>>;

// Delegate types opt in by specialising this trait (`Ref<D>` is then converted through the
// delegate registry of JsEnv).
template <typename T>
struct IsDelegateTypeTrait : std::false_type {};

struct TypeExtension {
    template <typename T>
    static constexpr bool IsDelegateType() noexcept {
        return IsDelegateTypeTrait<T>::value;
    }
};

template <typename T>
class JsSequence;

template <typename T>
struct IsArrayType : std::false_type {};
template <typename U>
struct IsArrayType<Array<U>> : std::true_type {};

class JsMarshal {
public:
    // JavaScript value to a library value of declared type T; false (result null or zero) when it
    // does not convert. Node-API failures while reading raise the status error.
    template <typename T>
    static bool TryConvert(JsValue arg, T& result);
    // Array form: a JavaScript Array whose every element converts.
    template <typename T>
    static bool TryConvert(JsValue arg, Array<T>& result);
    // Sequence form: an Array or an iterable iterator, walked lazily (JsSequence.h).
    template <typename T>
    static bool TryConvert(JsValue arg, JsSequence<T>& result);

    // Library value to JavaScript by declared type; undefined when there is no route.
    template <typename T>
    static JsValue AsValue(const T& value);
    // Sequences with a count: a new Array, element i at index i.
    template <typename T>
    static JsValue AsValue(const Array<T>& values);
    template <typename T>
    static JsValue AsValue(const std::vector<T>& values);
    // A sequence without a count: appended through the Array's own push.
    template <typename Iterator>
    static JsValue AsValueUncounted(Iterator begin, Iterator end);
    template <typename T>
    static JsValue AsValueWithPrimitivesCheck(const T& value) {
        return AsValue(value);
    }

    // Adds the converter under T when T has none; false (the first stays) otherwise.
    template <typename T>
    static bool RegisterConverter(std::shared_ptr<JsTypeConverter<T>> converter) {
        return RegisterExactConverter(std::type_index(typeid(T)), std::move(converter));
    }

    // The steps of the two rules.
    template <typename T>
    static bool TryConvertEnum(JsValue arg, JsValueType tag, T& result);
    template <typename T>
    static bool IsCombination(T value) noexcept;
    static bool TryConvertToObject(JsValue arg, JsValueType tag, BoxedObject& result);
    template <typename U>
    static bool TryConvertFromObject(JsValue arg, Ref<U>& result);
    template <typename T>
    static bool TryConvertPrimitiveType(JsValue arg, JsValueType tag, T& result);
    template <typename T>
    static JsValue AsEnumValue(T value) {
        return JsEnv::NewValue(static_cast<int64_t>(value));
    }

    static bool RegisterExactConverter(std::type_index type, std::shared_ptr<IJsValueConverter> converter);
    static bool RegisterAssignableConverter(std::type_index type,
                                            std::shared_ptr<IJsValueConverter> converter);
    static std::shared_ptr<IJsValueConverter> FindExact(std::type_index type);
    static std::shared_ptr<IJsValueConverter> FindAssignable(std::type_index type);
    static std::vector<std::shared_ptr<IJsValueConverter>> AssignableConverters();
    // Writes a line to the trace channel (standard error when QUIREN_NODE_HOST_DEBUG is set).
    static void Trace(const String& line);
    static void TraceFailedConversion(const char16_t* typeName, JsValueType tag);
    static void TraceNoRoute(const char16_t* typeName);

private:
    static bool ParseEnumText(const String& text, std::span<const EnumMember> members, int64_t& value);
    template <typename T>
    static constexpr const char16_t* TypeNameOf();
};

// A short name of a type for the trace lines.
template <typename T>
constexpr const char16_t* JsMarshal::TypeNameOf() {
    if constexpr (std::is_same_v<T, String>)
        return u"System.String";
    else if constexpr (std::is_same_v<T, bool>)
        return u"System.Boolean";
    else if constexpr (std::is_same_v<T, char16_t>)
        return u"System.Char";
    else if constexpr (std::is_same_v<T, double>)
        return u"System.Double";
    else if constexpr (std::is_same_v<T, float>)
        return u"System.Single";
    else if constexpr (std::is_integral_v<T>)
        return u"System.Int";
    else
        return u"?";
}

template <typename T>
bool JsMarshal::IsCombination(T value) noexcept {
    using U = std::underlying_type_t<T>;
    // Widened by the underlying type's own signedness, as the members are.
    auto widen = [](U v) {
        return static_cast<uint64_t>(
            static_cast<std::conditional_t<std::is_signed_v<U>, int64_t, uint64_t>>(v));
    };
    uint64_t rest = widen(static_cast<U>(value));
    for (const EnumMember& member : Enum::Members<T>())
        rest &= ~widen(static_cast<U>(member.value));
    return rest == 0;
}

template <typename T>
bool JsMarshal::TryConvertEnum(JsValue arg, JsValueType tag, T& result) {
    using U = std::underlying_type_t<T>;
    result = T{};
    if (tag == JsValueType::Number) {
        JsNumber number = arg.AsNumber();
        U read{};
        if constexpr (std::is_same_v<U, int32_t>) {
            read = number.GetInt32();
        } else if constexpr (std::is_same_v<U, uint32_t>) {
            read = number.GetUInt32();
        } else if constexpr (std::is_same_v<U, int64_t>) {
            read = number.GetInt64();
        } else if constexpr (std::is_same_v<U, uint8_t>) {
            if (!number.TryGetByte(read))
                return false;
        } else if constexpr (std::is_same_v<U, int8_t>) {
            if (!number.TryGetSByte(read))
                return false;
        } else if constexpr (std::is_same_v<U, int16_t>) {
            if (!number.TryGetShort(read))
                return false;
        } else if constexpr (std::is_same_v<U, uint16_t>) {
            if (!number.TryGetUShort(read))
                return false;
        } else {
            return false;  // 64-bit unsigned enumerations never convert from a number
        }
        T value = static_cast<T>(read);
        if (!Enum::IsDefined(value) && !IsCombination(value))
            return false;
        result = value;
        return true;
    }
    if (tag == JsValueType::String) {
        int64_t value = 0;
        if (!ParseEnumText(arg.AsString().GetValue(), Enum::Members<T>(), value))
            return false;
        if (value < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            (value > 0 &&
             static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
            return false;
        result = static_cast<T>(static_cast<U>(value));
        return true;
    }
    return false;
}

template <typename U>
bool JsMarshal::TryConvertFromObject(JsValue arg, Ref<U>& result) {
    result = nullptr;
    intptr_t token = 0;
    if (!arg.TryUnwrapThis(token))
        return false;
    result = DynamicCast<U>(GCHandleExt::PinnedAsObject(token));
    return static_cast<bool>(result);
}

template <typename T>
bool JsMarshal::TryConvertPrimitiveType(JsValue arg, JsValueType tag, T& result) {
    result = T{};
    if (tag == JsValueType::String) {
        if constexpr (std::is_same_v<T, String>) {
            result = arg.AsString().GetValue();
            return true;
        } else if constexpr (std::is_same_v<T, char16_t>) {
            String text = arg.AsString().GetValue();
            if (text.Length() != 1)
                return false;
            result = text[0];
            return true;
        }
        return false;
    }
    if (tag == JsValueType::Boolean) {
        if constexpr (std::is_same_v<T, bool>) {
            result = arg.AsBool().GetValue();
            return true;
        }
        return false;
    }
    if (tag == JsValueType::Null) {
        if constexpr (std::is_same_v<T, bool>)
            return true;  // false
        return false;
    }
    if (tag != JsValueType::Number)
        return false;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) {
        JsNumber number = arg.AsNumber();
        double x = number.GetDouble();
        bool integral = std::isfinite(x) && x == std::trunc(x);
        if constexpr (std::is_same_v<T, double>) {
            result = x;
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            return number.TryGetFloat(result);
        } else {
            if (!integral)
                return false;
            constexpr double kTwo63 = 9223372036854775808.0;
            if constexpr (std::is_same_v<T, uint64_t>) {
                if (x < 0 || x >= 2 * kTwo63)
                    return false;
                result = x < kTwo63 ? static_cast<uint64_t>(MathUtil::CastDoubleToInt(x))
                                    : (uint64_t{1} << 63) |
                                          static_cast<uint64_t>(MathUtil::CastDoubleToInt(x - kTwo63));
                return true;
            } else if constexpr (std::is_same_v<T, int64_t>) {
                if (x < -kTwo63 || x >= kTwo63)
                    return false;
                result = MathUtil::CastDoubleToInt(x);
                return true;
            } else {
                if (x < static_cast<double>(std::numeric_limits<T>::min()) ||
                    x > static_cast<double>(std::numeric_limits<T>::max()))
                    return false;
                // The number is integral and inside T's range, so it is exactly a T: no further
                // host read is needed (the value is what Node-API's 32-bit readers would give).
                result = static_cast<T>(MathUtil::CastDoubleToInt(x));
                return true;
            }
        }
    }
    return false;
}

template <typename T>
bool JsMarshal::TryConvert(JsValue arg, T& result) {
    JsValueType tag = arg.GetJsType();
    if constexpr (IsArrayType<T>::value) {
        throw InvalidOperationException(
            u"Use TryConvert<T>(JsValue arg, out T[]? array) overload for arrays");
    } else if constexpr (std::is_enum_v<T>) {
        return TryConvertEnum(arg, tag, result);
    } else if constexpr (TypeExtension::IsDelegateType<T>()) {
        result = nullptr;
        if (tag != JsValueType::Function)
            return false;
        return JsEnv::TryGetDelegate(arg, result);
    } else {
        result = T{};
        constexpr bool kCanHoldNull =
            IsRef<T>::value || std::is_same_v<T, String> || std::is_same_v<T, BoxedObject>;
        if (tag == JsValueType::Null && kCanHoldNull)
            return true;
        if constexpr (std::is_same_v<T, BoxedObject>) {
            if (TryConvertToObject(arg, tag, result))
                return true;
        }
        if (tag == JsValueType::Object) {
            if constexpr (IsRef<T>::value) {
                if (TryConvertFromObject(arg, result))
                    return true;
            }
        } else if (TryConvertPrimitiveType(arg, tag, result)) {
            return true;
        }
        std::type_index type(typeid(T));
        for (auto converter : {FindExact(type), FindAssignable(type)}) {
            std::any boxed;
            if (converter && converter->TryConvertFrom(arg, boxed)) {
                if (T* typed = std::any_cast<T>(&boxed)) {
                    result = std::move(*typed);
                    return true;
                }
            }
        }
        TraceFailedConversion(TypeNameOf<T>(), tag);
        result = T{};
        return false;
    }
}

template <typename T>
bool JsMarshal::TryConvert(JsValue arg, Array<T>& result) {
    result = nullptr;
    int32_t length = 0;
    if (!arg.TryGetArrayLength(length))
        return false;
    Array<T> converted(length);
    JsArray::Enumerator enumerator = arg.AsArray().GetEnumerator();
    for (int32_t i = 0; enumerator.MoveNext(); ++i) {
        T element{};
        if (!TryConvert(enumerator.Current(), element))
            return false;
        if (i < length)
            converted[i] = std::move(element);
    }
    result = std::move(converted);
    return true;
}

template <typename T>
JsValue JsMarshal::AsValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return JsEnv::NewValue(value);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return JsEnv::NewValue(String(value, 1));
    } else if constexpr (std::is_same_v<T, String>) {
        return value.IsNull() ? JsEnv::GetNull() : JsValue(JsEnv::NewValue(value));
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> ||
                         std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                         std::is_same_v<T, int32_t>) {
        return JsEnv::NewValue(static_cast<int32_t>(value));
    } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                         std::is_same_v<T, uint64_t> || std::is_same_v<T, double>) {
        return JsEnv::NewValue(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsEnv::NewValue(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return AsEnumValue(value);
    } else if constexpr (std::is_same_v<T, BoxedObject>) {
        // Each alternative goes out by its own type, so a universal-object result is not lost.
        return std::visit(
            [](const auto& held) -> JsValue {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<H, std::monostate>)
                    return JsEnv::GetNull();
                else if constexpr (std::is_same_v<H, Ref<Object>>) {
                    if (!held)
                        return JsEnv::GetNull();
                    JsValue result;
                    if (JsEnv::TryConstruct<Object>(held, result))
                        return result;
                    for (const auto& converter : AssignableConverters())
                        if (converter->TryConvertTo(std::any(held), result))
                            return result;
                    return JsEnv::GetUndefined();
                } else
                    return AsValue(held);
            },
            value);
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::Element;
        if (!value)
            return JsEnv::GetNull();
        JsValue result;
        if constexpr (TypeExtension::IsDelegateType<T>()) {
            JsFunction function;
            if (JsEnv::TryConstructJsFunctionFromDelegate<U>(value, function))
                return function;
            return JsEnv::GetUndefined();
        } else {
            if (JsEnv::TryConstruct<U>(Ref<Object>(value), result))
                return result;
            if (auto converter = FindExact(std::type_index(typeid(T))))
                if (converter->TryConvertTo(std::any(value), result))
                    return result;
            for (const auto& converter : AssignableConverters())
                if (converter->TryConvertTo(std::any(Ref<Object>(value)), result))
                    return result;
        }
        TraceNoRoute(u"Ref");
        return JsEnv::GetUndefined();
    } else {
        JsValue result;
        if (auto converter = FindExact(std::type_index(typeid(T))))
            if (converter->TryConvertTo(std::any(value), result))
                return result;
        TraceNoRoute(u"value");
        return JsEnv::GetUndefined();
    }
}

template <typename T>
JsValue JsMarshal::AsValue(const Array<T>& values) {
    if (values.IsNull())
        return JsEnv::GetNull();
    JsArray array = JsEnv::NewArray(values.Length());
    for (int32_t i = 0; i < values.Length(); ++i)
        array.Set(i, AsValueWithPrimitivesCheck(values[i]));
    return array;
}

template <typename T>
JsValue JsMarshal::AsValue(const std::vector<T>& values) {
    if (values.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw OutOfMemoryException();
    JsArray array = JsEnv::NewArray(static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        array.Set(static_cast<int32_t>(i), AsValueWithPrimitivesCheck(static_cast<const T&>(values[i])));
    return array;
}

template <typename Iterator>
JsValue JsMarshal::AsValueUncounted(Iterator begin, Iterator end) {
    JsArray array = JsEnv::NewArray();
    for (; begin != end; ++begin)
        array.Push({AsValueWithPrimitivesCheck(*begin)});
    return array;
}

}  // namespace Quiren::NodeJs
