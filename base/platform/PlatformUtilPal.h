// Which operating system the library runs on, and running an external program to completion.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/platform/ProcessExecutionResult.h"

namespace Quiren {

class PlatformUtilPal {
public:
    PlatformUtilPal() = delete;

    // Platform codes that other code switches on. Detection gives only Windows, Linux or macOS.
    static constexpr int32_t kWindows = 0;
    static constexpr int32_t kLinux = 1;
    static constexpr int32_t kMacOS = 2;
    static constexpr int32_t kAndroid = 3;
    static constexpr int32_t kIOS = 4;

    // The bound on a program's run: helpers such as the font matcher answer in well under a second,
    // so one that needs half a minute is hung and must not block the caller for ever.
    static constexpr int32_t kDefaultTimeoutMilliseconds = 30000;
    // The bound on each of standard output and standard error: the largest answer expected (a full
    // font list) is a few hundred kilobytes; a program that writes more is stopped.
    static constexpr int32_t kMaxOutputBytes = 16 * 1024 * 1024;

    // Computed at every call.
    static int32_t GetPlatform() noexcept;
    static bool IsWindows() noexcept { return GetPlatform() == kWindows; }
    static bool IsLinux() noexcept { return GetPlatform() == kLinux; }
    static bool IsAndroid() noexcept { return GetPlatform() == kAndroid; }
    static bool IsUnixLike() noexcept {
        int32_t platform = GetPlatform();
        return platform >= kLinux && platform <= kIOS;
    }

    // Runs `program` (found through PATH when it has no slash) with `arguments` (null or empty for
    // none) as its argument vector, never through a shell: each argument arrives unchanged, spaces
    // and quotes included. Standard input is empty; standard output and error are read as UTF-8,
    // both at once, so a program filling either pipe cannot stall. Blocks until the program exits.
    //
    // Never throws for the program's sake: a program that cannot be started (missing, not
    // executable, no name, an argument with U+0000), runs past `timeoutMilliseconds` or writes more
    // than `kMaxOutputBytes` is killed if running and reaped, and the result has null texts,
    // `Successful` false and the reason as `Failure`.
    static Ref<ProcessExecutionResult> RunProcess(const String& program, const Array<String>& arguments,
                                                  int32_t timeoutMilliseconds = kDefaultTimeoutMilliseconds);
};

}  // namespace Quiren
