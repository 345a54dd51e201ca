// What a field type tells the field code parser: which backslash names are its switches, and
// whether each takes an argument.
#pragma once

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

#define QUIREN_FIELD_SWITCH_TYPE(X) X(None, 0) X(Flag, 1) X(WithArgument, 2)
QUIREN_ENUM(FieldSwitchType, QUIREN_FIELD_SWITCH_TYPE)

class IFieldCodeTokenInfoProvider {
public:
    virtual ~IFieldCodeTokenInfoProvider() = default;
    // `switchName`: lower case, backslash included ("\l"). `None` for a name the type does not know.
    [[nodiscard]] virtual FieldSwitchType GetSwitchType(const String& switchName) const = 0;
};

}  // namespace Quiren::Tarnel::Fields
