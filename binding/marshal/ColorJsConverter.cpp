#include "binding/marshal/ColorJsConverter.h"

#include "binding/host/JsEnv.h"
#include "binding/marshal/CssColorParser.h"

namespace Quiren::NodeJs {

bool ColorJsConverter::TryConvertFrom(JsValue value, std::any& result) {
    Drawing::Color color;
    if (value.GetJsType() == JsValueType::String)
        color = ParseCss(value.AsString().GetValue());
    result = color;
    return !color.IsEmpty();
}

JsValue ColorJsConverter::ConvertTo(const Drawing::Color& value) {
    return JsEnv::NewValue(ToCssColor(value));
}

Drawing::Color ColorJsConverter::ParseCss(const String& text) {
    return CssColorParser::ParseColor(text);
}

String ColorJsConverter::ToCssColor(Drawing::Color color) {
    return CssColorParser::ToCssColor(color);
}

}  // namespace Quiren::NodeJs
