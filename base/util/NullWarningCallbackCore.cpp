#include "base/util/NullWarningCallbackCore.h"

namespace Quiren::Warnings {

NullWarningCallbackCore* NullWarningCallbackCore::Instance() {
    static NullWarningCallbackCore* instance = [] {
        auto* created = new NullWarningCallbackCore();
        created->MakeImmortal();
        return created;
    }();
    return instance;
}

}  // namespace Quiren::Warnings
