#include "model/formatting/AttrValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/nodes/NodeType.h"
#include "model/nodes/VisitorAction.h"

namespace Quiren::Tarnel {
namespace {

TEST(AttrValueTest, BoxedEquality) {
    struct Case {
        const char* label;
        AttrValue a, b;
        bool equal;
    };
    const Case cases[] = {
        {"null", AttrValue(), AttrValue(), true},
        {"int", AttrValue::FromInt32(3), AttrValue::FromInt32(3), true},
        {"int and enum", AttrValue::FromInt32(1), AttrValue::FromEnum(NodeType::Document), false},
        {"enums of two types", AttrValue::FromEnum(VisitorAction::SkipThisNode),
         AttrValue::FromEnum(NodeType::Document), false},
        {"same enum", AttrValue::FromEnum(NodeType::Run), AttrValue::FromEnum(NodeType::Run), true},
        {"bool and int", AttrValue::FromBool(true), AttrValue::FromInt32(1), false},
        {"NaN", AttrValue::FromDouble(std::nan("")), AttrValue::FromDouble(std::nan("")), true},
        {"strings", AttrValue::FromString(u"a"), AttrValue::FromString(u"a"), true},
        {"null string is null", AttrValue::FromString(String()), AttrValue(), true},
        {"colour", AttrValue::FromColor(0xFF000000u), AttrValue::FromColor(0xFF000000u), true},
        {"toggle", AttrValue::FromBoolEx(AttrBoolEx(128)), AttrValue::FromBoolEx(AttrBoolEx(129)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
        }
    }
}

TEST(AttrValueTest, CopiesShareObjectsAndTypedReadsCheck) {
    Ref<Object> object = MakeRef<Object>();
    AttrValue a = AttrValue::FromObject(object);
    AttrValue b = a;
    EXPECT_EQ(b.GetObject(), object.Get());
    EXPECT_EQ(object->RefCountForTesting(), 3u);
    AttrValue moved = std::move(b);
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(object->RefCountForTesting(), 3u);
    EXPECT_THROW(static_cast<void>(a.AsInt32()), InvalidCastException);
    EXPECT_THROW(static_cast<void>(AttrValue::FromEnum(NodeType::Run).AsEnum<VisitorAction>()),
                 InvalidCastException);
    EXPECT_EQ(AttrValue::FromEnum(NodeType::Run).AsEnum<NodeType>(), NodeType::Run);
    AttrValue s = AttrValue::FromString(u"text");
    s = AttrValue::FromInt32(2);
    EXPECT_EQ(s.AsInt32(), 2);
}

TEST(AttrValueTest, CastRaisesForAnotherClassOrNull) {
    struct Other : Object {};
    Ref<Object> plain = MakeRef<Object>();
    AttrValue value = AttrValue::FromObject(plain);
    EXPECT_EQ(value.Cast<Object>().Get(), plain.Get());
    EXPECT_THROW((void)value.Cast<Other>(), InvalidCastException);
    EXPECT_THROW((void)AttrValue().Cast<Object>(), InvalidCastException);
    EXPECT_THROW((void)AttrValue::FromInt32(1).Cast<Object>(), InvalidCastException);
}

}  // namespace
}  // namespace Quiren::Tarnel
