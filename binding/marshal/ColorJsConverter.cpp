#include "binding/marshal/ColorJsConverter.h"

#include "binding/host/JsEnv.h"
#include "binding/marshal/CssColorParser.h"

namespace Quiren::NodeJs {

bool ColorJsConverter::TryConvertFrom(JsValue value, std::any& result) {
    CssColor color;
    if (value.GetJsType() == JsValueType::String)
        color = ParseCss(value.AsString().GetValue());
    result = color;
    return !color.IsEmpty();
}

JsValue ColorJsConverter::ConvertTo(const CssColor& value) {
    return JsEnv::NewValue(ToCssColor(value));
}

CssColor ColorJsConverter::ParseCss(const String& text) {
    return CssColorParser::ParseColor(text);
}

String ColorJsConverter::ToCssColor(CssColor color) {
    return CssColorParser::ToCssColor(color);
}

}  // namespace Quiren::NodeJs
