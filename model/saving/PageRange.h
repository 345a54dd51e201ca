// A run of consecutive pages for a page set: zero-based, both ends included. An end past the
// document's last page stops at that page when the set is applied.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Saving {

class PageRange : public Object {
public:
    // A negative `from` raises ArgumentOutOfRangeException naming "from"; `to` below `from` raises
    // it naming "to".
    PageRange(int32_t from, int32_t to);

    [[nodiscard]] int32_t From() const noexcept { return from_; }
    [[nodiscard]] int32_t To() const noexcept { return to_; }

private:
    int32_t from_;
    int32_t to_;
};

}  // namespace Quiren::Tarnel::Saving
