// Byte streams across the boundary: a Node.js Buffer comes in as a StreamOnRawData over its memory
// (a Buffer of 2^31 bytes or more, or a plain Array, does not convert); a library stream goes out
// as a new Buffer holding a copy of its rest, from its position to its end.
#pragma once

#include "base/core/Stream.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class StreamConverter : public JsTypeConverter<Ref<Stream>> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    // Leaves the stream at its end; an empty rest raises "NewBuffer: buffer cannot be empty.".
    JsValue ConvertTo(const Ref<Stream>& value) override;
};

}  // namespace Quiren::NodeJs
