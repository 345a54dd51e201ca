#include "model/settings/HyphenationOptions.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

static_assert(HyphenationOptions::kMaxHyphenationZone == 31680);
static_assert(HyphenationOptions::kMaxConsecutiveHyphenLimit == 32767);

TEST(HyphenationOptionsTest, PublicSettersCheckTheirRangesAtTheLimits) {
    const struct {
        int32_t value;
        bool accepted;
    } zones[] = {{0, false}, {1, true}, {31680, true}, {31681, false}, {-1, false}};
    for (const auto& c : zones) {
        auto options = MakeRef<HyphenationOptions>();
        if (c.accepted) {
            options->SetHyphenationZone(c.value);
            EXPECT_EQ(options->HyphenationZone(), c.value);
        } else {
            EXPECT_THROW(options->SetHyphenationZone(c.value), ArgumentOutOfRangeException) << c.value;
            EXPECT_EQ(options->HyphenationZone(), 360);
        }
    }
    const struct {
        int32_t value;
        bool accepted;
    } limits[] = {{-1, false}, {0, true}, {32767, true}, {32768, false}};
    for (const auto& c : limits) {
        auto options = MakeRef<HyphenationOptions>();
        if (c.accepted) {
            options->SetConsecutiveHyphenLimit(c.value);
            EXPECT_EQ(options->ConsecutiveHyphenLimit(), c.value);
        } else {
            EXPECT_THROW(options->SetConsecutiveHyphenLimit(c.value), ArgumentOutOfRangeException) << c.value;
            EXPECT_EQ(options->ConsecutiveHyphenLimit(), 0);
        }
    }
}

TEST(HyphenationOptionsTest, SafeSettersStoreWhatReadersFind) {
    auto options = MakeRef<HyphenationOptions>();
    options->SetHyphenationZoneSafe(0);
    options->SetConsecutiveHyphenLimitSafe(32768);
    EXPECT_EQ(options->HyphenationZone(), 0);
    EXPECT_EQ(options->ConsecutiveHyphenLimit(), 32768);
    options->SetHyphenationZoneSafe(31681);
    EXPECT_EQ(options->HyphenationZone(), 31681);
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
