#include "model/settings/PermissionEditorTable.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(PermissionEditorTableTest, NumbersNamesInFirstAddedOrder) {
    auto table = MakeRef<PermissionEditorTable>();
    EXPECT_EQ(table->Add(u"alice@example.com"), 0);
    EXPECT_EQ(table->Add(u"bob"), 1);
    EXPECT_EQ(table->Add(u"alice@example.com"), 0);
    EXPECT_EQ(table->Add(u"Bob"), 2);  // names compare exactly
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Item(1), u"bob");
    EXPECT_EQ(table->Item(3), u"");
    EXPECT_EQ(table->Item(-1), u"");
}

TEST(PermissionEditorTableTest, RefusesEmptyAndNullNamesNamingEditor) {
    auto table = MakeRef<PermissionEditorTable>();
    for (const String& name : {String(u""), String()}) {
        try {
            table->Add(name);
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), u"editor");
        }
    }
    EXPECT_EQ(table->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
