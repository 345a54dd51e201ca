#include "fields/expressions/Int32Constant.h"

#include <string>

namespace Quiren::Tarnel::Fields::Expressions {

String Int32Constant::ValueString() const {
    return String::FromUtf8(std::to_string(value_));
}

}  // namespace Quiren::Tarnel::Fields::Expressions
