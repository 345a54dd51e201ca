// Colours across the boundary as CSS strings (CssColorParser): a string that parses to a colour
// comes in, anything else (a number, an object, "transparent") does not convert.
#pragma once

#include "base/drawing/Color.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class ColorJsConverter : public JsTypeConverter<Drawing::Color> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const Drawing::Color& value) override;
    static Drawing::Color ParseCss(const String& text);
    static String ToCssColor(Drawing::Color color);
};

}  // namespace Quiren::NodeJs
