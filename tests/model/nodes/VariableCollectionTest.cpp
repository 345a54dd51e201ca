#include "model/nodes/VariableCollection.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

TEST(VariableCollectionTest, NamesIgnoreCaseAndKeepTheirOrder) {
    auto doc = MakeRef<Document>();
    VariableCollection& vars = *doc->Variables();
    vars.Set(u"ABC", u"1");
    EXPECT_EQ(vars.Get(u"abc"), u"1");
    vars.Set(u"abc", u"2");
    EXPECT_EQ(vars.Count(), 1);
    EXPECT_EQ(vars.Get(u"ABC"), u"2");
    vars.Set(u"c", u"3");
    vars.Set(u"B", String());
    vars.Set(u"a", u"0");
    EXPECT_EQ(vars.Get(u"b"), u"");
    EXPECT_FALSE(vars.Get(u"b").IsNull());
    EXPECT_EQ(vars.Get(u"missing"), u"");
    std::u16string order;
    for (const auto& [name, value] : vars)
        order += name.View();
    EXPECT_EQ(order, u"aABCBc");  // the first spelling of a name stays
    EXPECT_EQ(vars.IndexOfKey(u"C"), 3);
    EXPECT_EQ(vars.Get(3), u"3");
    vars.Set(3, u"4");
    EXPECT_EQ(vars.Get(u"c"), u"4");
    vars.Remove(u"nothing");
    vars.Remove(u"A");
    EXPECT_FALSE(vars.Contains(u"a"));
    vars.RemoveAt(0);
    EXPECT_EQ(vars.Count(), 2);
}

TEST(VariableCollectionTest, Errors) {
    auto doc = MakeRef<Document>();
    VariableCollection& vars = *doc->Variables();
    for (const String& name : {String(), String(u"")}) {
        try {
            vars.Set(name, u"x");
            ADD_FAILURE();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
            EXPECT_EQ(e.ParamName(), u"name");
        }
        EXPECT_THROW(static_cast<void>(vars.Get(name)), ArgumentException);
    }
    EXPECT_THROW(vars.Add(String(), u"x"), ArgumentNullException);
    EXPECT_THROW(static_cast<void>(vars.Get(0)), ArgumentOutOfRangeException);
    EXPECT_THROW(vars.RemoveAt(-1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Tarnel
