#include "binding/marshal/EncodingConverter.h"

#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

namespace {

struct NodeEncodingName {
    const char16_t* name;
    int32_t codePage;
};

// Node.js's own names, after lower-casing.
constexpr NodeEncodingName kNodeNames[] = {
    {u"ascii", 20127},  {u"latin1", 28591},  {u"binary", 28591}, {u"utf8", 65001}, {u"utf-8", 65001},
    {u"utf16le", 1200}, {u"utf-16le", 1200}, {u"ucs2", 1200},    {u"ucs-2", 1200},
};

Ref<Encoding> FromName(const String& name) {
    String lower = name.ToLowerInvariant();
    for (const NodeEncodingName& entry : kNodeNames)
        if (lower == std::u16string_view(entry.name))
            return Encoding::TryGetEncoding(entry.codePage);
    return Encoding::TryGetEncoding(name);
}

}  // namespace

bool EncodingConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    Ref<Encoding> encoding;
    JsValueType type = value.GetJsType();
    if (type == JsValueType::String)
        encoding = FromName(value.AsString().GetValue());
    else if (type == JsValueType::Number)
        encoding = Encoding::TryGetEncoding(value.AsNumber().GetInt32());
    if (!encoding)
        return false;
    result = encoding;
    return true;
}

JsValue EncodingConverter::ConvertTo(const Ref<Encoding>& value) {
    return JsEnv::NewValue(value->WebName());
}

}  // namespace Quiren::NodeJs
