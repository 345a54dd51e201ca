// Byte-at-a-time and block access to memory and file streams: the binary readers and writers of
// fonts, images and compound files sit on these paths.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"

namespace {

using namespace Quiren;

constexpr int32_t kBytes = 1 << 20;

void BM_MemoryStreamWriteByte(benchmark::State& state) {
    for (auto _ : state) {
        Ref<MemoryStream> stream = MemoryStream::Create();
        for (int32_t i = 0; i < kBytes; ++i)
            stream->WriteByte(static_cast<uint8_t>(i));
        benchmark::DoNotOptimize(stream->Length());
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_MemoryStreamWriteByte);

void BM_MemoryStreamReadByte(benchmark::State& state) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray(kBytes));
    for (auto _ : state) {
        stream->SetPosition(0);
        int64_t sum = 0;
        for (int32_t b; (b = stream->ReadByte()) >= 0;)
            sum += b;
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_MemoryStreamReadByte);

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/quiren-bench-XXXXXX";
        path_ = ::mkdtemp(pattern) ? pattern : "";
    }
    ~TempFolder() {
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    String File(const char* name) const { return String::FromUtf8(path_ + "/" + name); }

private:
    std::string path_;
};

void BM_FileStreamWriteThenReadByte(benchmark::State& state) {
    TempFolder folder;
    const String path = folder.File("bench.bin");
    for (auto _ : state) {
        Ref<FileStream> stream = FileStream::Open(path, FileMode::Create);
        for (int32_t i = 0; i < kBytes; ++i)
            stream->WriteByte(static_cast<uint8_t>(i));
        stream->SetPosition(0);
        int64_t sum = 0;
        for (int32_t b; (b = stream->ReadByte()) >= 0;)
            sum += b;
        benchmark::DoNotOptimize(sum);
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * kBytes * 2);
}
BENCHMARK(BM_FileStreamWriteThenReadByte);

void BM_FileStreamBlocks(benchmark::State& state) {
    TempFolder folder;
    const String path = folder.File("blocks.bin");
    std::vector<uint8_t> block(static_cast<size_t>(state.range(0)), 1);
    for (auto _ : state) {
        Ref<FileStream> stream = FileStream::Open(path, FileMode::Create);
        for (int32_t written = 0; written < kBytes; written += static_cast<int32_t>(block.size()))
            stream->Write(block);
        stream->SetPosition(0);
        while (stream->Read(block) > 0) {
        }
        stream->Close();
    }
    state.SetBytesProcessed(state.iterations() * kBytes * 2);
}
BENCHMARK(BM_FileStreamBlocks)->Arg(16)->Arg(65536);

}  // namespace

BENCHMARK_MAIN();
