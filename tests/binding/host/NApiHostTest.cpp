#include "binding/host/NApiHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs::Runtime {
namespace {

// A fake host: every name resolves to a placeholder address except the ones tests implement, and
// `missing` does not resolve at all.
struct FakeHost {
    static inline std::string lastName;
    static inline bool lastNameWasNull = false;
    static inline std::string lastCode;
    static inline bool lastCodeWasNull = false;
    static inline std::string lastMessage;

    static napi_status SetNamedProperty(napi_env, napi_value, const char* name, napi_value) {
        lastNameWasNull = name == nullptr;
        lastName = name ? name : "";
        return napi_ok;
    }
    static napi_status ThrowError(napi_env, const char* code, const char* msg) {
        lastCodeWasNull = code == nullptr;
        lastCode = code ? code : "";
        lastMessage = msg ? msg : "";
        return napi_ok;
    }
    static napi_status GetValueBool(napi_env, napi_value, bool* result) {
        reinterpret_cast<unsigned char*>(result)[0] = 7;  // any non-zero byte reads as true
        return napi_ok;
    }
    static void Placeholder() {}

    static NApiHost::Resolver Resolver(const char* missing = nullptr) {
        return [missing](const char* name) -> void* {
            if (missing && std::strcmp(name, missing) == 0)
                return nullptr;
            if (std::strcmp(name, "napi_set_named_property") == 0)
                return reinterpret_cast<void*>(&SetNamedProperty);
            if (std::strcmp(name, "napi_throw_error") == 0)
                return reinterpret_cast<void*>(&ThrowError);
            if (std::strcmp(name, "napi_get_value_bool") == 0)
                return reinterpret_cast<void*>(&GetValueBool);
            return reinterpret_cast<void*>(&Placeholder);
        };
    }
};

class NApiHostTest : public ::testing::Test {
protected:
    void TearDown() override { NApiHost::ResetForTesting(); }
};

TEST_F(NApiHostTest, ResolutionStopsAtTheMissingFunctionAndNamesIt) {
    try {
        NApiHost::Init(FakeHost::Resolver("napi_object_freeze"));
        FAIL() << "resolution should fail";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().View().find(u"napi_object_freeze"), std::u16string_view::npos);
    }
    EXPECT_TRUE(NApiHost::IsSlotFilledForTesting("napi_get_boolean"));
    EXPECT_TRUE(NApiHost::IsSlotFilledForTesting("napi_get_named_property"));
    EXPECT_FALSE(NApiHost::IsSlotFilledForTesting("napi_object_freeze"));
    EXPECT_FALSE(NApiHost::IsSlotFilledForTesting("napi_object_seal"));
    EXPECT_FALSE(NApiHost::IsSlotFilledForTesting("napi_add_env_cleanup_hook"));
}

TEST_F(NApiHostTest, AllSeventySixNamesResolve) {
    int asked = 0;
    NApiHost::Init([&asked](const char* name) {
        ++asked;
        return FakeHost::Resolver()(name);
    });
    EXPECT_EQ(asked, 76);
    EXPECT_TRUE(NApiHost::IsSlotFilledForTesting("napi_add_env_cleanup_hook"));
}

TEST_F(NApiHostTest, WrapperBeforeInitThrowsUninitialized) {
    napi_value result = nullptr;
    try {
        (void)NApiHost::GetGlobal(nullptr, &result);
        FAIL() << "should throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.GetGlobal");
    }
    bool equal = false;
    EXPECT_THROW((void)NApiHost::StrictEquals(nullptr, nullptr, nullptr, &equal), InvalidOperationException);
}

TEST_F(NApiHostTest, NamesAndMessagesGoAsUtf8AndEmptyIsNotNull) {
    NApiHost::Init(FakeHost::Resolver());
    (void)NApiHost::SetNamedProperty(nullptr, nullptr, u"na\u00efve\u20ac", nullptr);
    EXPECT_EQ(FakeHost::lastName,
              "na\xc3\xaf"
              "ve\xe2\x82\xac");
    // A name longer than the stack buffer goes through the heap unchanged.
    std::u16string longName(300, u'\u00e9');
    (void)NApiHost::SetNamedProperty(nullptr, nullptr, String(longName), nullptr);
    EXPECT_EQ(FakeHost::lastName.size(), 600u);
    (void)NApiHost::ThrowError(nullptr, String::Empty(), u"m\u00e9ssage");
    EXPECT_FALSE(FakeHost::lastCodeWasNull);
    EXPECT_EQ(FakeHost::lastCode, "");
    EXPECT_EQ(FakeHost::lastMessage, "m\xc3\xa9ssage");
    (void)NApiHost::ThrowError(nullptr, String(), u"x");
    EXPECT_TRUE(FakeHost::lastCodeWasNull);
    bool value = false;
    (void)NApiHost::GetValueBool(nullptr, nullptr, &value);
    EXPECT_TRUE(value);
}

TEST(StatusExtTest, FatalIfFailedTexts) {
    struct Row {
        int32_t status;
        const char16_t* expected;
    };
    const Row rows[] = {{1, u"RegisterModule:12 fatal error. Status: InvalidArg."},
                        {10, u"RegisterModule:12 fatal error. Status: PendingException."},
                        {22, u"RegisterModule:12 fatal error. Status: 22."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        try {
            StatusExt::FatalIfFailed(static_cast<Status>(row.status), u"RegisterModule", 12);
            FAIL() << "should throw";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), String(std::u16string_view(row.expected)));
        }
    }
    EXPECT_NO_THROW(StatusExt::FatalIfFailed(Status::Ok, u"RegisterModule", 12));
}

TEST(NApiHostDebuggerTest, TracerPidDecidesWhetherADebuggerIsAttached) {
    struct Row {
        const char* content;
        bool attached;
    };
    const Row rows[] = {{"Name:\tnode\nTracerPid:\t0\n", false},
                        {"Name:\tnode\nTracerPid:\t4242\nUid:\t0\n", true},
                        {"Name:\tnode\n", false}};
    std::string path = ::testing::TempDir() + "quiren_status_test";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.content);
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(row.content, f);
        std::fclose(f);
        EXPECT_EQ(NApiHost::IsDebuggerPresent(path.c_str()), row.attached);
    }
    std::remove(path.c_str());
    EXPECT_FALSE(NApiHost::IsDebuggerPresent("/nonexistent/quiren/status"));
}

TEST(NApiHostDebuggerTest, WaitPollsUntilTheDebuggerIsThere) {
    int polls = 0;
    NApiHost::WaitForDebugger([&polls] { return ++polls == 3; });
    EXPECT_EQ(polls, 3);
}

}  // namespace
}  // namespace Quiren::NodeJs::Runtime
