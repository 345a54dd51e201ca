// Helpers on arrays: equality, searches, copying, byte comparison, hex dumps, GUID bytes and the
// shared empty arrays.
//
// The searches, `Copy`, `CompareBytes`, `ResizeArray` and `Contains` need non-null arrays (null
// raises the argument-null error); `IsArrayEqual`, `HasData`, `StringArrayToString`, `DumpArray`,
// `Concat` and `ConcatLength` accept null. Search ranges must lie inside the array (else the
// argument-out-of-range error).
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Guid.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class ArrayUtil {
public:
    ArrayUtil() = delete;

    // Shared, immortal, never to be written to (they have no elements to write).
    static const ByteArray& EmptyByteArray() noexcept { return ByteArray::Empty(); }
    static const Array<String>& EmptyStringArray() noexcept { return Array<String>::Empty(); }
    static const Array<Ref<Object>>& EmptyObjectArray() noexcept { return Array<Ref<Object>>::Empty(); }

    // The same handle, or both non-null with equal lengths and equal elements (a NaN element is
    // never equal; +0 equals -0).
    template <typename T>
    static bool IsArrayEqual(const Array<T>& a, const Array<T>& b) noexcept {
        if (a == b)
            return true;
        if (a.IsNull() || b.IsNull() || a.Length() != b.Length())
            return false;
        for (int32_t i = 0; i < a.Length(); ++i)
            if (!(a.Data()[i] == b.Data()[i]))
                return false;
        return true;
    }

    template <typename T>
    static bool HasData(const Array<T>& a) noexcept {
        return a.Length() > 0;
    }

    // The elements joined without separator; "" for null or empty.
    static String StringArrayToString(const Array<String>& strings);

    // A null value looks for a null element; otherwise ordinal equality.
    static bool Contains(const Array<String>& strings, const String& value);
    template <typename T>
    static bool Contains(const Array<T>& array, T value) {
        CheckNotNull(array);
        for (const T& element : array)
            if (element == value)
                return true;
        return false;
    }
    static bool FindCharInArray(const Array<char16_t>& array, char16_t value) {
        return Contains(array, value);
    }

    // Binary search of a sorted range: the index of an element equal to `value` (whichever the
    // halving meets first), or the bitwise complement of the insertion point.
    template <typename T>
    static int32_t BinarySearch(const Array<T>& array, int32_t start, int32_t length, T value) {
        CheckRange(array, start, length);
        return BinarySearchCore(array.Data(), start, length, [&](const T& element) {
            return element < value ? -1 : (value < element ? 1 : 0);
        });
    }
    // Ordered by `StringUtil::CompareStringSort`.
    static int32_t BinarySearch(const Array<String>& array, int32_t start, int32_t length,
                                const String& value);
    static int32_t BinarySearch(const Array<String>& array, const String& value) {
        CheckNotNull(array);
        return BinarySearch(array, 0, array.Length(), value);
    }
    // The leftmost of equal elements, or the complement of the insertion point.
    template <typename T>
    static int32_t BinarySearchLeftmost(const Array<T>& array, int32_t start, int32_t length, T value) {
        CheckRange(array, start, length);
        int64_t lo = start;
        int64_t hi = int64_t{start} + length;
        while (lo < hi) {
            int64_t mid = (lo + hi) / 2;
            if (array.Data()[mid] < value)
                lo = mid + 1;
            else
                hi = mid;
        }
        int32_t index = static_cast<int32_t>(lo);
        if (index >= array.Length() || !(array.Data()[index] == value))
            return ~index;
        return index;
    }

    // Copies min(count, what src has from srcIndex, what dst has from dstIndex) bytes, one by one
    // from the lowest index up, and returns that number; 0 (copying nothing) when count <= 0 or an
    // index lies outside its array.
    static int32_t Copy(const ByteArray& src, int32_t srcIndex, int32_t count, const ByteArray& dst,
                        int32_t dstIndex);
    // False when either array is shorter than n; otherwise whether the first n bytes are equal.
    static bool CompareBytes(const ByteArray& a, const ByteArray& b, int32_t n);
    // A new array of `newLength` bytes with the old bytes that fit; the rest zero.
    static ByteArray ResizeArray(const ByteArray& array, int32_t newLength);
    // "0A FF " (two upper-case digits and a space per byte); "Null" for null.
    static String DumpArray(const ByteArray& array);
    static String DumpArray(const ByteArray& array, int32_t start, int32_t count);
    // The 16 bytes in the order of the GUID's text form.
    static ByteArray GuidToByteArray(const Guid& guid);
    // Least significant byte first at offset..offset+3; a range outside the array raises the
    // index-out-of-range error before anything is written.
    static void WriteUInt32ToByteArray(uint32_t value, const ByteArray& array, int32_t offset);

    // a when b is null, b when a is null; null when target's length is not the sum; otherwise a
    // and b copied into target, which is returned.
    template <typename T>
    static Array<T> Concat(const Array<T>& a, const Array<T>& b, const Array<T>& target) {
        if (a.IsNull())
            return b;
        if (b.IsNull())
            return a;
        if (target.Length() != ConcatLength(a, b))
            return nullptr;
        std::copy(a.begin(), a.end(), target.begin());
        std::copy(b.begin(), b.end(), target.begin() + a.Length());
        return target;
    }
    template <typename T>
    static int32_t ConcatLength(const Array<T>& a, const Array<T>& b) noexcept {
        return a.Length() + b.Length();
    }

private:
    template <typename T>
    static void CheckNotNull(const Array<T>& array) {
        if (array.IsNull())
            ThrowNull();
    }
    template <typename T>
    static void CheckRange(const Array<T>& array, int32_t start, int32_t length) {
        CheckNotNull(array);
        if (start < 0 || length < 0 || length > array.Length() - start)
            ThrowRange();
    }
    // The halving of the sum is done in 64 bits, so ranges near 2^31 cannot overflow.
    template <typename T, typename Compare>
    static int32_t BinarySearchCore(const T* data, int32_t start, int32_t length, Compare compare) {
        int64_t lo = start;
        int64_t hi = int64_t{start} + length - 1;
        while (lo <= hi) {
            int64_t mid = (lo + hi) / 2;
            int32_t order = compare(data[mid]);
            if (order == 0)
                return static_cast<int32_t>(mid);
            if (order < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~static_cast<int32_t>(lo);
    }
    [[noreturn]] static void ThrowNull();
    [[noreturn]] static void ThrowRange();
};

}  // namespace Quiren
