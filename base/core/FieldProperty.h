// A property of a plain record: a getter and a setter over a field of the same name. Leaves the
// class in its private section.
#pragma once

#include <utility>

#define QUIREN_FIELD_PROPERTY(Type, Name, Default)    \
public:                                               \
    [[nodiscard]] const Type& Name() const noexcept { \
        return Name##_;                               \
    }                                                 \
    void Set##Name(Type value) noexcept {             \
        Name##_ = std::move(value);                   \
    }                                                 \
                                                      \
private:                                              \
    Type Name##_ = Default;
