#include "formats/wordml/Hlinks.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Tarnel::WordML {
namespace {

using IO::LittleEndian::Put16;
using IO::LittleEndian::Put32;

void PutI4(std::vector<uint8_t>& out, int32_t value) {
    Put16(out, 3);
    Put16(out, 0);
    Put32(out, static_cast<uint32_t>(value));
}

void PutString(std::vector<uint8_t>& out, const std::u16string& text) {
    Put16(out, 31);
    Put16(out, 0);
    Put32(out, static_cast<uint32_t>(text.size() + 1));
    for (char16_t c : text)
        Put16(out, c);
    Put16(out, 0);
    if ((text.size() + 1) % 2 != 0)
        Put16(out, 0);
}

std::vector<uint8_t> Property(const std::vector<std::pair<int32_t, int32_t>>& keysAndKinds) {
    std::vector<uint8_t> out;
    Put32(out, static_cast<uint32_t>(keysAndKinds.size() * 6));
    for (auto [key, kind] : keysAndKinds) {
        PutI4(out, 0);
        PutI4(out, key);
        PutI4(out, kind);
        PutI4(out, 5);
        PutString(out, u"http://t/" + std::u16string(1, static_cast<char16_t>(u'0' + key)));
        PutString(out, u"");
    }
    return out;
}

TEST(HlinksTest, KeysThatRiseStartTheNextSubDocument) {
    Hlinks links(Property({{5, 0}, {3, 0}, {9, 1}, {1, 0}, {4, 0}, {2, 0}}));
    for (int32_t key : {5, 3, 1})
        EXPECT_EQ(String(u"http://t/") + static_cast<char16_t>(u'0' + key),
                  links.GetLink(SubDocType::Main, key));
    EXPECT_TRUE(links.GetLink(SubDocType::Main, 4).IsNull());
    EXPECT_EQ(String(u"http://t/4"), links.GetLink(SubDocType::Footnote, 4));
    EXPECT_EQ(String(u"http://t/2"), links.GetLink(SubDocType::Footnote, 2));
    EXPECT_TRUE(links.GetLink(SubDocType::Main, 9).IsNull());
    EXPECT_TRUE(links.GetLink(SubDocType::Header, 1).IsNull());
}

TEST(HlinksTest, HostileCountsAllocateNothingLargeAndExtraGroupsAreDropped) {
    std::vector<uint8_t> claimed;
    Put32(claimed, 1000000000);
    claimed.resize(40, 0);
    Hlinks empty(claimed);
    EXPECT_TRUE(empty.GetLink(SubDocType::Main, 0).IsNull());

    // A string count far past the bytes left fails before allocating.
    std::vector<uint8_t> bad = Property({{1, 0}});
    bad[4 + 4 * 8 + 4] = 0xFF;
    bad[4 + 4 * 8 + 7] = 0x3F;
    EXPECT_THROW(Hlinks{bad}, EndOfStreamException);

    Hlinks many(Property({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}));
    EXPECT_EQ(String(u"http://t/1"), many.GetLink(SubDocType::HeaderTextBox, 1));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
