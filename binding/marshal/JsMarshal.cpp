#include "binding/marshal/JsMarshal.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/core/Format.h"
#include "binding/marshal/DateTimeConverter.h"
#include "binding/marshal/EncodingConverter.h"
#include "binding/marshal/GuidConverter.h"
#include "binding/marshal/StreamConverter.h"
#include "binding/marshal/TimeSpanConverter.h"
#include "binding/marshal/UriConverter.h"

namespace Quiren::NodeJs {

namespace {

struct ConverterTables {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<IJsValueConverter>> exact;
    // Kept in insertion order: towards JavaScript the entries are tried in that order.
    std::vector<std::pair<std::type_index, std::shared_ptr<IJsValueConverter>>> assignable;
};

ConverterTables& RawTables() {
    static auto* tables = new ConverterTables();
    return *tables;
}

void AddBuiltIns(ConverterTables& tables) {
    tables.exact.emplace(std::type_index(typeid(Ref<Encoding>)), std::make_shared<EncodingConverter>());
    tables.exact.emplace(std::type_index(typeid(TimeSpan)), std::make_shared<TimeSpanConverter>());
    tables.exact.emplace(std::type_index(typeid(DateTime)), std::make_shared<DateTimeConverter>());
    tables.exact.emplace(std::type_index(typeid(Ref<URI>)), std::make_shared<UriConverter>());
    tables.exact.emplace(std::type_index(typeid(Guid)), std::make_shared<GuidConverter>());
    tables.assignable.emplace_back(std::type_index(typeid(Ref<Stream>)), std::make_shared<StreamConverter>());
}

// The tables, with the built-in converters put in place once per process.
ConverterTables& Tables() {
    static std::once_flag once;
    ConverterTables& tables = RawTables();
    std::call_once(once, [&tables] {
        std::lock_guard lock(tables.mutex);
        AddBuiltIns(tables);
    });
    return tables;
}

bool TraceEnabled() {
    static const bool enabled = std::getenv("QUIREN_NODE_HOST_DEBUG") != nullptr;
    return enabled;
}

bool IsDecimalStart(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+';
}

// A decimal integer with an optional sign; false on anything else or on overflow.
bool ParseInt64(std::u16string_view text, int64_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i >= text.size())
        return false;
    uint64_t magnitude = 0;
    constexpr uint64_t kLimit = uint64_t{1} << 63;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        uint64_t digit = static_cast<uint64_t>(text[i] - u'0');
        if (magnitude > (kLimit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude == kLimit)
        return false;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

}  // namespace

bool JsMarshal::RegisterExactConverter(std::type_index type, std::shared_ptr<IJsValueConverter> converter) {
    ConverterTables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    return tables.exact.emplace(type, std::move(converter)).second;
}

bool JsMarshal::RegisterAssignableConverter(std::type_index type,
                                            std::shared_ptr<IJsValueConverter> converter) {
    ConverterTables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    for (const auto& entry : tables.assignable)
        if (entry.first == type)
            return false;
    tables.assignable.emplace_back(type, std::move(converter));
    return true;
}

std::shared_ptr<IJsValueConverter> JsMarshal::FindExact(std::type_index type) {
    ConverterTables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    auto it = tables.exact.find(type);
    return it == tables.exact.end() ? nullptr : it->second;
}

std::shared_ptr<IJsValueConverter> JsMarshal::FindAssignable(std::type_index type) {
    ConverterTables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    for (const auto& entry : tables.assignable)
        if (entry.first == type)
            return entry.second;
    return nullptr;
}

std::vector<std::shared_ptr<IJsValueConverter>> JsMarshal::AssignableConverters() {
    ConverterTables& tables = Tables();
    std::lock_guard lock(tables.mutex);
    std::vector<std::shared_ptr<IJsValueConverter>> result;
    result.reserve(tables.assignable.size());
    for (const auto& entry : tables.assignable)
        result.push_back(entry.second);
    return result;
}

void JsMarshal::Trace(const String& line) {
    if (!TraceEnabled())
        return;
    std::fprintf(stderr, "%s\n", line.ToUtf8().c_str());
}

void JsMarshal::TraceFailedConversion(const char16_t* typeName, JsValueType tag) {
    if (!TraceEnabled())
        return;
    Trace(Format(u"Failed JsMarshal.TryConvert<{0}> from {1}", String(std::u16string_view(typeName)),
                 Enum::GetName(tag)));
}

void JsMarshal::TraceNoRoute(const char16_t* typeName) {
    if (!TraceEnabled())
        return;
    Trace(Format(u"Not implemented JsMarshal.AsValue<Type: {0}>", String(std::u16string_view(typeName))));
}

bool JsMarshal::ParseEnumText(const String& text, std::span<const EnumMember> members, int64_t& value) {
    value = 0;
    String trimmed = text.Trim();
    if (trimmed.IsEmpty())
        return false;
    if (IsDecimalStart(trimmed[0]))
        return ParseInt64(trimmed.View(), value);
    std::u16string_view rest = trimmed.View();
    int64_t combined = 0;
    while (true) {
        size_t comma = rest.find(u',');
        String piece = String(rest.substr(0, comma)).Trim();
        if (piece.IsEmpty())
            return false;
        bool found = false;
        for (const EnumMember& member : members) {
            if (String(member.name).EqualsIgnoreCase(piece)) {
                combined |= member.value;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
        if (comma == std::u16string_view::npos)
            break;
        rest = rest.substr(comma + 1);
    }
    value = combined;
    return true;
}

bool JsMarshal::TryConvertToObject(JsValue arg, JsValueType tag, BoxedObject& result) {
    result = std::monostate();
    switch (tag) {
        case JsValueType::Boolean:
            result = arg.AsBool().GetValue();
            return true;
        case JsValueType::Number: {
            float narrowed = 0;
            if (!arg.AsNumber().TryGetFloat(narrowed))
                return false;
            // An integral value inside int32 becomes an integer; any other stays single precision.
            if (narrowed == std::trunc(narrowed) && narrowed >= -2147483648.0f && narrowed < 2147483648.0f)
                result = MathUtil::DoubleToInt(narrowed);
            else
                result = narrowed;
            return true;
        }
        case JsValueType::String:
            result = arg.AsString().GetValue();
            return true;
        case JsValueType::Object: {
            std::any boxed;
            if (DateTimeConverter().TryConvertFrom(arg, boxed)) {
                result = std::any_cast<DateTime>(boxed);
                return true;
            }
            Ref<Object> wrapped;
            if (!TryConvertFromObject(arg, wrapped))
                return false;
            result = std::move(wrapped);
            return true;
        }
        case JsValueType::Undefined:
        case JsValueType::Null:
        case JsValueType::Symbol:
        case JsValueType::Function:
        case JsValueType::External:
        case JsValueType::Bigint:
            // A BigInt has no exact universal-object form here; it does not convert.
            return false;
    }
    throw NotImplementedException(
        Format(u"TryConvertToObject: case '{0}' not implemented.", static_cast<int32_t>(tag)));
}

}  // namespace Quiren::NodeJs
