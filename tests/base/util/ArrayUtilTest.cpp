#include "base/util/ArrayUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(ArrayUtilTest, BinarySearches) {
    Array<int32_t> odd{1, 3, 5};
    EXPECT_EQ(ArrayUtil::BinarySearch(odd, 0, 3, 4), -3);
    EXPECT_EQ(ArrayUtil::BinarySearch(odd, 0, 3, 1), 0);
    EXPECT_EQ(ArrayUtil::BinarySearch(odd, 2, 0, 1), ~2);
    EXPECT_EQ(ArrayUtil::BinarySearch(Array<int16_t>{-5, 0, 7}, 0, 3, int16_t{7}), 2);
    EXPECT_EQ(ArrayUtil::BinarySearch(Array<char16_t>{u'a', u'c'}, 0, 2, u'b'), ~1);
    Array<int32_t> runs{1, 2, 2, 2, 3};
    EXPECT_EQ(ArrayUtil::BinarySearchLeftmost(runs, 0, 5, 2), 1);
    EXPECT_EQ(ArrayUtil::BinarySearchLeftmost(runs, 0, 5, 4), ~5);
    EXPECT_EQ(ArrayUtil::BinarySearchLeftmost(runs, 0, 5, 0), ~0);
    Array<String> words{u"apple", u"Banana", u"cherry"};  // culture order, not ordinal
    EXPECT_EQ(ArrayUtil::BinarySearch(words, String(u"banana")), ~1);
    EXPECT_EQ(ArrayUtil::BinarySearch(words, String(u"cherry")), 2);
    EXPECT_THROW(ArrayUtil::BinarySearch(odd, 2, 2, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayUtil::BinarySearch(Array<int32_t>(), 0, 0, 1), ArgumentNullException);
}

TEST(ArrayUtilTest, CopyClipsToBothArrays) {
    ByteArray src{1, 2, 3, 4, 5};
    ByteArray dst(8);
    EXPECT_EQ(ArrayUtil::Copy(src, 2, 10, dst, 6), 2);
    EXPECT_EQ(dst[6], 3);
    EXPECT_EQ(dst[7], 4);
    EXPECT_EQ(ArrayUtil::Copy(src, 5, 10, dst, 0), 0);
    EXPECT_EQ(ArrayUtil::Copy(src, 0, -1, dst, 0), 0);
    EXPECT_EQ(ArrayUtil::Copy(src, 0, 1, dst, 8), 0);
    // Within one array the copy runs forward byte by byte.
    EXPECT_EQ(ArrayUtil::Copy(src, 0, 4, src, 1), 4);
    EXPECT_TRUE(src.ContentEquals(ByteArray{1, 1, 1, 1, 1}));
}

TEST(ArrayUtilTest, EqualityAndBytes) {
    ByteArray a{1, 2};
    EXPECT_TRUE(ArrayUtil::IsArrayEqual(a, a));
    EXPECT_TRUE(ArrayUtil::IsArrayEqual(a, ByteArray{1, 2}));
    EXPECT_FALSE(ArrayUtil::IsArrayEqual(a, ByteArray()));
    EXPECT_TRUE(ArrayUtil::IsArrayEqual(ByteArray(), ByteArray()));
    EXPECT_FALSE(ArrayUtil::IsArrayEqual(Array<double>{NAN}, Array<double>{NAN}));
    EXPECT_TRUE(ArrayUtil::IsArrayEqual(Array<float>{0.0f}, Array<float>{-0.0f}));
    EXPECT_FALSE(ArrayUtil::CompareBytes(a, ByteArray{1, 2}, 3));
    EXPECT_TRUE(ArrayUtil::CompareBytes(a, ByteArray{1, 2, 9}, 2));
    EXPECT_TRUE(ArrayUtil::CompareBytes(a, ByteArray(0), 0));
    EXPECT_TRUE(ArrayUtil::ResizeArray(a, 3).ContentEquals(ByteArray{1, 2, 0}));
    EXPECT_TRUE(ArrayUtil::ResizeArray(a, 1).ContentEquals(ByteArray{1}));
    EXPECT_EQ(ArrayUtil::DumpArray(ByteArray{0x0A, 0xFF}), u"0A FF ");
    EXPECT_EQ(ArrayUtil::DumpArray(ByteArray{0x0A, 0xFF}, 1, 1), u"FF ");
    EXPECT_EQ(ArrayUtil::DumpArray(ByteArray()), u"Null");
    ByteArray out(6);
    ArrayUtil::WriteUInt32ToByteArray(0x11223344, out, 1);
    EXPECT_TRUE(out.ContentEquals(ByteArray{0, 0x44, 0x33, 0x22, 0x11, 0}));
    EXPECT_THROW(ArrayUtil::WriteUInt32ToByteArray(1, out, 3), IndexOutOfRangeException);
    EXPECT_TRUE(out.ContentEquals(ByteArray{0, 0x44, 0x33, 0x22, 0x11, 0}));  // nothing written
    Guid g = Guid::Parse(u"00112233-4455-6677-8899-AABBCCDDEEFF");
    ByteArray bytes = ArrayUtil::GuidToByteArray(g);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytes[i], i * 0x11);
}

TEST(ArrayUtilTest, ContainsConcatAndStrings) {
    Array<String> strings{u"a", String(), u"B"};
    EXPECT_TRUE(ArrayUtil::Contains(strings, String()));
    EXPECT_TRUE(ArrayUtil::Contains(strings, String(u"B")));
    EXPECT_FALSE(ArrayUtil::Contains(strings, String(u"b")));
    EXPECT_FALSE(ArrayUtil::Contains(Array<String>{u"x"}, String()));
    EXPECT_TRUE(ArrayUtil::FindCharInArray(Array<char16_t>{u'x', u'y'}, u'y'));
    EXPECT_FALSE(ArrayUtil::Contains(Array<int32_t>(0), 0));
    EXPECT_EQ(ArrayUtil::StringArrayToString(strings), u"aB");
    EXPECT_EQ(ArrayUtil::StringArrayToString(Array<String>()), u"");
    ByteArray a{1};
    ByteArray b{2, 3};
    EXPECT_EQ(ArrayUtil::ConcatLength(a, b), 3);
    EXPECT_EQ(ArrayUtil::ConcatLength(ByteArray(), b), 2);
    ByteArray target(3);
    EXPECT_EQ(ArrayUtil::Concat(a, b, target), target);
    EXPECT_TRUE(target.ContentEquals(ByteArray{1, 2, 3}));
    EXPECT_TRUE(ArrayUtil::Concat(a, b, ByteArray(2)).IsNull());
    EXPECT_EQ(ArrayUtil::Concat(ByteArray(), b, target), b);
    EXPECT_EQ(ArrayUtil::EmptyByteArray().Length(), 0);
    EXPECT_FALSE(ArrayUtil::HasData(ArrayUtil::EmptyStringArray()));
}

}  // namespace
}  // namespace Quiren
