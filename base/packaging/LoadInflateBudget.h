// What the packages read during one load may inflate to in all. A document load can read packages
// inside packages (a chunk of another document held by the main part, which holds chunks of its
// own): every package opened while a budget is open on the thread charges the same total, so that
// nesting cannot multiply the one package's ceiling.
//
// Loads run on the caller's thread, so the open budget is per thread. The first budget opened on
// a thread owns the total; budgets opened while it is open join it and close without effect.
#pragma once

#include <cstdint>

namespace Quiren::OpcPackaging {

class LoadInflateBudget {
public:
    LoadInflateBudget() noexcept;
    ~LoadInflateBudget();
    LoadInflateBudget(const LoadInflateBudget&) = delete;
    LoadInflateBudget& operator=(const LoadInflateBudget&) = delete;

    // Adds `bytes` to the open total; false, with nothing added, when the total would pass `limit`.
    // Negative byte counts are refused the same way.
    [[nodiscard]] bool TryCharge(int64_t bytes, int64_t limit) noexcept;
    // The bytes charged so far to the open total.
    [[nodiscard]] static int64_t ChargedForTesting() noexcept;

private:
    bool owner_ = false;
};

}  // namespace Quiren::OpcPackaging
