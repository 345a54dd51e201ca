#include "base/collections/StringToObjBidirectionalMap.h"

#include <gtest/gtest.h>

namespace Quiren::Collections {
namespace {

class Token : public Object {
public:
    explicit Token(int32_t id) : id(id) {}
    bool Equals(const Object* other) const override {
        auto* token = dynamic_cast<const Token*>(other);
        return token && token->id == id;
    }
    int32_t GetHashCode() const override { return id; }
    int32_t id;
};

TEST(StringToObjBidirectionalMapTest, LooksUpBothWaysByValueEquality) {
    StringToObjBidirectionalMap<Ref<Token>> map;
    map.AddEntry(u"one", MakeRef<Token>(1));
    Ref<Token> value;
    EXPECT_TRUE(map.TryGetValue(u"one", value));
    EXPECT_EQ(value->id, 1);
    EXPECT_FALSE(map.TryGetValue(String(), value));
    EXPECT_EQ(value, nullptr);
    String key;
    EXPECT_TRUE(map.TryGetKey(MakeRef<Token>(1), key));
    EXPECT_EQ(key, u"one");
    EXPECT_FALSE(map.TryGetKey(nullptr, key));
    EXPECT_EQ(map.GetKey(MakeRef<Token>(2), u"dflt"), u"dflt");
    EXPECT_EQ(map.GetValue(u"two", MakeRef<Token>(7))->id, 7);
}

TEST(StringToObjBidirectionalMapTest, ErrorsChangeNothing) {
    StringToObjBidirectionalMap<Ref<Token>> map;
    map.AddEntry(u"one", MakeRef<Token>(1));
    EXPECT_THROW(map.AddEntry(u"two", MakeRef<Token>(1)), InvalidOperationException);
    EXPECT_THROW(map.AddEntry(u"three", nullptr), ArgumentNullException);
    Ref<Token> value;
    EXPECT_FALSE(map.TryGetValue(u"two", value));
    EXPECT_FALSE(map.TryGetValue(u"three", value));
    try {
        (void)map.GetValue(u"two", nullptr);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  u"A value for the specified key is missed and the default value is not provided.");
    }
    try {
        (void)map.GetKey(MakeRef<Token>(5), String());
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  u"A key for the specified value is missed and the default key value is not provided.");
    }
}

}  // namespace
}  // namespace Quiren::Collections
