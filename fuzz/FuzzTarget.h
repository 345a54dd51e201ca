// What every fuzz target shares. A target is one function over the input bytes that hands them to
// a public entry of the library. Only the library's own exceptions are let through: they are the
// fixed errors bad input is meant to meet. Anything else (another exception, a sanitizer report, a
// hang, an allocation the input did not pay for) is a finding.
//
// The same target source builds two ways: as a libFuzzer binary (clang, scripts/fuzz), and, with
// QUIREN_FUZZ_REPLAY defined, as one function of the replay program that runs the saved failing
// inputs under the test build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/String.h"

namespace Quiren::Fuzz {

using Input = std::span<const uint8_t>;

// Text from fuzzed bytes. The first byte picks the form: odd, the rest is UTF-16 little-endian
// (every code unit, lone surrogates included, is reachable); even, every byte is one unit
// (mutations of ASCII grammar stay cheap).
inline String TextFromBytes(Input bytes) {
    if (bytes.empty())
        return String(u"");
    std::u16string units;
    Input rest = bytes.subspan(1);
    if ((bytes[0] & 1) != 0) {
        for (size_t i = 0; i + 1 < rest.size(); i += 2)
            units.push_back(static_cast<char16_t>(rest[i] | (rest[i + 1] << 8)));
    } else {
        units.assign(rest.begin(), rest.end());
    }
    return String(units);
}

// The bytes as they are, for readers that take a byte string.
inline std::string_view AsChars(Input bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Splits the input at the first byte equal to `separator`: the bytes before it and the bytes after.
// Without the byte, the head is empty and the tail is the whole input.
inline std::pair<Input, Input> SplitAt(Input bytes, uint8_t separator) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == separator)
            return {bytes.first(i), bytes.subspan(i + 1)};
    }
    return {Input(), bytes};
}

// Runs one target body; the library's exceptions end the input normally.
template <typename Body>
int RunTarget(const uint8_t* data, size_t size, Body&& body) {
    try {
        body(Input(data, size));
    } catch (const Quiren::Exception&) {
    }
    return 0;
}

// Start-up registrations the module entry makes; called once before the first input.
void Initialize();

}  // namespace Quiren::Fuzz

#ifdef QUIREN_FUZZ_REPLAY
#define QUIREN_FUZZ_TARGET(name)                                     \
    static void FuzzBody_##name(Quiren::Fuzz::Input input);          \
    int QuirenFuzz_##name(const uint8_t* data, size_t size) {        \
        return Quiren::Fuzz::RunTarget(data, size, FuzzBody_##name); \
    }                                                                \
    static void FuzzBody_##name(Quiren::Fuzz::Input input)
#else
#define QUIREN_FUZZ_TARGET(name)                                              \
    static void FuzzBody_##name(Quiren::Fuzz::Input input);                   \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                      \
        Quiren::Fuzz::Initialize();                                           \
        return 0;                                                             \
    }                                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        return Quiren::Fuzz::RunTarget(data, size, FuzzBody_##name);          \
    }                                                                         \
    static void FuzzBody_##name(Quiren::Fuzz::Input input)
#endif
