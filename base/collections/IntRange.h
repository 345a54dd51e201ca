// The integers from a start to an end, both included, counting up or down, and its enumerator.
#pragma once

#include <cstdint>

namespace Quiren::Collections {

class IntRange {
public:
    // Walks start .. end, stepping -1 when end < start and +1 otherwise. After the last value
    // `MoveNext` keeps answering false and `Current` keeps the last value.
    class IntEnumerator {
    public:
        IntEnumerator(int32_t start, int32_t end) noexcept
            : start_(start), end_(end), step_(end < start ? -1 : 1), current_(BeforeStart()) {}
        virtual ~IntEnumerator() = default;

        bool MoveNext() noexcept {
            if (!started_) {
                started_ = true;
                current_ = start_;
                return true;
            }
            if (step_ > 0 ? current_ < end_ : end_ < current_) {
                current_ += step_;
                return true;
            }
            return false;
        }
        [[nodiscard]] int32_t Current() const noexcept { return current_; }
        void Reset() noexcept {
            started_ = false;
            current_ = BeforeStart();
        }
        void Dispose() { Dispose(true); }

    protected:
        virtual void Dispose(bool /*disposing*/) {}

    private:
        // start - step, which `Current` shows before the first step. It wraps at the ends of the
        // 32-bit range, so the first step is told by `started_` rather than by comparing with it.
        int32_t BeforeStart() const noexcept {
            return static_cast<int32_t>(static_cast<uint32_t>(start_) - static_cast<uint32_t>(step_));
        }

        int32_t start_;
        int32_t end_;
        int32_t step_;
        int32_t current_;
        bool started_ = false;
    };

    IntRange(int32_t start, int32_t end) noexcept : start_(start), end_(end) {}
    [[nodiscard]] IntEnumerator GetEnumerator() const noexcept { return IntEnumerator(start_, end_); }

private:
    int32_t start_;
    int32_t end_;
};

}  // namespace Quiren::Collections
