#include "base/packaging/LoadInflateBudget.h"

namespace Quiren::OpcPackaging {

namespace {

struct OpenBudget {
    bool open = false;
    int64_t charged = 0;
};

thread_local OpenBudget openBudget;

}  // namespace

LoadInflateBudget::LoadInflateBudget() noexcept {
    if (openBudget.open)
        return;
    openBudget = OpenBudget{true, 0};
    owner_ = true;
}

LoadInflateBudget::~LoadInflateBudget() {
    if (owner_)
        openBudget = OpenBudget{};
}

bool LoadInflateBudget::TryCharge(int64_t bytes, int64_t limit) noexcept {
    if (bytes < 0 || bytes > limit - openBudget.charged)
        return false;
    openBudget.charged += bytes;
    return true;
}

int64_t LoadInflateBudget::ChargedForTesting() noexcept {
    return openBudget.charged;
}

}  // namespace Quiren::OpcPackaging
