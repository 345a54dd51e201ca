#include "base/platform/DocumentInfo.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Common {
namespace {

TEST(DocumentInfoTest, NewRecordHasUnsetDatesAndAnEmptyPropertyMap) {
    DocumentInfo info;
    EXPECT_EQ(info.CreationDate(), DateTime::MinValue());
    EXPECT_EQ(info.ModifiedDate(), DateTime::MinValue());
    EXPECT_EQ(info.LastPrinted(), DateTime::MinValue());
    EXPECT_TRUE(info.Title().IsNull());
    EXPECT_EQ(info.CustomProperties().Count(), 0);
}

TEST(DocumentInfoTest, CustomPropertiesIgnoreCaseAndStaySorted) {
    DocumentInfo info;
    Ref<Object> a = MakeRef<Object>(), b = MakeRef<Object>();
    info.CustomProperties().Add(u"Zeta", a);
    info.CustomProperties().Add(u"alpha", b);
    EXPECT_EQ(info.CustomProperties().Get(u"ZETA"), a.Get());
    EXPECT_EQ(info.CustomProperties().Get(u"missing"), nullptr);
    EXPECT_EQ(info.CustomProperties().Keys().front(), u"alpha");
    EXPECT_EQ(info.CustomProperties().Get(String()), nullptr);
    EXPECT_THROW(info.CustomProperties().Add(u"ALPHA", a), ArgumentException);
    EXPECT_EQ(info.CustomProperties().Count(), 2);
}

}  // namespace
}  // namespace Quiren::Common
