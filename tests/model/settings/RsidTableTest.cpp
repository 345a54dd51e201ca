#include "model/settings/RsidTable.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

std::vector<int32_t> Ids(const RsidTable& table) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < table.Count(); ++i)
        ids.push_back(table.Item(i));
    return ids;
}

TEST(RsidTableTest, IgnoresMissingZeroMinimumAndDuplicatesAndReadsAscending) {
    auto table = MakeRef<RsidTable>();
    table->Add(0x00A1B2C3);
    table->Add(std::nullopt);
    table->Add(0);
    table->Add(std::numeric_limits<int32_t>::min());
    table->Add(-5);
    table->Add(0x00A1B2C3);
    table->Add(7);
    table->Add(-5);
    EXPECT_EQ(Ids(*table), (std::vector<int32_t>{-5, 7, 0x00A1B2C3}));
    table->Add(3);
    EXPECT_EQ(Ids(*table), (std::vector<int32_t>{-5, 3, 7, 0x00A1B2C3}));
    EXPECT_THROW((void)table->Item(4), ArgumentOutOfRangeException);
    EXPECT_THROW((void)table->Item(-1), ArgumentOutOfRangeException);

    Ref<RsidTable> copy = table->Clone();
    table->Clear();
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(copy->Count(), 4);
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
