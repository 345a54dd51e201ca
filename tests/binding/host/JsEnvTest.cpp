#include "binding/host/JsEnv.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {
namespace {

class JsEnvTest : public ::testing::Test {
protected:
    void TearDown() override { JsEnv::ResetThreadForTesting(); }
};

TEST_F(JsEnvTest, TheEnvironmentIsSetOncePerThread) {
    auto first = reinterpret_cast<napi_env>(0x1000);
    JsEnv::SetModuleEnv(first);
    try {
        JsEnv::SetModuleEnv(reinterpret_cast<napi_env>(0x2000));
        FAIL() << "should throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"JsEnv should be initialized only once!");
    }
    EXPECT_EQ(JsEnv::ModuleEnv(), first);
    EXPECT_FALSE(JsEnv::ModuleEnvExited());
    JsEnv::SetModuleEnvExited(true);
    EXPECT_TRUE(JsEnv::ModuleEnvExited());
}

struct FirstDelegate : Object {};
struct SecondDelegate : Object {};
struct UnregisteredDelegate : Object {};

TEST_F(JsEnvTest, ADelegateTypeIsRegisteredOnceAndUnknownTypesDoNotConvert) {
    auto resolver = [](Object&, const JsArguments&) { return JsValue(); };
    auto maker = [](JsValue) { return Ref<Object>(); };
    JsEnv::RegisterDelegate<FirstDelegate>(resolver, maker);
    JsEnv::RegisterDelegate<SecondDelegate>(resolver, maker);
    EXPECT_THROW(JsEnv::RegisterDelegate<FirstDelegate>(resolver, maker), ArgumentException);
    Ref<UnregisteredDelegate> result;
    EXPECT_FALSE(JsEnv::TryGetDelegate(JsValue(), result));
    JsFunction function;
    EXPECT_FALSE(JsEnv::TryConstructJsFunctionFromDelegate(
        Ref<UnregisteredDelegate>(MakeRef<UnregisteredDelegate>()), function));
    EXPECT_THROW(JsEnv::TryConstructJsFunctionFromDelegate(Ref<FirstDelegate>(), function),
                 ArgumentNullException);
}

TEST_F(JsEnvTest, BuffersRefuseMissingAndEmptyData) {
    try {
        (void)JsEnv::NewBuffer(ByteArray());
        FAIL() << "should throw";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"NewBuffer: data");
    }
    try {
        (void)JsEnv::NewBuffer(ByteArray(0));
        FAIL() << "should throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"NewBuffer: buffer cannot be empty.");
    }
}

}  // namespace
}  // namespace Quiren::NodeJs
