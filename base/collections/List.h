// The generic growable list of the platform's collections, as JavaScript and callers taking
// delegates see it: a typed list (TypedList) plus a version that every change moves, so an
// enumerator taken before a change fails on its next step, and the members that take an action,
// a comparison, a predicate or a comparer.
//
// Sorting with a comparison or a comparer runs a merge sort into a scratch buffer and copies back
// only when every comparison succeeded: a failing or inconsistent comparison leaves the list as
// it was and raises "Failed to compare two elements in the array.".
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/collections/Delegates.h"
#include "base/collections/TypedList.h"
#include "base/core/Exceptions.h"

namespace Quiren::Collections {

template <typename T>
class List : public Object {
public:
    class Enumerator {
    public:
        explicit Enumerator(Ref<List> list) : list_(std::move(list)), version_(list_->version_) {}
        // Advances; false at the end. Raises the modification error once the list has changed.
        bool MoveNext() {
            if (version_ != list_->version_)
                throw InvalidOperationException(
                    u"Collection was modified; enumeration operation may not execute.");
            if (index_ < list_->Count()) {
                current_ = list_->items_->Item(index_++);
                return true;
            }
            index_ = list_->Count() + 1;
            current_ = T();
            return false;
        }
        [[nodiscard]] T Current() const { return current_; }

    private:
        Ref<List> list_;
        int32_t version_;
        int32_t index_ = 0;
        T current_{};
    };

    List() : items_(MakeRef<TypedList<T>>()) {}
    explicit List(int32_t capacity) {
        if (capacity < 0)
            throw ArgumentOutOfRangeException(u"capacity", u"Non-negative number required.");
        items_ = MakeRef<TypedList<T>>(capacity);
    }
    // A copy of the values; null fails naming "collection".
    explicit List(const Array<T>& collection) {
        if (collection.IsNull())
            throw ArgumentNullException(u"collection");
        items_ = MakeRef<TypedList<T>>(collection);
    }

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    [[nodiscard]] int32_t Capacity() const noexcept { return items_->Capacity(); }
    void SetCapacity(int32_t value) {
        if (value < Count())
            throw ArgumentOutOfRangeException(u"value", u"capacity was less than the current size.");
        items_->SetCapacity(value);
    }
    [[nodiscard]] T Item(int32_t index) const {
        CheckIndex(index);
        return items_->Item(index);
    }
    void SetItem(int32_t index, T value) {
        CheckIndex(index);
        items_->SetItem(index, value);
        ++version_;
    }

    void Add(T item) {
        items_->Add(item);
        ++version_;
    }
    void AddRange(const Array<T>& collection) { InsertRange(Count(), collection); }
    void Insert(int32_t index, T item) {
        if (index < 0 || index > Count())
            throw ArgumentOutOfRangeException(u"index", u"Index must be within the bounds of the List.");
        items_->Insert(index, item);
        ++version_;
    }
    void InsertRange(int32_t index, const Array<T>& collection) {
        if (collection.IsNull())
            throw ArgumentNullException(u"collection");
        if (index < 0 || index > Count())
            throw ArgumentOutOfRangeException(u"index", u"Index must be within the bounds of the List.");
        items_->InsertRange(index, collection);
        ++version_;
    }
    bool Remove(T item) {
        if (!items_->Remove(item))
            return false;
        ++version_;
        return true;
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        items_->RemoveAt(index);
        ++version_;
    }
    void RemoveRange(int32_t index, int32_t count) {
        CheckRange(index, count);
        if (count > 0) {
            items_->RemoveRange(index, count);
            ++version_;
        }
    }
    // Removes every element the predicate accepts, keeping the order of the rest; the count removed.
    int32_t RemoveAll(Predicate<T>* match) {
        Predicate<T>& test = Checked(match);
        std::vector<T> kept;
        kept.reserve(static_cast<size_t>(Count()));
        for (T value : items_->Span())
            if (!test.Invoke(value))
                kept.push_back(value);
        int32_t removed = Count() - static_cast<int32_t>(kept.size());
        if (removed > 0) {
            for (int32_t i = 0; i < static_cast<int32_t>(kept.size()); ++i)
                items_->SetItem(i, kept[static_cast<size_t>(i)]);
            items_->RemoveRange(static_cast<int32_t>(kept.size()), removed);
            ++version_;
        }
        return removed;
    }
    void Clear() {
        items_->Clear();
        ++version_;
    }

    // A snapshot of the elements (changing it does not change the list).
    [[nodiscard]] Array<T> AsReadOnly() const { return ToArray(); }
    [[nodiscard]] Array<T> ToArray() const { return items_->ToArray(); }
    [[nodiscard]] bool Contains(T item) const { return IndexOf(item) >= 0; }
    [[nodiscard]] int32_t EnsureCapacity(int32_t capacity) {
        if (capacity < 0)
            throw ArgumentOutOfRangeException(u"capacity", u"Non-negative number required.");
        if (Capacity() < capacity)
            items_->SetCapacity(std::max(capacity, Capacity() == 0 ? 4 : GrownCapacity()));
        return Capacity();
    }
    // Shrinks the buffer to the count when more than a tenth of it is unused.
    void TrimExcess() {
        if (Count() < static_cast<int32_t>(static_cast<int64_t>(Capacity()) * 9 / 10))
            items_->SetCapacity(Count());
    }

    [[nodiscard]] int32_t IndexOf(T item) const { return IndexOf(item, 0, Count()); }
    [[nodiscard]] int32_t IndexOf(T item, int32_t index) const {
        if (index < 0 || index > Count())
            throw ArgumentOutOfRangeException(u"index",
                                              u"Index was out of range. Must be non-negative and less than "
                                              u"or equal to the size of the collection.");
        return IndexOf(item, index, Count() - index);
    }
    [[nodiscard]] int32_t IndexOf(T item, int32_t index, int32_t count) const {
        CheckRange(index, count);
        return items_->IndexOf(item, index, count);
    }
    [[nodiscard]] int32_t LastIndexOf(T item) const {
        return Count() == 0 ? -1 : LastIndexOf(item, Count() - 1, Count());
    }
    [[nodiscard]] int32_t LastIndexOf(T item, int32_t index) const {
        if (index >= Count())
            throw ArgumentOutOfRangeException(
                u"index",
                u"Index was out of range. Must be non-negative and less than the size of the collection.");
        return LastIndexOf(item, index, index + 1);
    }
    // Searches backwards from `index` over `count` elements.
    [[nodiscard]] int32_t LastIndexOf(T item, int32_t index, int32_t count) const {
        if (Count() == 0)
            return -1;
        CheckBackwardRange(index, count);
        for (int32_t i = index; i > index - count; --i)
            if (items_->Item(i) == item)
                return i;
        return -1;
    }

    [[nodiscard]] int32_t BinarySearch(T item) const { return BinarySearch(0, Count(), item, nullptr); }
    [[nodiscard]] int32_t BinarySearch(T item, IComparer<T>* comparer) const {
        return BinarySearch(0, Count(), item, comparer);
    }
    [[nodiscard]] int32_t BinarySearch(int32_t index, int32_t count, T item, IComparer<T>* comparer) const {
        CheckRange(index, count);
        return Detail::BinarySearchBy(index, count,
                                      [&](int32_t i) { return Compare(items_->Item(i), item, comparer); });
    }

    [[nodiscard]] bool Exists(Predicate<T>* match) const { return FindIndex(match) >= 0; }
    [[nodiscard]] bool TrueForAll(Predicate<T>* match) const {
        Predicate<T>& test = Checked(match);
        for (T value : Snapshot())
            if (!test.Invoke(value))
                return false;
        return true;
    }
    // The first accepted element; the element type's zero when none.
    [[nodiscard]] T Find(Predicate<T>* match) const {
        Predicate<T>& test = Checked(match);
        for (T value : Snapshot())
            if (test.Invoke(value))
                return value;
        return T();
    }
    [[nodiscard]] T FindLast(Predicate<T>* match) const {
        Predicate<T>& test = Checked(match);
        std::vector<T> values = Snapshot();
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            if (test.Invoke(*it))
                return *it;
        return T();
    }
    [[nodiscard]] Ref<List> FindAll(Predicate<T>* match) const {
        Predicate<T>& test = Checked(match);
        auto found = MakeRef<List>();
        for (T value : Snapshot())
            if (test.Invoke(value))
                found->Add(value);
        return found;
    }
    [[nodiscard]] int32_t FindIndex(Predicate<T>* match) const { return FindIndex(0, Count(), match); }
    [[nodiscard]] int32_t FindIndex(int32_t startIndex, Predicate<T>* match) const {
        return FindIndex(startIndex, Count() - startIndex, match);
    }
    [[nodiscard]] int32_t FindIndex(int32_t startIndex, int32_t count, Predicate<T>* match) const {
        if (startIndex < 0 || startIndex > Count())
            throw ArgumentOutOfRangeException(u"startIndex",
                                              u"Index was out of range. Must be non-negative and less than "
                                              u"or equal to the size of the collection.");
        if (count < 0 || startIndex > Count() - count)
            throw ArgumentOutOfRangeException(u"count",
                                              u"Count must be positive and count must refer to a location "
                                              u"within the string/array/collection.");
        Predicate<T>& test = Checked(match);
        std::vector<T> values = Snapshot();
        for (int32_t i = startIndex; i < startIndex + count; ++i)
            if (test.Invoke(values[static_cast<size_t>(i)]))
                return i;
        return -1;
    }
    [[nodiscard]] int32_t FindLastIndex(Predicate<T>* match) const {
        return FindLastIndex(Count() - 1, Count(), match);
    }
    [[nodiscard]] int32_t FindLastIndex(int32_t startIndex, Predicate<T>* match) const {
        return FindLastIndex(startIndex, startIndex + 1, match);
    }
    [[nodiscard]] int32_t FindLastIndex(int32_t startIndex, int32_t count, Predicate<T>* match) const {
        Predicate<T>& test = Checked(match);
        if (Count() == 0) {
            if (startIndex != -1)
                throw ArgumentOutOfRangeException(u"startIndex",
                                                  u"Index was out of range. Must be non-negative and less "
                                                  u"than the size of the collection.");
            return -1;
        }
        CheckBackwardRange(startIndex, count);
        std::vector<T> values = Snapshot();
        for (int32_t i = startIndex; i > startIndex - count; --i)
            if (test.Invoke(values[static_cast<size_t>(i)]))
                return i;
        return -1;
    }
    // Calls the action for every element; a change to the list meanwhile stops it with the
    // modification error.
    void ForEach(Action<T>* action) {
        if (!action)
            throw ArgumentNullException(u"action");
        int32_t version = version_;
        for (int32_t i = 0; i < Count() && version == version_; ++i)
            action->Invoke(items_->Item(i));
        if (version != version_)
            throw InvalidOperationException(
                u"Collection was modified; enumeration operation may not execute.");
    }

    [[nodiscard]] Ref<List> GetRange(int32_t index, int32_t count) const {
        CheckRange(index, count);
        auto range = MakeRef<List>();
        range->items_ = items_->GetRange(index, count);
        return range;
    }
    [[nodiscard]] Ref<List> Slice(int32_t start, int32_t length) const { return GetRange(start, length); }

    void CopyTo(const Array<T>& array) const { CopyTo(0, array, 0, Count()); }
    void CopyTo(const Array<T>& array, int32_t arrayIndex) const { CopyTo(0, array, arrayIndex, Count()); }
    void CopyTo(int32_t index, const Array<T>& array, int32_t arrayIndex, int32_t count) const {
        if (array.IsNull())
            throw ArgumentNullException(u"array");
        if (arrayIndex < 0)
            throw ArgumentOutOfRangeException(u"arrayIndex", u"Non-negative number required.");
        CheckRange(index, count);
        if (array.Length() - arrayIndex < count)
            throw ArgumentException(
                u"Destination array was not long enough. Check the destination index, length, and the "
                u"array's lower bounds.",
                u"destinationArray");
        std::copy(items_->begin() + index, items_->begin() + index + count, array.Data() + arrayIndex);
    }

    void Reverse() { Reverse(0, Count()); }
    void Reverse(int32_t index, int32_t count) {
        CheckRange(index, count);
        items_->Reverse(index, count);
        ++version_;
    }
    void Sort() { Sort(0, Count(), nullptr); }
    void Sort(IComparer<T>* comparer) { Sort(0, Count(), comparer); }
    void Sort(int32_t index, int32_t count, IComparer<T>* comparer) {
        CheckRange(index, count);
        if (comparer)
            SortChecked(index, count, [comparer](T a, T b) { return comparer->Compare(a, b); });
        else
            items_->Sort(index, count);
        ++version_;
    }
    void Sort(Comparison<T>* comparison) {
        if (!comparison)
            throw ArgumentNullException(u"comparison");
        SortChecked(0, Count(), [comparison](T a, T b) { return comparison->Invoke(a, b); });
        ++version_;
    }

    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(Ref<List>(this)); }

private:
    int32_t GrownCapacity() const {
        int64_t doubled = 2 * static_cast<int64_t>(Capacity());
        return static_cast<int32_t>(std::min<int64_t>(doubled, 0x7FFFFFC7));
    }
    static int32_t Compare(T a, T b, IComparer<T>* comparer) {
        return comparer ? comparer->Compare(a, b) : ListElementTraits<T>::Compare(a, b);
    }
    // The elements as they are now: a callback may change the list while a search runs.
    std::vector<T> Snapshot() const { return std::vector<T>(items_->begin(), items_->end()); }

    template <typename Compare>
    void SortChecked(int32_t index, int32_t count, Compare&& compare) {
        if (count < 2)
            return;
        std::vector<T> run(items_->begin() + index, items_->begin() + index + count);
        std::vector<T> scratch(run.size());
        try {
            // Bottom-up merge sort: stable, and every index stays in bounds whatever the
            // comparison answers.
            size_t n = run.size();
            for (size_t width = 1; width < n; width *= 2) {
                for (size_t low = 0; low < n; low += 2 * width) {
                    size_t middle = std::min(low + width, n), high = std::min(low + 2 * width, n);
                    size_t i = low, j = middle, k = low;
                    while (i < middle && j < high)
                        scratch[k++] = compare(run[j], run[i]) < 0 ? run[j++] : run[i++];
                    while (i < middle)
                        scratch[k++] = run[i++];
                    while (j < high)
                        scratch[k++] = run[j++];
                }
                run.swap(scratch);
            }
        } catch (...) {
            throw InvalidOperationException(u"Failed to compare two elements in the array.");
        }
        for (int32_t i = 0; i < count; ++i)
            items_->SetItem(index + i, run[static_cast<size_t>(i)]);
    }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException(
                u"index",
                u"Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    void CheckRange(int32_t index, int32_t count) const {
        if (index < 0)
            throw ArgumentOutOfRangeException(u"index", u"Non-negative number required.");
        if (count < 0)
            throw ArgumentOutOfRangeException(u"count", u"Non-negative number required.");
        if (Count() - index < count)
            throw ArgumentException(
                u"Offset and length were out of bounds for the array or count is greater than the number of "
                u"elements from index to the end of the source collection.");
    }
    void CheckBackwardRange(int32_t index, int32_t count) const {
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException(
                u"index",
                u"Index was out of range. Must be non-negative and less than the size of the collection.");
        if (count < 0 || index - count + 1 < 0)
            throw ArgumentOutOfRangeException(u"count",
                                              u"Count must be positive and count must refer to a location "
                                              u"within the string/array/collection.");
    }
    static Predicate<T>& Checked(Predicate<T>* match) {
        if (!match)
            throw ArgumentNullException(u"match");
        return *match;
    }

    Ref<TypedList<T>> items_;
    int32_t version_ = 0;
};

}  // namespace Quiren::Collections
