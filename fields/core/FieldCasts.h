// The body of the `Field::As...` casts, shared by the folders that define them beside their
// classes.
#pragma once

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"

// InvalidCastException "Specified cast is not valid." for a field of another class.
#define QUIREN_FIELD_DEFINE_AS(name)                \
    name* Field::As##name() {                       \
        auto* typed = dynamic_cast<name*>(this);    \
        if (!typed)                                 \
            throw ::Quiren::InvalidCastException(); \
        return typed;                               \
    }
