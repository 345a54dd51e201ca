#include "formats/vml/VmlEnum.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel::Vml {
namespace {

TEST(VmlEnumTest, OleLinkTypeTokensAreCapitalised) {
    using Drawing::OleLinkType;
    const struct {
        OleLinkType value;
        const char* expected;  // null: no token
    } cases[] = {
        {OleLinkType::Picture, "Picture"}, {OleLinkType::Bitmap, "Bitmap"},
        {OleLinkType::Html, "Html"},       {OleLinkType::Rtf, "Rtf"},
        {OleLinkType::Text, "Text"},       {OleLinkType::Unicode, "Unicode"},
        {OleLinkType::Default, "Picture"}, {static_cast<OleLinkType>(6), nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.value));
        const String token = VmlEnum::OleLinkTypeToVml(row.value);
        if (row.expected)
            EXPECT_EQ(token.ToUtf8(), row.expected);
        else
            EXPECT_TRUE(token.IsNull());
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Vml
