#include "model/warnings/WarningUtil.h"

#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

void WarningUtil::Warn(IWarningCallback* callback, WarningType type, WarningSource source,
                       const String& text) {
    if (!callback)
        return;
    // Held while the callback runs: it may drop the last other reference to itself.
    Ref<IWarningCallback> keep(callback);
    auto info = MakeRef<WarningInfo>(type, source, text);
    keep->Warning(info.Get());
}

}  // namespace Quiren::Tarnel
