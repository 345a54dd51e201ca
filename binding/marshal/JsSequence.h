// Sequences across the boundary: a JavaScript Array or an iterable iterator (a generator, a Set's
// values()) walked lazily by the library, each element converted when it is reached; elements
// that do not convert are skipped. `JsSequence<T>` is the sequence handed to the library: copies
// share one strong reference to the JavaScript value but keep their own position. The reference is
// released by Dispose (for every copy) or when the last copy goes; a walk after that is empty.
// A null element of a nullable element type is delivered as null.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "binding/host/JsReference.h"
#include "binding/marshal/JsMarshal.h"

namespace Quiren::NodeJs {

namespace Detail {

template <typename T>
constexpr bool kNullableElement =
    IsRef<T>::value || std::is_same_v<T, String> || std::is_same_v<T, BoxedObject>;

// What both walks share: the strong reference to the JavaScript value (shared by every copy) and
// the current element.
template <typename T>
class ConvertingWalk {
public:
    // Without a current element: `invalidState` for nullable element types, zero for value types.
    [[nodiscard]] T CurrentOr(const char16_t* invalidState) const {
        if (current_)
            return *current_;
        if constexpr (kNullableElement<T>)
            throw InvalidOperationException(String(std::u16string_view(invalidState)));
        return T{};
    }
    void Dispose() {
        if (reference_)
            reference_->Dispose();
    }

protected:
    explicit ConvertingWalk(std::shared_ptr<JsReference> reference) : reference_(std::move(reference)) {}
    [[nodiscard]] bool IsLive() const noexcept { return reference_ && !reference_->IsReleased(); }
    // Converts `value`; when it converts it becomes the current element.
    bool TryTake(JsValue value) {
        T converted{};
        if (!JsMarshal::TryConvert(value, converted))
            return false;
        current_ = std::move(converted);
        return true;
    }

    std::shared_ptr<JsReference> reference_;
    std::optional<T> current_;
};

}  // namespace Detail

class JsArrayEnumerator {
public:
    template <typename T>
    class TryConvertEnumerator : public Detail::ConvertingWalk<T> {
    public:
        TryConvertEnumerator(std::shared_ptr<JsReference> array, int32_t length)
            : Detail::ConvertingWalk<T>(std::move(array)), length_(length) {}

        // Elements that do not convert are skipped; holes and indexes past the present end read
        // as undefined.
        bool MoveNext() {
            while (this->IsLive() && index_ < length_) {
                JsValue element = this->reference_->GetValue().GetElement(static_cast<uint32_t>(index_++));
                if (this->TryTake(element))
                    return true;
            }
            this->current_.reset();
            return false;
        }
        [[nodiscard]] T Current() const {
            return this->CurrentOr(u"Invalid JsArray.TryConvertEnumerator state");
        }
        void Reset() {
            index_ = 0;
            this->current_.reset();
        }
        [[nodiscard]] TryConvertEnumerator GetEnumerator() const { return *this; }

    private:
        int32_t index_ = 0;
        int32_t length_ = 0;
    };

    template <typename T>
    static TryConvertEnumerator<T> AsEnumerable(JsArray array) {
        int32_t length = 0;
        (void)array.TryGetArrayLength(length);
        return TryConvertEnumerator<T>(std::make_shared<JsReference>(array), length);
    }
};

template <typename T>
class GeneratorEnumerator : public Detail::ConvertingWalk<T> {
public:
    explicit GeneratorEnumerator(std::shared_ptr<JsReference> iterator)
        : Detail::ConvertingWalk<T>(std::move(iterator)) {}

    // Calls "next" until a value converts; a value of undefined ends the walk ("done" is not read).
    bool MoveNext() {
        while (this->IsLive()) {
            JsValue iterator = this->reference_->GetValue();
            JsValue value = iterator.GetProperty(u"next").AsFunction().Call(iterator).GetProperty(u"value");
            if (value.GetJsType() == JsValueType::Undefined)
                break;
            if (this->TryTake(value))
                return true;
        }
        this->current_.reset();
        return false;
    }
    [[nodiscard]] T Current() const { return this->CurrentOr(u"Invalid GeneratorEnumerator state"); }
    // The iterator cannot be rewound: only the current element is cleared.
    void Reset() { this->current_.reset(); }
    [[nodiscard]] GeneratorEnumerator GetEnumerator() const { return *this; }
};

template <typename T>
class JsSequence {
public:
    // The empty sequence.
    JsSequence() = default;
    explicit JsSequence(JsArrayEnumerator::TryConvertEnumerator<T> walk) : walk_(std::move(walk)) {}
    explicit JsSequence(GeneratorEnumerator<T> walk) : walk_(std::move(walk)) {}

    bool MoveNext() {
        return std::visit(
            [](auto& walk) {
                if constexpr (std::is_same_v<std::decay_t<decltype(walk)>, std::monostate>)
                    return false;
                else
                    return walk.MoveNext();
            },
            walk_);
    }
    [[nodiscard]] T Current() const {
        return std::visit(
            [](const auto& walk) -> T {
                if constexpr (std::is_same_v<std::decay_t<decltype(walk)>, std::monostate>)
                    return T{};
                else
                    return walk.Current();
            },
            walk_);
    }
    void Reset() {
        std::visit(
            [](auto& walk) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(walk)>, std::monostate>)
                    walk.Reset();
            },
            walk_);
    }
    void Dispose() {
        std::visit(
            [](auto& walk) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(walk)>, std::monostate>)
                    walk.Dispose();
            },
            walk_);
    }
    [[nodiscard]] JsSequence GetEnumerator() const { return *this; }

private:
    std::variant<std::monostate, JsArrayEnumerator::TryConvertEnumerator<T>, GeneratorEnumerator<T>> walk_;
};

template <typename T>
bool JsMarshal::TryConvert(JsValue arg, JsSequence<T>& result) {
    result = JsSequence<T>();
    int32_t length = 0;
    if (arg.TryGetArrayLength(length)) {
        if (length > 0)
            result = JsSequence<T>(JsArrayEnumerator::AsEnumerable<T>(arg.AsArray()));
        return true;
    }
    if (arg.GetJsType() != JsValueType::Object)
        return false;
    JsValue iteratorKey = JsValue::SymbolIterator();
    if (!arg.HasProperty(u"next") || !arg.HasProperty(iteratorKey))
        return false;
    JsValue iterator = arg.GetProperty(iteratorKey).AsFunction().Call(arg);
    result = JsSequence<T>(GeneratorEnumerator<T>(std::make_shared<JsReference>(iterator)));
    return true;
}

}  // namespace Quiren::NodeJs
