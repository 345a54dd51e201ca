#include "base/util/NullResourceSavingCallbackCore.h"

namespace Quiren::Warnings {

NullResourceSavingCallbackCore* NullResourceSavingCallbackCore::Instance() {
    static NullResourceSavingCallbackCore* instance = [] {
        auto* created = new NullResourceSavingCallbackCore();
        created->MakeImmortal();
        return created;
    }();
    return instance;
}

}  // namespace Quiren::Warnings
