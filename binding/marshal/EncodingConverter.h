// Text encodings across the boundary: a Node.js encoding name ("utf8", "latin1", "ucs2", ...), any
// name or alias of a known encoding (case ignored), or a code-page number comes in; the encoding's
// web name goes out. Node's byte-to-text codings (base64, hex) are not encodings and do not convert.
#pragma once

#include "binding/marshal/IJsValueConverter.h"
#include "text/encoding/Encoding.h"

namespace Quiren::NodeJs {

class EncodingConverter : public JsTypeConverter<Ref<Encoding>> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const Ref<Encoding>& value) override;
};

}  // namespace Quiren::NodeJs
