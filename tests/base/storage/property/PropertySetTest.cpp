#include "base/storage/property/PropertySet.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Ss::Property {
namespace {

using namespace IO::LittleEndian;
using Kind = PropertyValue::Kind;

std::vector<uint8_t> Value32(uint32_t type, std::initializer_list<uint8_t> data) {
    std::vector<uint8_t> v;
    Put32(v, type);
    v.insert(v.end(), data);
    while (v.size() % 4)
        v.push_back(0);
    return v;
}

// A property-set stream with one section per entry of `sections`, each a list of (id, value bytes).
ByteArray BuildSet(const std::vector<std::vector<std::pair<uint32_t, std::vector<uint8_t>>>>& sections,
                   uint16_t version = 0) {
    std::vector<uint8_t> out;
    Put16(out, 0xFFFE);
    Put16(out, version);
    Put32(out, 0x00020105);
    out.resize(out.size() + 16, 0);
    Put32(out, static_cast<uint32_t>(sections.size()));
    size_t tableAt = out.size();
    out.resize(out.size() + 20 * sections.size(), 0);
    for (size_t s = 0; s < sections.size(); ++s) {
        size_t start = out.size();
        for (int k = 0; k < 4; ++k)
            out[tableAt + 20 * s + 16 + k] = static_cast<uint8_t>(start >> (8 * k));
        std::vector<uint8_t> body(8 + 8 * sections[s].size(), 0);
        std::vector<uint8_t> head;
        Put32(head, 0);
        Put32(head, static_cast<uint32_t>(sections[s].size()));
        for (const auto& [id, value] : sections[s]) {
            Put32(head, id);
            Put32(head, static_cast<uint32_t>(body.size()));
            body.insert(body.end(), value.begin(), value.end());
        }
        std::copy(head.begin(), head.end(), body.begin());
        out.insert(out.end(), body.begin(), body.end());
    }
    return ByteArray(std::span<const uint8_t>(out));
}

PropertySet Read(const ByteArray& bytes, int32_t max = 2) {
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    return PropertySet(stream.Get(), max);
}

TEST(PropertySetTest, OnlyFormatVersionZeroIsRead) {
    try {
        (void)Read(BuildSet({{}}, 1));
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Cannot read property set in this format.");
    }
    EXPECT_TRUE(Read(BuildSet({{}, {}, {}}), 2).Sections().empty());
}

TEST(PropertySetTest, ReadsTypedValues) {
    std::vector<uint8_t> filetime;
    Put32(filetime, 64);
    Put64(filetime, 116444736000000000ull);
    std::vector<uint8_t> zeroTime;
    Put32(zeroTime, 64);
    Put64(zeroTime, 0);
    std::vector<uint8_t> euro = Value32(30, {2, 0, 0, 0, 0x80, 0});
    auto set = Read(BuildSet({{{2, filetime},
                               {3, zeroTime},
                               {4, euro},
                               {5, Value32(8, {})},
                               {0x80000000u, Value32(3, {1, 0, 0, 0})},
                               {0x10000001u, Value32(3, {1, 0, 0, 0})},
                               {0x80000003u, Value32(11, {0xFF, 0xFF})},
                               {7, Value32(4, {0, 0, 0x80, 0x3F})}}}));
    ASSERT_EQ(set.Sections().size(), 1u);
    const PropertySetSection& section = set.Sections()[0];
    EXPECT_EQ(section.CodePage(), 1252);
    ASSERT_EQ(section.Properties().Count(), 5);
    DateTime epoch = section.Properties()[0].Value().GetDateTime();
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(section.Properties()[1].Value().GetDateTime(), DateTime::MinValue());
    EXPECT_EQ(section.Properties()[2].Value().Text(), u"\u20AC");
    EXPECT_EQ(section.Properties()[3].Value().Text(), u"00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(static_cast<uint32_t>(section.Properties()[4].Id()), 0x80000003u);
    EXPECT_TRUE(section.Properties()[4].Value().Bool());
}

TEST(PropertySetTest, CodePageRowAndHeadingPairs) {
    std::vector<uint8_t> pairs;
    auto headingPairs = [](int32_t count) {
        std::vector<uint8_t> v;
        Put32(v, 0x100C);
        Put32(v, 2);
        Put32(v, 30);
        Put32(v, 2);
        v.push_back('T');
        v.push_back(0);
        Put32(v, 3);
        Put32(v, static_cast<uint32_t>(count));
        return v;
    };
    auto set = Read(BuildSet({{{1, Value32(2, {0xE9, 0xFD})}, {2, headingPairs(3)}, {3, headingPairs(0)}}}));
    const PropertySetSection& section = set.Sections()[0];
    EXPECT_EQ(section.CodePage(), 65001);
    ASSERT_EQ(section.Properties().Count(), 1);
    EXPECT_EQ(section.Properties()[0].Value().Values().size(), 2u);
}

TEST(PropertySetTest, HostileCountsFailWithoutLargeAllocations) {
    std::vector<uint8_t> vector;
    Put32(vector, 0x101F);
    Put32(vector, 0x7FFFFFFF);
    EXPECT_THROW(Read(BuildSet({{{2, vector}}})), EndOfStreamException);
    ByteArray bytes = BuildSet({{}});
    bytes[48 + 4] = 0xFF;  // the section's property count
    bytes[48 + 7] = 0x7F;
    EXPECT_THROW(Read(bytes), EndOfStreamException);
}

TEST(PropertySetTest, WritesTheUtf16SectionByteForByte) {
    PropertySetSection section(PropertySetSection::SummaryInformationFmtId(), 1200);
    section.Properties().Add(Property(2, String(), PropertyValue::FromText(u"ab")));
    std::vector<uint8_t> bytes = section.ToByteArray();
    std::vector<uint8_t> expected;
    for (uint32_t v : {48u, 2u, 1u, 24u, 2u, 32u, 2u})
        Put32(expected, v);
    Put16(expected, 0x04B0);
    Put16(expected, 0);
    for (uint32_t v : {31u, 3u})
        Put32(expected, v);
    for (uint16_t v : {uint16_t{'a'}, uint16_t{'b'}, uint16_t{0}, uint16_t{0}})
        Put16(expected, v);
    EXPECT_EQ(bytes, expected);
    EXPECT_THROW(PropertySetSection(PropertySetSection::SummaryInformationFmtId(), 0),
                 ArgumentOutOfRangeException);
}

TEST(PropertySetTest, SavedSetsReadBack) {
    PropertySet set;
    PropertySetSection summary(PropertySetSection::DocumentSummaryInformationFmtId(), 1200);
    summary.Properties().Add(Property(2, String(), PropertyValue::FromText(u"Title \u00e9")));
    summary.Properties().Add(Property(3, String(), PropertyValue::FromInt32(-7)));
    summary.Properties().Add(
        Property(4, String(), PropertyValue::FromDateTime(DateTime(2020, 5, 6, 7, 8, 9))));
    summary.Properties().Add(Property(5, String(), PropertyValue::FromTexts({u"one", u"two"})));
    summary.Properties().Add(Property(6, String(), PropertyValue::FromBytes(ByteArray{1, 2, 3})));
    summary.Properties().Add(Property(
        7, String(),
        PropertyValue::FromValues({PropertyValue::FromText(u"Title"), PropertyValue::FromInt32(1)})));
    PropertySetSection user(PropertySetSection::UserDefinedPropertiesFmtId(), 1252);
    user.Properties().Add(Property(2, u"Client", PropertyValue::FromText(u"Acme")));
    user.Properties().Add(Property(3, u"Done", PropertyValue::FromBool(true)));
    set.Sections().push_back(summary);
    set.Sections().push_back(user);
    Ref<MemoryStream> stream = MemoryStream::Create();
    set.Save(stream.Get());
    ByteArray bytes = stream->ToArray();
    EXPECT_EQ(IO::LittleEndian::Get32(bytes.Data() + 44), 68u);  // first section after 28 + 2 * 20 bytes

    PropertySet back = Read(bytes);
    ASSERT_EQ(back.Sections().size(), 2u);
    const PropertyCollection& a = back.Sections()[0].Properties();
    ASSERT_EQ(a.Count(), 6);
    EXPECT_EQ(a[0].Value().Text(), u"Title \u00e9");
    EXPECT_EQ(a[1].Value().Integer(), -7);
    EXPECT_EQ(a[2].Value().GetDateTime(), DateTime(2020, 5, 6, 7, 8, 9));
    EXPECT_EQ(a[3].Value().Texts().size(), 2u);
    EXPECT_EQ(a[4].Value().Bytes().Length(), 3);
    EXPECT_EQ(a[5].Value().Values()[0].Text(), u"Title");
    const PropertyCollection& b = back.Sections()[1].Properties();
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b[0].Name(), u"Client");
    EXPECT_EQ(b[1].Name(), u"Done");

    // A user-defined section without names still writes an empty dictionary.
    PropertySetSection empty(PropertySetSection::UserDefinedPropertiesFmtId(), 1200);
    std::vector<uint8_t> emptyBytes = empty.ToByteArray();
    EXPECT_EQ(IO::LittleEndian::Get32(emptyBytes.data() + 4), 2u);
    EXPECT_EQ(IO::LittleEndian::Get32(emptyBytes.data() + 8), 0u);  // dictionary row first
}

TEST(PropertySetTest, WritingRefusesDatesBefore1601AndEmptyValues) {
    PropertySetSection section(PropertySetSection::SummaryInformationFmtId(), 1200);
    section.Properties().Add(Property(2, String(), PropertyValue::FromDateTime(DateTime(1500, 1, 1))));
    EXPECT_THROW((void)section.ToByteArray(), ArgumentOutOfRangeException);
    PropertySetSection none(PropertySetSection::SummaryInformationFmtId(), 1200);
    none.Properties().Add(Property(2, String(), PropertyValue()));
    try {
        (void)none.ToByteArray();
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.Message(), u"Do not know how to write a property value of this type.");
    }
}

}  // namespace
}  // namespace Quiren::Ss::Property
