// The one lock of a font settings object, which its substitution rules and fallback settings
// share. Re-entrant: rule operations take it again while the settings hold it. Shared ownership,
// so a rule kept by a caller stays usable after its settings object is gone.
#pragma once

#include <memory>
#include <mutex>

namespace Quiren::Tarnel::Fonts {

using FontSettingsLock = std::shared_ptr<std::recursive_mutex>;

inline FontSettingsLock MakeFontSettingsLock() {
    return std::make_shared<std::recursive_mutex>();
}

}  // namespace Quiren::Tarnel::Fonts
