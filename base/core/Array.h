// `Array<T>`: a reference-counted, fixed-length, nullable array handle.
//
// Copying the handle shares the elements (like an array reference): writes through one handle are
// seen through every copy; `Clone` makes an independent copy. Indexing is bounds-checked and raises
// "Index was outside the bounds of the array."; `Data()`/`Span()` give unchecked access for loops.
// `Empty()` is one shared, immortal zero-length array per element type. Counting is not atomic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <new>
#include <span>
#include <utility>

#include "base/core/Exceptions.h"

namespace Quiren {

template <typename T>
class Array {
public:
    // The null array.
    Array() noexcept = default;
    Array(std::nullptr_t) noexcept {}
    // `length` value-initialised elements. A negative length raises the overflow error; a length
    // whose bytes cannot be allocated raises the out-of-memory error.
    explicit Array(int32_t length) {
        if (length < 0)
            throw OverflowException();
        storage_ = length == 0 ? EmptyStorage() : Storage::Create(length);
        Acquire();
    }
    Array(std::initializer_list<T> items) : Array(std::span<const T>(items.begin(), items.size())) {}
    explicit Array(std::span<const T> items) {
        if (items.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw OutOfMemoryException();
        storage_ = items.empty() ? EmptyStorage() : Storage::Create(static_cast<int32_t>(items.size()));
        std::copy(items.begin(), items.end(), storage_->data);
        Acquire();
    }
    Array(const Array& other) noexcept : storage_(other.storage_) { Acquire(); }
    Array(Array&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
    Array& operator=(const Array& other) noexcept {
        Array(other).Swap(*this);
        return *this;
    }
    Array& operator=(Array&& other) noexcept {
        Array(std::move(other)).Swap(*this);
        return *this;
    }
    ~Array() { Drop(); }

    static const Array& Empty() noexcept {
        static const Array empty(0);
        return empty;
    }

    [[nodiscard]] bool IsNull() const noexcept { return storage_ == nullptr; }
    [[nodiscard]] int32_t Length() const noexcept { return storage_ ? storage_->length : 0; }
    T& operator[](int32_t index) const {
        if (!storage_ || index < 0 || index >= storage_->length)
            throw IndexOutOfRangeException();
        return storage_->data[index];
    }
    [[nodiscard]] T* Data() const noexcept { return storage_ ? storage_->data : nullptr; }
    [[nodiscard]] std::span<T> Span() const noexcept { return {Data(), static_cast<size_t>(Length())}; }
    T* begin() const noexcept { return Data(); }
    T* end() const noexcept { return Data() + Length(); }

    // An independent copy; null stays null.
    [[nodiscard]] Array Clone() const { return IsNull() ? Array() : Array(std::span<const T>(Span())); }
    void Swap(Array& other) noexcept { std::swap(storage_, other.storage_); }
    // Makes the elements live for the process: counting stops, so that handles to an array that a
    // process-wide table shares may be copied on any thread. Its users must not write to it.
    void MakeImmortal() noexcept {
        if (storage_)
            storage_->refCount = Storage::kImmortal;
    }

    // Identity: two handles are equal when they share the same elements (or are both null).
    friend bool operator==(const Array& a, const Array& b) noexcept { return a.storage_ == b.storage_; }
    friend bool operator==(const Array& a, std::nullptr_t) noexcept { return a.storage_ == nullptr; }
    // Element-wise comparison.
    [[nodiscard]] bool ContentEquals(const Array& other) const {
        if (IsNull() || other.IsNull())
            return IsNull() == other.IsNull();
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    struct Storage {
        static constexpr uint32_t kImmortal = 0xFFFFFFFFu;
        uint32_t refCount = 0;
        int32_t length = 0;
        T* data = nullptr;

        static Storage* Create(int32_t length) {
            auto* s = new Storage;
            s->length = length;
            s->data = new (std::nothrow) T[static_cast<size_t>(length)]();
            if (!s->data) {
                delete s;
                throw OutOfMemoryException();
            }
            return s;
        }
        ~Storage() { delete[] data; }
    };

    static Storage* EmptyStorage() noexcept {
        static Storage* empty = [] {
            auto* s = new Storage;
            s->refCount = Storage::kImmortal;
            return s;
        }();
        return empty;
    }
    void Acquire() const noexcept {
        if (storage_ && storage_->refCount != Storage::kImmortal)
            ++storage_->refCount;
    }
    void Drop() noexcept {
        if (storage_ && storage_->refCount != Storage::kImmortal && --storage_->refCount == 0)
            delete storage_;
        storage_ = nullptr;
    }

    Storage* storage_ = nullptr;
};

using ByteArray = Array<uint8_t>;

}  // namespace Quiren
