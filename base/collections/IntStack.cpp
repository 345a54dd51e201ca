#include "base/collections/IntStack.h"

#include <algorithm>
#include <typeinfo>

#include "base/collections/CollectionsInternal.h"
#include "base/core/Exceptions.h"

namespace Quiren::Collections {

void IntStack::Push(int32_t value) {
    if (count_ == buffer_.Length()) {
        Array<int32_t> buffer(Detail::GrownCapacity(count_, count_ + 1, 4));
        std::copy(buffer_.Data(), buffer_.Data() + count_, buffer.Data());
        buffer_ = std::move(buffer);
    }
    buffer_.Data()[count_++] = value;
}

int32_t IntStack::Pop() {
    CheckNotEmpty();
    int32_t* data = buffer_.Data();
    int32_t value = data[--count_];
    data[count_] = 0;
    return value;
}

int32_t IntStack::Peek() const {
    CheckNotEmpty();
    return buffer_.Data()[count_ - 1];
}

void IntStack::Clear() noexcept {
    std::fill(buffer_.Data(), buffer_.Data() + count_, 0);
    count_ = 0;
}

bool IntStack::Equals(const Object* other) const {
    if (other == this)
        return true;
    if (!other || typeid(*other) != typeid(*this))
        return false;
    const auto& stack = static_cast<const IntStack&>(*other);
    return count_ == stack.count_ &&
           std::equal(buffer_.Data(), buffer_.Data() + count_, stack.buffer_.Data());
}

int32_t IntStack::GetHashCode() const {
    auto hash = static_cast<uint32_t>(count_);
    for (int32_t i = 0; i < count_; ++i)
        hash = hash * 397u + static_cast<uint32_t>(buffer_.Data()[i]);
    return static_cast<int32_t>(hash);
}

void IntStack::CheckNotEmpty() const {
    if (count_ == 0)
        throw InvalidOperationException(u"The stack is empty.");
}

}  // namespace Quiren::Collections
