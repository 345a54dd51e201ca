#include "base/platform/PlatformUtilPal.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

TEST(PlatformUtilPalTest, DetectsLinux) {
    EXPECT_EQ(PlatformUtilPal::GetPlatform(), PlatformUtilPal::kLinux);
    EXPECT_TRUE(PlatformUtilPal::IsLinux());
    EXPECT_TRUE(PlatformUtilPal::IsUnixLike());
    EXPECT_FALSE(PlatformUtilPal::IsWindows());
    EXPECT_FALSE(PlatformUtilPal::IsAndroid());
}

TEST(PlatformUtilPalTest, ArgumentsArriveUnchangedWithoutAShell) {
    Array<String> arguments{u"<%s>\n", u"a b", u"say \"hi\"", u"", u"it's", u"$(echo x); *", u"back\\slash"};
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(u"printf", arguments);
    ASSERT_EQ(result->Failure(), nullptr);
    EXPECT_TRUE(result->Successful());
    EXPECT_EQ(result->Output(), u"<a b>\n<say \"hi\">\n<>\n<it's>\n<$(echo x); *>\n<back\\slash>\n");
    EXPECT_EQ(result->StandardError(), u"");

    Ref<ProcessExecutionResult> none = PlatformUtilPal::RunProcess(u"/bin/echo", Array<String>());
    EXPECT_TRUE(none->Successful());
    EXPECT_EQ(none->Output(), u"\n");
}

TEST(PlatformUtilPalTest, FailuresAreReportedNotThrown) {
    struct Case {
        const char* label;
        String program;
        Array<String> arguments;
    } cases[] = {
        {"missing", u"quiren-no-such-program", Array<String>()},
        {"no name", String(), Array<String>()},
        {"not executable", u"/", Array<String>()},
        {"null character", u"/bin/echo", Array<String>{String(u"a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(c.program, c.arguments);
        EXPECT_FALSE(result->Successful());
        EXPECT_TRUE(result->Output().IsNull());
        EXPECT_NE(result->Failure(), nullptr);
    }
}

TEST(PlatformUtilPalTest, ExitCodeAndBothStreams) {
    Ref<ProcessExecutionResult> failing = PlatformUtilPal::RunProcess(
        u"python3", Array<String>{u"-c", u"import sys; print('out'); sys.exit(1)"});
    EXPECT_FALSE(failing->Successful());
    EXPECT_EQ(failing->Output(), u"out\n");
    EXPECT_EQ(failing->Failure(), nullptr);

    // Far more than a pipe holds, on both streams at once.
    Ref<ProcessExecutionResult> loud = PlatformUtilPal::RunProcess(
        u"python3",
        Array<String>{
            u"-c",
            u"import sys\nfor i in range(100):\n sys.stdout.write('o'*10000); sys.stderr.write('e'*10000)"});
    EXPECT_TRUE(loud->Successful());
    EXPECT_EQ(loud->Output().Length(), 1000000);
    EXPECT_EQ(loud->StandardError().Length(), 1000000);
}

TEST(PlatformUtilPalTest, HungProgramsAreStopped) {
    struct Case {
        const char* label;
        const char16_t* script;
    } cases[] = {
        {"silent", u"import time; time.sleep(60)"},
        {"closed its output", u"import os, time; os.close(1); os.close(2); time.sleep(60)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto start = std::chrono::steady_clock::now();
        Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(
            u"python3", Array<String>{u"-c", String(std::u16string_view(c.script))}, 300);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_FALSE(result->Successful());
        ASSERT_NE(result->Failure(), nullptr);
        EXPECT_NE(dynamic_cast<const TimeoutException*>(result->Failure().get()), nullptr);
    }
}

}  // namespace
}  // namespace Quiren
