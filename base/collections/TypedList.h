// The growable typed lists: one array-backed list template over the element type, instantiated as
// IntList, ByteList, LongList, DoubleList, FloatList, PointList, PointFList, RectangleFList and
// StringList.
//
// A list holds a buffer (an `Array<T>` whose length is the capacity) and a count. Positions from
// the count to the end hold the element's empty value (0, the empty point, null). A new list, and
// a list whose capacity is set to 0, points at the element type's shared immortal empty buffer; a
// list built from an array without copying uses the caller's array itself until it first grows.
// Growth: twice the capacity, 4 when it is 0, or the required size when that is larger. Removal
// and `Clear` never free storage.
//
// Equality is by value and exact class (a derived class never equals its base); the hash is
// (hash * 397) ^ element hash over the stored values, so the capacity plays no part.
//
// Bad input raises before anything changes: an index outside the list the argument-out-of-range
// error naming "index" ("Expected a value between 0 and Count-1."), a bad range the argument error
// "The given index or/and count specify an invalid offset length.", a null array or list the
// argument-null error naming "array" or "list", a negative capacity the non-negative error, a
// capacity below the count "The specified capacity is less than the current size.".
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/collections/CollectionsInternal.h"
#include "base/collections/HashCodeProviderPal.h"
#include "base/core/Array.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Object.h"
#include "base/core/StringBuilder.h"
#include "base/drawing/Point.h"
#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/StringUtil.h"

namespace Quiren::Collections {

// What the list needs of its element type: hash, equality, order and text. Numbers use their
// built-in operators; the specialisations below cover the rest.
template <typename T>
struct ListElementTraits {
    static int32_t Hash(T value) noexcept { return HashCodeProviderPal::GetHashCode(value); }
    static bool Equal(T a, T b) noexcept { return a == b; }
    static int32_t Compare(T a, T b) noexcept { return a < b ? -1 : (b < a ? 1 : 0); }
    static void AppendText(StringBuilder& sb, T value) { sb.AppendFormat(u"{0}", value); }
    static void Sort(T* first, T* last) {
        // NaN values go first (a NaN would break the sort's ordering); the rest ascending.
        if constexpr (std::is_floating_point_v<T>)
            first = std::partition(first, last, [](T v) { return v != v; });
        std::sort(first, last);
    }
};

template <>
struct ListElementTraits<Drawing::Point> {
    static int32_t Hash(Drawing::Point p) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(p.X) * 397u ^ static_cast<uint32_t>(p.Y));
    }
    static bool Equal(Drawing::Point a, Drawing::Point b) noexcept { return a == b; }
    static void AppendText(StringBuilder& sb, Drawing::Point p) { sb.AppendFormat(u"{0},{1}", p.X, p.Y); }
};

template <>
struct ListElementTraits<Drawing::PointF> {
    static int32_t Hash(Drawing::PointF p) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(HashCodeProviderPal::GetHashCode(p.X)) * 397u ^
                                    static_cast<uint32_t>(HashCodeProviderPal::GetHashCode(p.Y)));
    }
    static bool Equal(Drawing::PointF a, Drawing::PointF b) noexcept { return a == b; }
    static void AppendText(StringBuilder& sb, Drawing::PointF p) { sb.AppendFormat(u"{0},{1}", p.X, p.Y); }
};

template <>
struct ListElementTraits<Drawing::RectangleF> {
    static int32_t Hash(const Drawing::RectangleF& r) noexcept {
        uint32_t h = 0;
        for (float v : {r.X, r.Y, r.Width, r.Height})
            h = h * 397u ^ static_cast<uint32_t>(HashCodeProviderPal::GetHashCode(v));
        return static_cast<int32_t>(h);
    }
    static bool Equal(const Drawing::RectangleF& a, const Drawing::RectangleF& b) noexcept { return a == b; }
    static void AppendText(StringBuilder& sb, const Drawing::RectangleF& r) {
        sb.AppendFormat(u"{0},{1},{2},{3}", r.X, r.Y, r.Width, r.Height);
    }
};

template <>
struct ListElementTraits<String> {
    static int32_t Hash(const String& s) noexcept { return s.GetHashCode(); }
    // Ordinal, code unit by code unit; null equals only null.
    static bool Equal(const String& a, const String& b) noexcept { return a == b; }
    // The current culture's string-sort order, by which a searched StringList must be sorted.
    static int32_t Compare(const String& a, const String& b) { return StringUtil::CompareStringSort(a, b); }
    static void AppendText(StringBuilder& sb, const String& s) { sb.Append(s); }
};

// Object references: the objects' own Equals, GetHashCode and ToString; null hashes to 0, equals
// only null and reads as nothing. Lists of references are not ordered.
template <typename U>
struct ListElementTraits<Ref<U>> {
    static int32_t Hash(const Ref<U>& value) { return value ? value->GetHashCode() : 0; }
    static bool Equal(const Ref<U>& a, const Ref<U>& b) { return a == b || (a && b && a->Equals(b.Get())); }
    static void AppendText(StringBuilder& sb, const Ref<U>& value) {
        if (value)
            sb.Append(value->ToString());
    }
};

template <typename T>
class TypedList : public Object {
public:
    using Traits = ListElementTraits<T>;

    // Count 0 on the shared empty buffer.
    TypedList() noexcept { SetBuffer(Array<T>::Empty()); }
    // A buffer of exactly `capacity` elements; negative fails naming "capacity".
    explicit TypedList(int32_t capacity) {
        ArgumentUtil::CheckNonNegative(capacity, u"capacity");
        SetBuffer(Array<T>(capacity));
    }
    // With `copy` the list gets its own copy; without, it uses `array` itself as its buffer (so
    // writes through the list show in the array until the first growth). Null fails naming "array".
    explicit TypedList(const Array<T>& array, bool copy = true) {
        if (array.IsNull())
            throw ArgumentNullException(u"array");
        SetBuffer(copy ? array.Clone() : array);
        count_ = array.Length();
    }
    // A copy of the other list's values, capacity exactly its count; null fails naming "list".
    explicit TypedList(const TypedList* list) {
        if (!list)
            throw ArgumentNullException(u"list");
        SetBuffer(Array<T>(list->count_));
        std::copy(list->Data(), list->Data() + list->count_, Data());
        count_ = list->count_;
    }
    // A new empty list with capacity 16.
    [[nodiscard]] static Ref<TypedList> CreateAllocated() { return MakeRef<TypedList>(kAllocatedCapacity); }

    [[nodiscard]] int32_t Count() const noexcept { return count_; }
    [[nodiscard]] int32_t Capacity() const noexcept { return capacity_; }
    // Reallocates the buffer (0 takes the shared empty buffer); equal to the current capacity
    // does nothing.
    void SetCapacity(int32_t value) {
        if (value == Capacity())
            return;
        ArgumentUtil::CheckNonNegative(value, u"value");
        if (value < count_)
            throw ArgumentOutOfRangeException(u"value",
                                              u"The specified capacity is less than the current size.");
        Reallocate(value);
    }

    // The indexer.
    [[nodiscard]] const T& Item(int32_t index) const {
        CheckIndex(index);
        return Data()[index];
    }
    void SetItem(int32_t index, T value) {
        CheckIndex(index);
        Data()[index] = std::move(value);
    }
    const T& operator[](int32_t index) const { return Item(index); }

    void Add(T value) {
        int32_t count = count_;
        if (count == capacity_) [[unlikely]]
            EnsureCapacity(count + 1);
        data_[count] = std::move(value);
        count_ = count + 1;
    }
    void AddRange(const Array<T>& array) { InsertRange(count_, array); }
    void AddRange(const TypedList* list) { InsertRange(count_, list); }
    void Insert(int32_t index, T value) {
        CheckIndexInsert(index);
        EnsureCapacity(count_ + 1);
        T* data = Data();
        if (index < count_)
            std::move_backward(data + index, data + count_, data + count_ + 1);
        data[index] = std::move(value);
        ++count_;
    }
    void InsertRange(int32_t index, const Array<T>& array) {
        if (array.IsNull())
            throw ArgumentNullException(u"array");
        InsertBlock(index, array, array.Length());
    }
    // Inserts the other list's stored values; the list itself may be passed.
    void InsertRange(int32_t index, const TypedList* list) {
        if (!list)
            throw ArgumentNullException(u"list");
        InsertBlock(index, list->buffer_, list->count_);
    }

    // Removes the first occurrence; false when there is none.
    bool Remove(const T& value) {
        int32_t index = IndexOfRun(value, 0, count_);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        T* data = Data();
        std::move(data + index + 1, data + count_, data + index);
        data[--count_] = T();
    }
    void RemoveRange(int32_t index, int32_t count) {
        CheckIndexRange(index, count);
        if (count == 0)
            return;
        T* data = Data();
        std::move(data + index + count, data + count_, data + index);
        std::fill(data + count_ - count, data + count_, T());
        count_ -= count;
    }
    // The count becomes 0; the capacity stays.
    void Clear() {
        std::fill(Data(), Data() + count_, T());
        count_ = 0;
    }

    [[nodiscard]] bool Contains(const T& value) const { return count_ != 0 && IndexOf(value) >= 0; }
    [[nodiscard]] int32_t IndexOf(const T& value) const { return IndexOf(value, 0, count_); }
    [[nodiscard]] int32_t IndexOf(const T& value, int32_t startIndex) const {
        return IndexOf(value, startIndex, count_ - startIndex);
    }
    // The first position in [startIndex, startIndex + count) holding the value, or -1.
    [[nodiscard]] int32_t IndexOf(const T& value, int32_t startIndex, int32_t count) const {
        CheckIndexRange(startIndex, count);
        return IndexOfRun(value, startIndex, count);
    }

    // The position of the value in the sorted range, or the complement of its insertion point.
    [[nodiscard]] int32_t BinarySearch(const T& value) const { return BinarySearch(0, count_, value); }
    [[nodiscard]] int32_t BinarySearch(int32_t index, int32_t count, const T& value) const {
        CheckIndexRange(index, count);
        const T* data = Data();
        return Detail::BinarySearchBy(index, count,
                                      [&](int32_t i) { return Traits::Compare(data[i], value); });
    }

    void Sort() { Traits::Sort(Data(), Data() + count_); }
    void Sort(int32_t index, int32_t count) {
        CheckIndexRange(index, count);
        Traits::Sort(Data() + index, Data() + index + count);
    }
    void Reverse() { std::reverse(Data(), Data() + count_); }
    void Reverse(int32_t index, int32_t count) {
        CheckIndexRange(index, count);
        std::reverse(Data() + index, Data() + index + count);
    }

    // A new list of capacity exactly `count` holding copies of the range.
    [[nodiscard]] Ref<TypedList> GetRange(int32_t index, int32_t count) const {
        CheckIndexRange(index, count);
        auto range = MakeRef<TypedList>(count);
        std::copy(Data() + index, Data() + index + count, range->Data());
        range->count_ = count;
        return range;
    }
    [[nodiscard]] Array<T> ToArray() const {
        return count_ == 0 ? Array<T>::Empty() : Array<T>(std::span<const T>(Data(), count_));
    }
    // Copies the range [index, index + count) into `array` from `arrayIndex` on. The target range
    // must lie inside the array (argument error otherwise).
    void CopyTo(int32_t index, const Array<T>& array, int32_t arrayIndex, int32_t count) const {
        CheckIndexRange(index, count);
        if (array.IsNull())
            throw ArgumentNullException(u"array");
        if (arrayIndex < 0 || arrayIndex > array.Length() - count)
            throw ArgumentException(u"Destination array was not long enough.", u"arrayIndex");
        std::copy(Data() + index, Data() + index + count, array.Data() + arrayIndex);
    }
    // Copies every stored value into `array` from `arrayIndex` on; a target outside the array
    // raises the index-out-of-range error before anything is written.
    void CopyTo(const Array<T>& array, int32_t arrayIndex) const {
        if (array.IsNull())
            throw ArgumentNullException(u"array");
        if (arrayIndex < 0 || arrayIndex > array.Length() - count_)
            throw IndexOutOfRangeException();
        std::copy(Data(), Data() + count_, array.Data() + arrayIndex);
    }

    // Object:
    bool Equals(const Object* other) const override {
        if (other == this)
            return true;
        if (!other || typeid(*other) != typeid(*this))
            return false;
        return EqualValues(*static_cast<const TypedList*>(other));
    }
    int32_t GetHashCode() const override {
        uint32_t hash = 0;
        for (const T& v : Span())
            hash = hash * 397u ^ static_cast<uint32_t>(Traits::Hash(v));
        return static_cast<int32_t>(hash);
    }
    // The values' text forms separated by single spaces; "" for an empty list.
    String ToString() const override {
        StringBuilder sb;
        for (int32_t i = 0; i < count_; ++i) {
            if (i)
                sb.Append(u' ');
            Traits::AppendText(sb, Data()[i]);
        }
        return sb.ToString();
    }

    // Unchecked views of the stored values, for loops.
    [[nodiscard]] std::span<const T> Span() const noexcept { return {Data(), static_cast<size_t>(count_)}; }
    const T* begin() const noexcept { return Data(); }
    const T* end() const noexcept { return Data() + count_; }
    [[nodiscard]] bool SharesBufferForTesting(const Array<T>& array) const noexcept {
        return buffer_ == array;
    }

private:
    static constexpr int32_t kFirstCapacity = 4;
    static constexpr int32_t kAllocatedCapacity = 16;

    T* Data() const noexcept { return data_; }
    // The buffer and the two fields that mirror it for the hot paths.
    void SetBuffer(Array<T> buffer) noexcept {
        buffer_ = std::move(buffer);
        data_ = buffer_.Data();
        capacity_ = buffer_.Length();
    }

    bool EqualValues(const TypedList& other) const {
        if (count_ != other.count_)
            return false;
        for (int32_t i = 0; i < count_; ++i)
            if (!Traits::Equal(Data()[i], other.Data()[i]))
                return false;
        return true;
    }

    int32_t IndexOfRun(const T& value, int32_t startIndex, int32_t count) const {
        const T* data = Data();
        for (int32_t i = startIndex, end = startIndex + count; i < end; ++i)
            if (Traits::Equal(data[i], value))
                return i;
        return -1;
    }

    void EnsureCapacity(int32_t required) {
        if (Capacity() >= required)
            return;
        Reallocate(Detail::GrownCapacity(Capacity(), required, kFirstCapacity));
    }

    void Reallocate(int32_t capacity) {
        if (capacity == 0) {
            SetBuffer(Array<T>::Empty());
            return;
        }
        Array<T> buffer(capacity);
        std::move(Data(), Data() + count_, buffer.Data());
        SetBuffer(std::move(buffer));
    }

    // Inserts the first `k` values of `source` at `index`; `source` may be this list's buffer.
    void InsertBlock(int32_t index, const Array<T>& source, int32_t k) {
        CheckIndexInsert(index);
        if (k == 0)
            return;
        Array<T> keep = source;  // the source stays alive even when it is the buffer we replace
        EnsureCapacity(count_ + k);
        T* data = Data();
        if (index < count_)
            std::move_backward(data + index, data + count_, data + count_ + k);
        if (keep == buffer_) {
            // Inserting this list into itself: the values before `index` are still in place and
            // those after it now start at index + k.
            std::copy(data, data + index, data + index);
            std::copy(data + index + k, data + count_ + k, data + 2 * index);
        } else {
            std::copy(keep.Data(), keep.Data() + k, data + index);
        }
        count_ += k;
    }

    void CheckIndex(int32_t index) const {
        ArgumentUtil::CheckRangeInclusive(index, 0, count_ - 1, u"index");
    }
    void CheckIndexInsert(int32_t index) const {
        ArgumentUtil::CheckRangeInclusive(index, 0, count_, u"index");
    }
    void CheckIndexRange(int32_t index, int32_t count) const {
        ArgumentUtil::CheckNonNegative(index, u"index");
        ArgumentUtil::CheckNonNegative(count, u"count");
        if (index > count_ - count)
            throw ArgumentException(u"The given index or/and count specify an invalid offset length.");
    }

    Array<T> buffer_;
    T* data_ = nullptr;     // buffer_.Data()
    int32_t capacity_ = 0;  // buffer_.Length()
    int32_t count_ = 0;
};

using IntList = TypedList<int32_t>;
using ByteList = TypedList<uint8_t>;
using LongList = TypedList<int64_t>;
using DoubleList = TypedList<double>;
using FloatList = TypedList<float>;
using PointList = TypedList<Drawing::Point>;
using PointFList = TypedList<Drawing::PointF>;
using RectangleFList = TypedList<Drawing::RectangleF>;
using StringList = TypedList<String>;

}  // namespace Quiren::Collections
