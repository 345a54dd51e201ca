#include "binding/marshal/GuidConverter.h"

#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

bool GuidConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    if (value.GetJsType() != JsValueType::String)
        return false;
    Guid guid;
    if (!Guid::TryParse(value.AsString().GetValue().View(), guid))
        return false;
    result = guid;
    return true;
}

JsValue GuidConverter::ConvertTo(const Guid& value) {
    return JsEnv::NewValue(value.ToString(u'D', GuidCase::Upper));
}

}  // namespace Quiren::NodeJs
