#include "binding/host/JsPropertiesBuilder.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {
namespace {

using Builder = JsPropertiesBuilder;

// The argument checks run before any host call, so no host is needed here.
TEST(JsPropertiesBuilderTest, AddOperationsNameTheRefusedParameter) {
    Builder builder(nullptr, std::type_index(typeid(Object)), u"Thing", nullptr);
    auto getter = MakeRef<Builder::Getter>([](Object&) { return JsValue(); });
    auto method = MakeRef<Builder::Method>([](Object&, const JsArguments&) { return JsValue(); });
    struct Row {
        const char* label;
        std::function<void()> add;
        const char16_t* param;
    };
    const Row rows[] = {
        {"null setter", [&] { builder.AddProperty(u"x", getter, nullptr); }, u"setter"},
        {"null getter", [&] { builder.AddStaticProperty(u"x", nullptr, getter); }, u"getter"},
        {"empty name", [&] { builder.AddMethod(String::Empty(), method); }, u"name"},
        {"null name", [&] { builder.AddStaticMethod(String(), method); }, u"name"},
        {"null method", [&] { builder.AddMethod(u"m", nullptr); }, u"method"},
        {"null iterator", [&] { builder.AddIterator(nullptr); }, u"iter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        try {
            row.add();
            FAIL() << "should throw";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), String(std::u16string_view(row.param)));
        }
    }
}

TEST(JsPropertiesBuilderTest, AClassNeedsALibraryTypeAndStaticClassesHaveNoNameOrConstructor) {
    Builder untyped(nullptr, std::nullopt, u"Thing", nullptr);
    EXPECT_FALSE(untyped.IsStaticClass());
    try {
        (void)untyped.Build();
        FAIL() << "should throw";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"type");
    }
    EXPECT_TRUE(Builder(nullptr, std::nullopt, String(), nullptr).IsStaticClass());
    auto constructor = MakeRef<Builder::Constructor>([](const JsArguments&) { return Ref<Object>(); });
    EXPECT_FALSE(Builder(nullptr, std::nullopt, String(), constructor).IsStaticClass());
}

}  // namespace
}  // namespace Quiren::NodeJs
