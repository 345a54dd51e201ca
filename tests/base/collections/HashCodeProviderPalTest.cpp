#include "base/collections/HashCodeProviderPal.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quiren::Collections {
namespace {

TEST(HashCodeProviderPalTest, PrimitiveHashes) {
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(uint8_t{200}), 200);
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(-5), -5);
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(int64_t{0x0000000100000002}), 3);
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(0.0), HashCodeProviderPal::GetHashCode(-0.0));
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(std::numeric_limits<double>::quiet_NaN()),
              HashCodeProviderPal::GetHashCode(-std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(0.0f), HashCodeProviderPal::GetHashCode(-0.0f));
}

TEST(HashCodeProviderPalTest, IgnoreCaseHashAgreesWithCaseInsensitiveEquality) {
    const std::pair<std::u16string_view, std::u16string_view> same[] = {
        {u"Heading1", u"HEADING1"},
        {u"straße", u"STRAßE"},
        {u"\u212A", u"k"},  // KELVIN SIGN and k: equal once upper-cased forms are lower-cased
        {u"", u""},
    };
    for (const auto& [a, b] : same)
        EXPECT_EQ(HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(String(a)),
                  HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(String(b)));
    EXPECT_NE(HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(u"a"),
              HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(u"b"));
}

}  // namespace
}  // namespace Quiren::Collections
