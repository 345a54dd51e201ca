#include "binding/host/GCHandleExt.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Quiren::NodeJs {
namespace {

class Tracked : public Object {
public:
    explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
    ~Tracked() override { --*alive_; }

private:
    int* alive_;
};

TEST(GCHandleExtTest, AHandleOwnsItsObjectUntilFreed) {
    int alive = 0;
    intptr_t token = GCHandleExt::Pin(MakeRef<Tracked>(&alive));
    EXPECT_EQ(alive, 1);
    EXPECT_NE(GCHandleExt::PinnedAsObject(token), nullptr);
    GCHandleExt::Free(token);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(GCHandleExt::PinnedAsObject(token), nullptr);
    GCHandleExt::Free(token);  // a second free is ignored
}

TEST(GCHandleExtTest, ForeignAndStaleTokensNameNothing) {
    int alive = 0;
    Ref<Object> object = MakeRef<Tracked>(&alive);
    intptr_t first = GCHandleExt::Pin(object);
    GCHandleExt::Free(first);
    intptr_t second = GCHandleExt::Pin(object);  // may reuse the slot, with a new generation
    EXPECT_NE(first, second);
    EXPECT_EQ(GCHandleExt::PinnedAsObject(first), nullptr);
    int local = 0;
    const intptr_t foreign[] = {
        0, 1, -1, reinterpret_cast<intptr_t>(&local), second + 1, static_cast<intptr_t>(INT64_MAX)};
    for (intptr_t token : foreign) {
        SCOPED_TRACE(token);
        EXPECT_EQ(GCHandleExt::PinnedAsObject(token), nullptr);
    }
    // Tokens are exact JavaScript numbers.
    EXPECT_LT(second, intptr_t{1} << 53);
    EXPECT_EQ(GCHandleExt::PinnedAsObject(second, GCHandleKind::Delegate), nullptr);
    EXPECT_EQ(GCHandleExt::PinnedAsObject(second, GCHandleKind::Object).Get(), object.Get());
    GCHandleExt::Free(second);
}

TEST(GCHandleExtTest, EachPinIsItsOwnHandle) {
    int alive = 0;
    Ref<Object> object = MakeRef<Tracked>(&alive);
    size_t before = GCHandleExt::LiveCountForTesting();
    intptr_t a = GCHandleExt::Pin(object);
    intptr_t b = GCHandleExt::Pin(object);
    EXPECT_NE(a, b);
    EXPECT_EQ(GCHandleExt::LiveCountForTesting(), before + 2);
    object = nullptr;
    GCHandleExt::Free(a);
    EXPECT_EQ(alive, 1);  // still owned by the other handle
    GCHandleExt::Free(b);
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace Quiren::NodeJs
