// The revision-save identifiers of a document: a set of 32-bit ids read in ascending order.
// Readers add ids in any order and may repeat them; the set sorts once, when next read, so
// a file with many ids costs O(n log n).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Settings {

class RsidTable final : public Object {
public:
    // Ignores a missing id, 0 and the smallest 32-bit integer (neither is a valid id), and an id
    // already there.
    void Add(std::optional<int32_t> rsid);
    [[nodiscard]] int32_t Count() const;
    // The id at `index` in ascending order; outside raises the argument-out-of-range error.
    [[nodiscard]] int32_t Item(int32_t index) const;
    void Clear() noexcept;

    [[nodiscard]] Ref<RsidTable> Clone() const;

private:
    void Normalize() const;

    mutable std::vector<int32_t> ids_;
    mutable bool normalized_ = true;
};

}  // namespace Quiren::Tarnel::Settings
