// Helpers shared by the token maps of this folder.
#pragma once

#include <string_view>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML::Detail {

// Exact, case-sensitive comparison; a null token matches nothing.
inline bool IsToken(const String& token, std::u16string_view expected) {
    return !token.IsNull() && token.View() == expected;
}

}  // namespace Quiren::Tarnel::WordML::Detail
