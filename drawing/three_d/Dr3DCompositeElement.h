// An inner node of the 3-D model: an element owning an ordered list of children of type T.
// Concrete elements give their member-wise copy (`CopyElement`); DeepCopy then replaces the copy's
// children by deep copies. Sorting is safe whatever the comparer answers: an inconsistent comparer
// gives some order of the same children, never a fault.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/core/Exceptions.h"
#include "drawing/three_d/Dr3DElement.h"

namespace Quiren::Drawing {

template <typename T>
class Dr3DCompositeElement : public Dr3DElement {
    static_assert(std::is_base_of_v<Dr3DElement, T>);

public:
    // Negative, zero or positive as the first child sorts before, with or after the second.
    using Comparer = std::function<int32_t(const T&, const T&)>;

    // Every child in index order; the count is read again before each step, so a visitor may
    // change the list.
    void Accept(Dr3DModelVisitor& visitor) override {
        for (size_t i = 0; i < children_.size(); ++i) {
            Ref<T> child = children_[i];
            child->Accept(visitor);
        }
    }

    [[nodiscard]] Ref<Dr3DElement> DeepCopy() const override {
        Ref<Dr3DCompositeElement> copy = CopyElement();
        copy->children_.clear();
        copy->children_.reserve(children_.size());
        for (const auto& child : children_)
            copy->children_.push_back(StaticCast<T>(child->DeepCopy()));
        return copy;
    }

    // A null child is not added: -1. Otherwise the new child's index.
    int32_t Add(Ref<T> child) {
        if (!child)
            return -1;
        children_.push_back(std::move(child));
        return static_cast<int32_t>(children_.size()) - 1;
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        children_.erase(children_.begin() + index);
    }
    void ReverseChildren() { std::reverse(children_.begin(), children_.end()); }
    // Drops every child.
    void InitializeChildElementList(int32_t capacity) {
        children_ = {};
        if (capacity > 0)
            children_.reserve(static_cast<size_t>(capacity));
    }
    // A merge sort that reads only inside the list, so any comparer is safe.
    void SortChildren(const Comparer& comparer) {
        std::vector<Ref<T>> buffer(children_.size());
        for (size_t width = 1; width < children_.size(); width *= 2) {
            for (size_t lo = 0; lo < children_.size(); lo += 2 * width) {
                const size_t mid = std::min(lo + width, children_.size());
                const size_t hi = std::min(lo + 2 * width, children_.size());
                size_t a = lo, b = mid, out = lo;
                while (a < mid && b < hi)
                    buffer[out++] =
                        comparer(*children_[b], *children_[a]) < 0 ? children_[b++] : children_[a++];
                while (a < mid)
                    buffer[out++] = children_[a++];
                while (b < hi)
                    buffer[out++] = children_[b++];
            }
            children_.swap(buffer);
        }
    }
    [[nodiscard]] const Ref<T>& Item(int32_t index) const {
        CheckIndex(index);
        return children_[static_cast<size_t>(index)];
    }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(children_.size()); }
    [[nodiscard]] const std::vector<Ref<T>>& Children() const noexcept { return children_; }

protected:
    Dr3DCompositeElement() noexcept = default;
    // The member-wise copy of the concrete element (its children are replaced by DeepCopy).
    [[nodiscard]] virtual Ref<Dr3DCompositeElement> CopyElement() const = 0;
    // For CopyElement of derived classes.
    void CopyChildrenFrom(const Dr3DCompositeElement& other) { children_ = other.children_; }

private:
    void CheckIndex(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= children_.size())
            throw ArgumentOutOfRangeException(u"index");
    }

    std::vector<Ref<T>> children_;
};

}  // namespace Quiren::Drawing
