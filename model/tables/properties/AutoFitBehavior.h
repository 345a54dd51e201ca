// How a table fits its contents and the page. Declared without members: nothing in the model
// reads or writes one yet; the autofit engine comes with table layout.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Tables {

enum class AutoFitBehavior : int32_t {};

}  // namespace Quiren::Tarnel::Tables
