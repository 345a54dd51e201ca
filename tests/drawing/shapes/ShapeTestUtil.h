// Helpers shared by the shape model's tests.
#pragma once

#include <functional>

#include "base/core/Exceptions.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing::ShapeTesting {

// The message of the library error the action raises, or "no error".
inline String ErrorTextOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String(u"no error");
}

}  // namespace Quiren::Tarnel::Drawing::ShapeTesting
