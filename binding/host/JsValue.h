// Typed handles to JavaScript values. A handle holds one raw Node-API value of the calling
// thread's environment and owns nothing: it is valid only inside the handle scope it came from
// (the running native callback, or an escapable scope) and only on that environment's thread.
// Making a handle never tests the value's type; a typed handle is a claim, and a read through a
// wrong claim fails with the host's status (a JsError). Keep a value longer with a JsReference.
#pragma once

#include <node_api.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::NodeJs {

#define QUIREN_JS_VALUE_TYPE(X)                                                                 \
    X(Undefined, 0)                                                                             \
    X(Null, 1) X(Boolean, 2) X(Number, 3) X(String, 4) X(Symbol, 5) X(Object, 6) X(Function, 7) \
        X(External, 8) X(Bigint, 9)
QUIREN_ENUM(JsValueType, QUIREN_JS_VALUE_TYPE)

class JsBool;
class JsNumber;
class JsString;
class JsObject;
class JsArray;
class JsFunction;
class JsExternal;

class JsValue {
public:
    JsValue() noexcept = default;
    explicit JsValue(napi_value raw) noexcept : raw_(raw) {}

    [[nodiscard]] napi_value Raw() const noexcept { return raw_; }
    // A missing handle (no value at all; not JavaScript null).
    [[nodiscard]] bool IsMissing() const noexcept { return raw_ == nullptr; }

    static JsValue Undefined();
    static JsValue Null();
    static JsObject Global();
    // Symbol.iterator, read afresh from the global object.
    static JsValue SymbolIterator();

    [[nodiscard]] JsBool AsBool() const noexcept;
    [[nodiscard]] JsNumber AsNumber() const noexcept;
    [[nodiscard]] JsString AsString() const noexcept;
    [[nodiscard]] JsObject AsObject() const noexcept;
    [[nodiscard]] JsExternal AsExternal() const noexcept;
    [[nodiscard]] JsFunction AsFunction() const noexcept;
    [[nodiscard]] JsArray AsArray() const noexcept;
    [[nodiscard]] JsNumber ToNumber() const;
    [[nodiscard]] JsObject ToObject() const;

    [[nodiscard]] JsValueType GetJsType() const;
    [[nodiscard]] bool IsNumber() const { return GetJsType() == JsValueType::Number; }
    [[nodiscard]] bool IsString() const { return GetJsType() == JsValueType::String; }
    [[nodiscard]] bool IsFunction() const { return GetJsType() == JsValueType::Function; }
    [[nodiscard]] bool IsObject() const { return GetJsType() == JsValueType::Object; }
    [[nodiscard]] bool IsUndefined() const { return GetJsType() == JsValueType::Undefined; }
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsBuffer() const;
    void Freeze() const;
    void Seal() const;

    // False, with length 0, for anything that is not an Array (or longer than int32 can count);
    // never raises.
    bool TryGetArrayLength(int32_t& length) const;
    // The token wrapped into this object; false, without an error, when nothing is wrapped.
    bool TryUnwrapThis(intptr_t& token) const;
    // A Buffer's (or typed array view's) bytes; false, without an error, for anything else.
    bool TryGetBufferInfo(uint8_t*& data, size_t& length) const;

    [[nodiscard]] JsValue GetElement(uint32_t index) const;
    void SetElement(uint32_t index, JsValue value) const;
    [[nodiscard]] JsValue GetProperty(const String& name) const;
    void SetProperty(const String& name, JsValue value) const;
    [[nodiscard]] bool HasProperty(const String& name) const;
    [[nodiscard]] JsValue GetProperty(JsValue key) const;
    [[nodiscard]] bool HasProperty(JsValue key) const;

    static JsBool From(bool value);
    static JsNumber From(int32_t value);
    static JsNumber From(int64_t value);
    static JsString From(const String& value);
    static JsString From(char16_t value);

    // Strict equality (===); a missing handle equals nothing.
    [[nodiscard]] bool Equals(JsValue other) const;
    // True only for a JavaScript string with exactly this text; null equals nothing.
    [[nodiscard]] bool Equals(const String& text) const;
    // Mixes the raw handle only: equal values from different handles usually hash differently.
    [[nodiscard]] int32_t GetHashCode() const noexcept;

protected:
    napi_value raw_ = nullptr;
};

class JsBool : public JsValue {
public:
    using JsValue::JsValue;
    static JsBool True();
    static JsBool False();
    [[nodiscard]] bool GetValue() const;
};

class JsNumber : public JsValue {
public:
    using JsValue::JsValue;
    [[nodiscard]] int32_t GetInt32() const;
    [[nodiscard]] uint32_t GetUInt32() const;
    [[nodiscard]] int64_t GetInt64() const;
    [[nodiscard]] double GetDouble() const;
    // The narrow reads test the range of Node-API's 32-bit conversion of the number; false leaves
    // the output untouched. A value that is not a number raises the status error.
    bool TryGetByte(uint8_t& value) const;
    bool TryGetSByte(int8_t& value) const;
    bool TryGetShort(int16_t& value) const;
    bool TryGetUShort(uint16_t& value) const;
    // Within ±FLT_MAX (NaN and the infinities fail), narrowed to the nearest float.
    bool TryGetFloat(float& value) const;
};

class JsString : public JsValue {
public:
    using JsValue::JsValue;
    // The whole text, embedded NULs and unpaired surrogates included.
    [[nodiscard]] String GetValue() const;
};

class JsObject : public JsValue {
public:
    using JsValue::JsValue;
    void Set(const String& name, JsValue value) const { SetProperty(name, value); }
    void Set(const String& name, int32_t value) const;
    [[nodiscard]] JsValue Get(const String& name) const { return GetProperty(name); }
    [[nodiscard]] bool Has(const String& name) const { return HasProperty(name); }
    // True when the property exists (own or inherited) and its type is `expected`; the output is
    // a missing handle whenever the answer is false.
    bool TryGet(const String& name, JsValueType expected, JsValue& value) const;
};

class JsExternal : public JsValue {
public:
    using JsValue::JsValue;
    // The library object the external's token names; "Null external!" when it names none
    // (including externals made by other add-ons).
    [[nodiscard]] Ref<Object> GetObject() const;
};

class JsFunction : public JsValue {
public:
    using JsValue::JsValue;
    JsValue Call(JsValue receiver) const { return Call(receiver, std::span<const JsValue>()); }
    JsValue Call(JsValue receiver, std::initializer_list<JsValue> args) const {
        return Call(receiver, std::span<const JsValue>(args.begin(), args.size()));
    }
    // A JavaScript exception thrown by the function leaves as a JsError carrying that value.
    // A missing receiver or argument is refused before anything is called.
    JsValue Call(JsValue receiver, std::span<const JsValue> args) const;
};

class JsBuffer : public JsValue {
public:
    using JsValue::JsValue;
};

// A JavaScript Array seen as a mutable list of values; every operation goes to the array itself.
class JsArray : public JsValue {
public:
    using JsValue::JsValue;

    class Enumerator {
    public:
        explicit Enumerator(JsArray array);
        bool MoveNext() noexcept;
        // Valid after a successful MoveNext; otherwise "Invalid JsArray.Enumerator state".
        [[nodiscard]] JsValue Current() const;
        void Reset() noexcept { position_ = 0; }
        void Dispose() noexcept {}

    private:
        napi_value array_;
        int32_t position_ = 0;
        int32_t count_ = 0;
    };

    [[nodiscard]] int32_t Count() const;
    [[nodiscard]] bool IsReadOnly() const noexcept { return false; }
    [[nodiscard]] JsValue Get(int32_t index) const { return GetElement(static_cast<uint32_t>(index)); }
    void Set(int32_t index, JsValue value) const { SetElement(static_cast<uint32_t>(index), value); }
    void Add(JsValue item) const { (void)Push({item}); }
    int32_t Push(std::initializer_list<JsValue> items) const {
        return Push(std::span<const JsValue>(items.begin(), items.size()));
    }
    int32_t Push(std::span<const JsValue> items) const;
    [[nodiscard]] int32_t IndexOf(JsValue item) const { return IndexOf(item, 0); }
    [[nodiscard]] int32_t IndexOf(JsValue item, int32_t startIndex) const;
    [[nodiscard]] bool Contains(JsValue item) const { return IndexOf(item) >= 0; }
    void Insert(int32_t index, JsValue item) const { (void)Splice(index, 0, {item}); }
    void RemoveAt(int32_t index) const { (void)Splice(index, 1, {}); }
    bool Remove(JsValue item) const;
    JsArray Splice(int32_t start, int32_t deleteCount, std::initializer_list<JsValue> items) const {
        return Splice(start, deleteCount, std::span<const JsValue>(items.begin(), items.size()));
    }
    JsArray Splice(int32_t start, int32_t deleteCount, std::span<const JsValue> items) const;
    void Clear() const;
    // "Destination array is not long enough" when the target cannot take every element.
    void CopyTo(const Array<JsValue>& target, int32_t targetIndex) const;
    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }

private:
    // The array's own method of that name; "No '<name>' function on JsArray" when it is none.
    [[nodiscard]] JsFunction Method(const String& name) const;
};

}  // namespace Quiren::NodeJs
