#include "model/rw/Hyperlink.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/MemoryStream.h"

namespace Quiren::Tarnel {
namespace {

std::vector<uint8_t> Bytes(const Hyperlink& hyperlink) {
    auto stream = MemoryStream::Create();
    hyperlink.Write(*stream);
    ByteArray bytes = stream->ToArray();
    return std::vector<uint8_t>(bytes.Span().begin(), bytes.Span().end());
}

TEST(HyperlinkTest, WritesTargetUrlMonikerAndLocationInOrder) {
    const std::vector<uint8_t> expected = {
        2,    0,    0,    0,                                   // stream version
        0x8B, 0,    0,    0,                                   // frame name, moniker, absolute, location
        2,    0,    0,    0,    'f',  0,    0,    0,           // target "f" with its terminator
        0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,        // URL moniker class
        0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B,        //
        6,    0,    0,    0,    'a',  0,    'b',  0,    0, 0,  // URL "ab": byte count with terminator
        3,    0,    0,    0,    'x',  0,    'y',  0,    0, 0,  // location "xy"
    };
    EXPECT_EQ(Bytes(Hyperlink(u"ab", u"xy", u"f")), expected);
}

TEST(HyperlinkTest, EmptyPartsAreLeftOut) {
    EXPECT_EQ(Bytes(Hyperlink(String(), String(), String())), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(Hyperlink(u"", u"x", u"")),
              (std::vector<uint8_t>{2, 0, 0, 0, 0x08, 0, 0, 0, 2, 0, 0, 0, 'x', 0, 0, 0}));
    // The byte count of the longest URL still fits the signed 32 bits readers use.
    static_assert(static_cast<int64_t>(Hyperlink::kMaxTextLength) * 2 + 2 <= INT32_MAX);
    static_assert(static_cast<int64_t>(Hyperlink::kMaxTextLength + 1) * 2 + 2 > INT32_MAX);
}

}  // namespace
}  // namespace Quiren::Tarnel
