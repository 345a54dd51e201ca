#include "model/loading/ResourceLoadingArgs.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/loading/IResourceLoadingCallback.h"

namespace Quiren::Tarnel::Loading {
namespace {

Array<uint8_t> Bytes(std::initializer_list<uint8_t> values) {
    return Array<uint8_t>(std::span<const uint8_t>(values.begin(), values.size()));
}

TEST(ResourceLoadingArgsTest, UriChangesLeaveTheOriginal) {
    ResourceLoadingArgs args(u"http://a/x.png", u"x.png", ResourceType::Image);
    args.SetUri(u"file:///cache/x.png");
    EXPECT_EQ(args.Uri(), u"file:///cache/x.png");
    EXPECT_EQ(args.OriginalUri(), u"x.png");
    EXPECT_EQ(args.ResourceType(), ResourceType::Image);
}

TEST(ResourceLoadingArgsTest, DataIsNullUntilSet) {
    ResourceLoadingArgs args(u"u", u"u", ResourceType::Font);
    EXPECT_TRUE(args.GetData().IsNull());
    args.SetData(Bytes({1, 2}));
    EXPECT_EQ(args.GetData().Length(), 2);
    args.SetData(Array<uint8_t>());
    EXPECT_TRUE(args.GetData().IsNull());
}

TEST(ResourceLoadingArgsTest, CopiesShareNothingWithTheSource) {
    auto source = MakeRef<ResourceLoadingArgs>(String(u"u"), String(u"o"), ResourceType::CssStyleSheet);
    source->SetData(Bytes({7, 8, 9}));
    Ref<ResourceLoadingArgs> clone = source->Clone();
    auto copy = MakeRef<ResourceLoadingArgs>(*source);
    for (const Ref<ResourceLoadingArgs>& other : {clone, copy}) {
        EXPECT_EQ(other->OriginalUri(), u"o");
        EXPECT_EQ(other->ResourceType(), ResourceType::CssStyleSheet);
        ASSERT_EQ(other->GetData().Length(), 3);
        other->GetData()[0] = 0;
        other->SetUri(u"changed");
    }
    EXPECT_EQ(source->GetData()[0], 7) << "a copy's bytes are its own";
    EXPECT_EQ(source->Uri(), u"u");
    auto empty = MakeRef<ResourceLoadingArgs>(String(u"u"), String(u"o"), ResourceType::Document);
    EXPECT_TRUE(empty->Clone()->GetData().IsNull());
}

class SkippingCallback : public IResourceLoadingCallback {
public:
    using IResourceLoadingCallback::ResourceLoading;
    ResourceLoadingAction ResourceLoading(ResourceLoadingArgs& args) override {
        args.SetUri(u"seen");
        return ResourceLoadingAction::Skip;
    }
};

TEST(ResourceLoadingArgsTest, CallbackThroughAPointerRefusesNull) {
    auto callback = MakeRef<SkippingCallback>();
    IResourceLoadingCallback& asInterface = *callback;
    ResourceLoadingArgs args(u"u", u"u", ResourceType::Image);
    EXPECT_EQ(asInterface.ResourceLoading(&args), ResourceLoadingAction::Skip);
    EXPECT_EQ(args.Uri(), u"seen");
    try {
        (void)asInterface.ResourceLoading(static_cast<ResourceLoadingArgs*>(nullptr));
        FAIL() << "null arguments were accepted";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"args");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Loading
