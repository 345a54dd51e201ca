#include "text/encoding/CodePage.h"

#include <gtest/gtest.h>

namespace Quiren {
namespace {

TEST(CodePageTest, ByteOrderMarksInTableOrder) {
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        int32_t codePage;
        size_t markLength;
    } cases[] = {
        {"utf-32 before utf-16", {0xFF, 0xFE, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00}, 12000, 4},
        {"utf-16le", {0xFF, 0xFE, 0x41, 0x00}, 1200, 2},
        {"utf-16le mark only", {0xFF, 0xFE}, 1200, 2},
        {"utf-16be", {0xFE, 0xFF, 0x00}, 1201, 2},
        {"utf-32be", {0x00, 0x00, 0xFE, 0xFF}, 12001, 4},
        {"utf-8", {0xEF, 0xBB, 0xBF, 0x41}, 65001, 3},
        {"utf-7", {'+', '/', 'v', '8', '-', 'x'}, 65000, 5},
        {"utf-7 without hyphen", {'+', '/', 'v', '8'}, CodePage::kNoBom, 0},
        {"truncated utf-8", {0xEF}, CodePage::kNoBom, 0},
        {"empty", {}, CodePage::kNoBom, 0},
        {"plain", {'a', 'b'}, CodePage::kNoBom, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ByteArray bytes{std::span<const uint8_t>(c.bytes)};
        EXPECT_EQ(CodePage::GetByBom(bytes), c.codePage);
        ByteArray mark = CodePage::GetBom(bytes);
        ASSERT_FALSE(mark.IsNull());
        EXPECT_EQ(static_cast<size_t>(mark.Length()), c.markLength);
        EXPECT_TRUE(std::equal(mark.begin(), mark.end(), c.bytes.begin()));
    }
    EXPECT_EQ(CodePage::GetByBom(ByteArray()), CodePage::kNoBom);
}

TEST(CodePageTest, CharSetsAndLanguages) {
    EXPECT_EQ(CodePage::CharSetToCodePage(2, 1252), 1252);
    EXPECT_EQ(CodePage::CharSetToCodePage(128, 0), 932);
    EXPECT_EQ(CodePage::CharSetToCodePage(65535, 0), 1200);
    EXPECT_EQ(CodePage::CharSetToCodePage(82, -1), -1);
    EXPECT_EQ(CodePage::LidToCodePage(2057), 1252);
    EXPECT_EQ(CodePage::LidToCodePage(1037), 1255);
    EXPECT_TRUE(CodePage::IsRightToLeft(1256));
    EXPECT_TRUE(CodePage::IsRightToLeftCharset(177));
    EXPECT_FALSE(CodePage::IsRightToLeftCharset(161));
}

}  // namespace
}  // namespace Quiren
