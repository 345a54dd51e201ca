// Replays saved inputs through the fuzz targets, without mutation: `fuzz_replay <target> <path>...`
// where a path is a file or a folder of files. Built with the test configuration's sanitizers, so
// an input that brings a fault back fails the run. Every input must also end within a bounded
// amount of work: the limits below are what hostile input may cost.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

#define QUIREN_FUZZ_REPLAY_TARGET(name) int QuirenFuzz_##name(const uint8_t* data, size_t size);
#include "fuzz/ReplayTargets.inc"
#undef QUIREN_FUZZ_REPLAY_TARGET

// The sanitizer runtime's allocation statistics (weak: absent outside sanitizer builds).
extern "C" {
__attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                                    void (*)(const volatile void*));
}

namespace {

struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

constexpr Target kTargets[] = {
#define QUIREN_FUZZ_REPLAY_TARGET(name) {#name, QuirenFuzz_##name},
#include "fuzz/ReplayTargets.inc"
#undef QUIREN_FUZZ_REPLAY_TARGET
};

// A saved input must meet its error in well under the fuzzer's time-out: one second of processor
// time (processor time, not wall time, so a loaded machine does not fail the run).
constexpr double kMaxSeconds = 1.0;
// ... and without holding more than 100 MiB at once, beyond what was allocated before it began.
constexpr size_t kMaxBytes = size_t{100} << 20;

std::atomic<size_t> peakBytes{0};

void OnMalloc(const volatile void*, size_t) {
    size_t now = __sanitizer_get_current_allocated_bytes();
    size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void*) {}

bool CountsMemory() {
    return __sanitizer_get_current_allocated_bytes != nullptr &&
           __sanitizer_install_malloc_and_free_hooks != nullptr;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::exists(path)) {
        files.push_back(path);
    }
    return files;
}

// Runs one input; false when it broke a limit.
bool Replay(const Target& target, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t before = CountsMemory() ? __sanitizer_get_current_allocated_bytes() : 0;
    peakBytes.store(before);
    double start = ProcessSeconds();
    target.run(bytes.data(), bytes.size());
    double seconds = ProcessSeconds() - start;
    size_t used = peakBytes.load() - before;
    std::printf("%s %s: %.3f s, %.1f MiB\n", target.name, file.filename().c_str(), seconds,
                static_cast<double>(used) / (1 << 20));
    bool ok = true;
    if (seconds > kMaxSeconds) {
        std::printf("  FAILED: more than %.1f s\n", kMaxSeconds);
        ok = false;
    }
    if (used > kMaxBytes) {
        std::printf("  FAILED: more than %zu MiB\n", kMaxBytes >> 20);
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_replay <target> [file or folder]...\n");
        return 2;
    }
    const Target* target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                        [&](const Target& t) { return std::strcmp(t.name, argv[1]) == 0; });
    if (target == std::end(kTargets)) {
        std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
        return 2;
    }
    Quiren::Fuzz::Initialize();
    if (CountsMemory())
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    bool ok = true;
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        for (const auto& file : InputsOf(argv[i])) {
            ok = Replay(*target, file) && ok;
            ++count;
        }
    }
    std::printf("%s: %d inputs replayed\n", target->name, count);
    return ok ? 0 : 1;
}
