// GUIDs across the boundary: a string in any of the usual text forms comes in; the upper-case
// hyphenated 36-character form goes out.
#pragma once

#include "base/core/Guid.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class GuidConverter : public JsTypeConverter<Guid> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    JsValue ConvertTo(const Guid& value) override;
};

}  // namespace Quiren::NodeJs
