// The content of the built-in theme, built into a `Theme` by code.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Themes {

class Theme;

namespace Detail {

// A new theme holding the built-in theme's content.
[[nodiscard]] Ref<Theme> BuildOfficeTheme();

}  // namespace Detail

}  // namespace Quiren::Tarnel::Themes
