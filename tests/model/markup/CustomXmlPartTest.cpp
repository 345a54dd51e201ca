#include "model/markup/CustomXmlPart.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(CustomXmlPartTest, RefusesMissingIdAndSchema) {
    auto part = MakeRef<CustomXmlPart>();
    EXPECT_EQ(part->Id(), String(u""));
    try {
        part->SetId(String());
        FAIL() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), String(u"id"));
    }
    EXPECT_THROW(part->Schemas()->Add(String()), ArgumentNullException);
    part->Schemas()->Add(u"urn:a");
    part->Schemas()->Add(u"urn:a");
    EXPECT_EQ(part->Schemas()->Count(), 2);
    EXPECT_EQ(part->Id(), String(u""));
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
