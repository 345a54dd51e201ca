// Colours across the boundary as CSS strings (CssColorParser): a string that parses to a colour
// comes in, anything else (a number, an object, "transparent") does not convert.
#pragma once

#include "binding/marshal/CssColor.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class ColorJsConverter : public JsTypeConverter<CssColor> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const CssColor& value) override;
    static CssColor ParseCss(const String& text);
    static String ToCssColor(CssColor color);
};

}  // namespace Quiren::NodeJs
