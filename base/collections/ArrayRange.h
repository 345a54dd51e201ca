// A movable window onto part of a random-access sequence (an `Array<T>` or a `Ref` to a typed
// list): positions start .. start + count - 1 of the shared sequence. The setters keep the window
// inside the sequence: it shrinks from either side without moving the other edge and never reaches
// past the sequence's end. `GetItem` outside 0 .. count - 1 raises the argument-out-of-range error
// naming "index".
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Array.h"
#include "base/core/Exceptions.h"

namespace Quiren::Collections {

template <typename TSequence>
class ArrayRange {
public:
    // The whole sequence; null raises the argument-null error naming "array".
    explicit ArrayRange(TSequence sequence) : sequence_(std::move(sequence)) {
        if (IsNull())
            throw ArgumentNullException(u"array");
        count_ = Length();
    }

    [[nodiscard]] const TSequence& Array() const noexcept { return sequence_; }
    [[nodiscard]] int32_t StartIndex() const noexcept { return start_; }
    // The end stays; the start becomes `value`, or the end when `value` is beyond it.
    void SetStartIndex(int32_t value) noexcept {
        int32_t end = EndIndex();
        start_ = value > end ? end : value;
        count_ = end - start_;
    }
    [[nodiscard]] int32_t EndIndex() const noexcept { return start_ + count_; }
    void SetEndIndex(int32_t value) noexcept {
        if (value < start_)
            count_ = 0;
        else
            SetCount(value - start_);
    }
    [[nodiscard]] int32_t Count() const noexcept { return count_; }
    // Clamped to the sequence's end; a negative count is kept as given.
    void SetCount(int32_t value) noexcept {
        int64_t length = Length();
        count_ = int64_t{start_} + value > length ? static_cast<int32_t>(length - start_) : value;
    }
    [[nodiscard]] bool HasItems() const noexcept { return count_ > 0; }
    [[nodiscard]] decltype(auto) GetItem(int32_t index) const {
        if (index < 0 || index >= count_)
            throw ArgumentOutOfRangeException(u"index");
        return ItemAt(start_ + index);
    }
    [[nodiscard]] decltype(auto) LastItem() const { return GetItem(count_ - 1); }
    // Moves the end `count` positions back.
    void TrimEnd(int32_t count) noexcept { SetEndIndex(EndIndex() - count); }
    // The same window over the same (shared) sequence.
    [[nodiscard]] ArrayRange Clone() const { return *this; }

private:
    bool IsNull() const noexcept {
        if constexpr (requires { sequence_.IsNull(); })
            return sequence_.IsNull();
        else
            return !sequence_;
    }
    int32_t Length() const noexcept {
        if constexpr (requires { sequence_.Length(); })
            return sequence_.Length();
        else
            return sequence_->Count();
    }
    decltype(auto) ItemAt(int32_t position) const {
        if constexpr (requires { sequence_.Length(); })
            return sequence_[position];
        else
            return sequence_->Item(position);
    }

    TSequence sequence_;
    int32_t start_ = 0;
    int32_t count_ = 0;
};

}  // namespace Quiren::Collections
