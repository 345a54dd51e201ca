// What a text form field accepts and how it shows its result.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fields {

#define QUIREN_TEXT_FORM_FIELD_TYPE(X) \
    X(Regular, 0)                      \
    X(Number, 1)                       \
    X(Date, 2)                         \
    X(CurrentDate, 3)                  \
    X(CurrentTime, 4)                  \
    X(Calculated, 5)

QUIREN_ENUM(TextFormFieldType, QUIREN_TEXT_FORM_FIELD_TYPE)

}  // namespace Quiren::Tarnel::Fields
