#include "binding/host/JsValue.h"

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsEnv.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;

namespace {

napi_env Env() noexcept {
    return JsEnv::ModuleEnv();
}

// The largest single-precision value, the bound of every float conversion.
constexpr double kFloatMax = 3.4028234663852886e38;

void RequirePresent(JsValue value, const char16_t* paramName) {
    if (value.IsMissing())
        throw ArgumentNullException(String(std::u16string_view(paramName)));
}

// One checked host read of a value of type T.
template <typename T>
T Read(napi_value raw, Runtime::Status (*read)(napi_env, napi_value, T*)) {
    T result{};
    StatusExt::ThrowIfFailed(read(Env(), raw, &result));
    return result;
}

// The value read by a 32-bit reader, accepted only inside T's range; the output is left alone
// otherwise.
template <typename T, typename Raw>
bool Narrow(Raw raw, T& value) {
    if (raw < std::numeric_limits<T>::min() || raw > std::numeric_limits<T>::max())
        return false;
    value = static_cast<T>(raw);
    return true;
}

}  // namespace

JsValue JsValue::Undefined() {
    return JsEnv::GetUndefined();
}
JsValue JsValue::Null() {
    return JsEnv::GetNull();
}
JsObject JsValue::Global() {
    return JsEnv::GetGlobal();
}

JsValue JsValue::SymbolIterator() {
    return Global().Get(u"Symbol").GetProperty(u"iterator");
}

JsBool JsValue::AsBool() const noexcept {
    return JsBool(raw_);
}
JsNumber JsValue::AsNumber() const noexcept {
    return JsNumber(raw_);
}
JsString JsValue::AsString() const noexcept {
    return JsString(raw_);
}
JsObject JsValue::AsObject() const noexcept {
    return JsObject(raw_);
}
JsExternal JsValue::AsExternal() const noexcept {
    return JsExternal(raw_);
}
JsFunction JsValue::AsFunction() const noexcept {
    return JsFunction(raw_);
}
JsArray JsValue::AsArray() const noexcept {
    return JsArray(raw_);
}

JsNumber JsValue::ToNumber() const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CoerceToNumber(Env(), raw_, &result));
    return JsNumber(result);
}

JsObject JsValue::ToObject() const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CoerceToObject(Env(), raw_, &result));
    return JsObject(result);
}

JsValueType JsValue::GetJsType() const {
    napi_valuetype type = napi_undefined;
    StatusExt::ThrowIfFailed(NApiHost::TypeOf(Env(), raw_, &type));
    return static_cast<JsValueType>(type);
}

bool JsValue::IsArray() const {
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::IsArray(Env(), raw_, &result));
    return result;
}

bool JsValue::IsBuffer() const {
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::IsBuffer(Env(), raw_, &result));
    return result;
}

void JsValue::Freeze() const {
    StatusExt::ThrowIfFailed(NApiHost::Freeze(Env(), raw_));
}
void JsValue::Seal() const {
    StatusExt::ThrowIfFailed(NApiHost::Seal(Env(), raw_));
}

bool JsValue::TryGetArrayLength(int32_t& length) const {
    length = 0;
    uint32_t raw = 0;
    if (NApiHost::GetArrayLength(Env(), raw_, &raw) != Runtime::Status::Ok)
        return false;
    // Longer arrays than int32 can count are refused rather than read with a wrapped length.
    if (raw > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return false;
    length = static_cast<int32_t>(raw);
    return true;
}

bool JsValue::TryUnwrapThis(intptr_t& token) const {
    token = 0;
    void* data = nullptr;
    if (NApiHost::Unwrap(Env(), raw_, &data) != Runtime::Status::Ok)
        return false;
    token = reinterpret_cast<intptr_t>(data);
    return true;
}

bool JsValue::TryGetBufferInfo(uint8_t*& data, size_t& length) const {
    void* raw = nullptr;
    length = 0;
    data = nullptr;
    if (NApiHost::GetBufferInfo(Env(), raw_, &raw, &length) != Runtime::Status::Ok)
        return false;
    data = static_cast<uint8_t*>(raw);
    return true;
}

JsValue JsValue::GetElement(uint32_t index) const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetElement(Env(), raw_, index, &result));
    return JsValue(result);
}

void JsValue::SetElement(uint32_t index, JsValue value) const {
    RequirePresent(value, u"value");
    StatusExt::ThrowIfFailed(NApiHost::SetElement(Env(), raw_, index, value.raw_));
}

JsValue JsValue::GetProperty(const String& name) const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetNamedProperty(Env(), raw_, name, &result));
    return JsValue(result);
}

void JsValue::SetProperty(const String& name, JsValue value) const {
    RequirePresent(value, u"value");
    StatusExt::ThrowIfFailed(NApiHost::SetNamedProperty(Env(), raw_, name, value.raw_));
}

bool JsValue::HasProperty(const String& name) const {
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::HasNamedProperty(Env(), raw_, name, &result));
    return result;
}

JsValue JsValue::GetProperty(JsValue key) const {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetProperty(Env(), raw_, key.raw_, &result));
    return JsValue(result);
}

bool JsValue::HasProperty(JsValue key) const {
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::HasProperty(Env(), raw_, key.raw_, &result));
    return result;
}

JsBool JsValue::From(bool value) {
    return value ? JsBool::True() : JsBool::False();
}
JsNumber JsValue::From(int32_t value) {
    return JsEnv::NewValue(value);
}
JsNumber JsValue::From(int64_t value) {
    return JsEnv::NewValue(value);
}
JsString JsValue::From(const String& value) {
    return JsEnv::NewValue(value);
}
JsString JsValue::From(char16_t value) {
    return JsEnv::NewValue(String(value, 1));
}

bool JsValue::Equals(JsValue other) const {
    if (other.IsMissing() || IsMissing())
        return false;
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::StrictEquals(Env(), raw_, other.raw_, &result));
    return result;
}

bool JsValue::Equals(const String& text) const {
    if (text.IsNull() || GetJsType() != JsValueType::String)
        return false;
    return AsString().GetValue() == text;
}

int32_t JsValue::GetHashCode() const noexcept {
    auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(raw_));
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

JsBool JsBool::True() {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetBoolean(Env(), true, &result));
    return JsBool(result);
}

JsBool JsBool::False() {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetBoolean(Env(), false, &result));
    return JsBool(result);
}

bool JsBool::GetValue() const {
    bool result = false;
    StatusExt::ThrowIfFailed(NApiHost::GetValueBool(Env(), raw_, &result));
    return result;
}

int32_t JsNumber::GetInt32() const {
    return Read<int32_t>(raw_, &NApiHost::GetValueInt32);
}

uint32_t JsNumber::GetUInt32() const {
    return Read<uint32_t>(raw_, &NApiHost::GetValueUInt32);
}

int64_t JsNumber::GetInt64() const {
    return Read<int64_t>(raw_, &NApiHost::GetValueInt64);
}

double JsNumber::GetDouble() const {
    return Read<double>(raw_, &NApiHost::GetValueDouble);
}

bool JsNumber::TryGetByte(uint8_t& value) const {
    return Narrow(GetUInt32(), value);
}

bool JsNumber::TryGetSByte(int8_t& value) const {
    return Narrow(GetInt32(), value);
}

bool JsNumber::TryGetShort(int16_t& value) const {
    return Narrow(GetInt32(), value);
}

bool JsNumber::TryGetUShort(uint16_t& value) const {
    return Narrow(GetUInt32(), value);
}

bool JsNumber::TryGetFloat(float& value) const {
    double raw = GetDouble();
    if (!(raw >= -kFloatMax && raw <= kFloatMax))
        return false;
    value = static_cast<float>(raw);
    return true;
}

String JsString::GetValue() const {
    size_t length = 0;
    StatusExt::ThrowIfFailed(NApiHost::GetValueStringUtf16(Env(), raw_, nullptr, 0, &length));
    if (length == 0)
        return String::Empty();
    std::u16string buffer(length + 1, u'\0');
    size_t copied = 0;
    StatusExt::ThrowIfFailed(
        NApiHost::GetValueStringUtf16(Env(), raw_, buffer.data(), buffer.size(), &copied));
    return String(std::u16string_view(buffer.data(), copied));
}

void JsObject::Set(const String& name, int32_t value) const {
    SetProperty(name, JsEnv::NewValue(value));
}

bool JsObject::TryGet(const String& name, JsValueType expected, JsValue& value) const {
    value = JsValue();
    if (!Has(name))
        return false;
    JsValue read = Get(name);
    if (read.GetJsType() != expected)
        return false;
    value = read;
    return true;
}

Ref<Object> JsExternal::GetObject() const {
    void* data = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetValueExternal(Env(), raw_, &data));
    Ref<Object> value = GCHandleExt::PinnedAsObject(reinterpret_cast<intptr_t>(data));
    if (!value)
        throw InvalidOperationException(u"Null external!");
    return value;
}

JsValue JsFunction::Call(JsValue receiver, std::span<const JsValue> args) const {
    RequirePresent(receiver, u"thisArg");
    std::vector<napi_value> raw;
    raw.reserve(args.size());
    for (const JsValue& arg : args) {
        RequirePresent(arg, u"args");
        raw.push_back(arg.Raw());
    }
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CallFunction(Env(), receiver.Raw(), raw_, raw.size(),
                                                    raw.empty() ? nullptr : raw.data(), &result));
    return JsValue(result);
}

JsArray::Enumerator::Enumerator(JsArray array) : array_(array.Raw()), count_(array.Count()) {}

bool JsArray::Enumerator::MoveNext() noexcept {
    if (count_ == 0 || position_ >= count_)
        return false;
    ++position_;
    return true;
}

JsValue JsArray::Enumerator::Current() const {
    if (position_ <= 0 || position_ > count_)
        throw InvalidOperationException(u"Invalid JsArray.Enumerator state");
    return JsArray(array_).Get(position_ - 1);
}

int32_t JsArray::Count() const {
    uint32_t length = 0;
    StatusExt::ThrowIfFailed(NApiHost::GetArrayLength(Env(), raw_, &length));
    return static_cast<int32_t>(std::min<uint32_t>(length, std::numeric_limits<int32_t>::max()));
}

JsFunction JsArray::Method(const String& name) const {
    JsValue method = GetProperty(name);
    if (method.GetJsType() != JsValueType::Function)
        throw InvalidOperationException(String::Concat({u"No '", name.View(), u"' function on JsArray"}));
    return method.AsFunction();
}

int32_t JsArray::Push(std::span<const JsValue> items) const {
    return Method(u"push").Call(*this, items).ToNumber().GetInt32();
}

int32_t JsArray::IndexOf(JsValue item, int32_t startIndex) const {
    return Method(u"indexOf").Call(*this, {item, JsEnv::NewValue(startIndex)}).AsNumber().GetInt32();
}

bool JsArray::Remove(JsValue item) const {
    int32_t index = IndexOf(item);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

JsArray JsArray::Splice(int32_t start, int32_t deleteCount, std::span<const JsValue> items) const {
    std::vector<JsValue> args;
    args.reserve(items.size() + 2);
    args.push_back(JsEnv::NewValue(start));
    args.push_back(JsEnv::NewValue(deleteCount));
    args.insert(args.end(), items.begin(), items.end());
    return Method(u"splice").Call(*this, args).AsArray();
}

void JsArray::Clear() const {
    SetProperty(u"length", JsEnv::NewValue(int32_t{0}));
}

void JsArray::CopyTo(const Array<JsValue>& target, int32_t targetIndex) const {
    int32_t count = Count();
    if (targetIndex < 0 || static_cast<int64_t>(target.Length()) < static_cast<int64_t>(targetIndex) + count)
        throw ArgumentException(u"Destination array is not long enough");
    Enumerator enumerator = GetEnumerator();
    for (int32_t i = 0; enumerator.MoveNext(); ++i)
        target[targetIndex + i] = enumerator.Current();
    enumerator.Dispose();
}

}  // namespace Quiren::NodeJs
