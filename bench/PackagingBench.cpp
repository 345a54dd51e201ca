// Hot paths of the containers: inflating a zip entry on demand, writing an archive, reading
// big-endian font tables, and saving and loading a compound file.
#include <benchmark/benchmark.h>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/packaging/ZipStream.h"
#include "base/packaging/ZipUtilPal.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/storage/FileSystem.h"

namespace {

using namespace Quiren;

ByteArray Sample(int32_t count) {
    ByteArray bytes(count);
    for (int32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + i / 1000) & 0xFF);
    return bytes;
}

void BM_ZipStreamSequentialRead(benchmark::State& state) {
    ByteArray data = Sample(4 << 20);
    ByteArray packed = Common::ZipUtilPal::Deflate(data, 0);
    ByteArray buffer(8192);
    for (auto _ : state) {
        Ref<Zip::ZipStream> stream = MakeRef<Zip::ZipStream>(packed, data.Length(), true);
        int64_t total = 0;
        for (int32_t n; (n = stream->Read(buffer, 0, buffer.Length())) > 0;)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * data.Length());
}
BENCHMARK(BM_ZipStreamSequentialRead);

void BM_ZipWriteArchive(benchmark::State& state) {
    ByteArray data = Sample(1 << 20);
    for (auto _ : state) {
        Ref<MemoryStream> output = MemoryStream::Create();
        Common::ZipWriterPal writer(output.Get());
        std::vector<Ref<MemoryStream>> inputs;
        for (int i = 0; i < 8; ++i) {
            inputs.push_back(MemoryStream::Create(data, false));
            writer.AddEntry(String(u"part.xml"), inputs.back().Get());
        }
        writer.Finish();
        benchmark::DoNotOptimize(output->Length());
    }
    state.SetBytesProcessed(state.iterations() * 8 * data.Length());
}
BENCHMARK(BM_ZipWriteArchive);

void BM_BigEndianReadUInt32(benchmark::State& state) {
    Ref<MemoryStream> stream = MemoryStream::Create(Sample(1 << 16), false);
    IO::BigEndianBinaryReader reader(stream.Get());
    for (auto _ : state) {
        stream->SetPosition(0);
        uint32_t sum = 0;
        for (int i = 0; i < (1 << 14); ++i)
            sum += reader.ReadUInt32();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (1 << 14));
}
BENCHMARK(BM_BigEndianReadUInt32);

void BM_CompoundFileSaveAndLoad(benchmark::State& state) {
    Ref<Ss::MemoryStorage> root = MakeRef<Ss::MemoryStorage>();
    for (int i = 0; i < 1000; ++i) {
        Ref<MemoryStream> stream = MemoryStream::Create();
        ByteArray bytes = Sample(i % 3 == 0 ? 9000 : 700);
        stream->Write(bytes, 0, bytes.Length());
        root->Add(Format(u"stream{0}", i), stream);
    }
    for (auto _ : state) {
        Ref<MemoryStream> file = MemoryStream::Create();
        Ss::FileSystem(root).Save(file.Get());
        file->SetPosition(0);
        Ss::FileSystem loaded(file.Get());
        benchmark::DoNotOptimize(loaded.Root()->Count());
    }
}
BENCHMARK(BM_CompoundFileSaveAndLoad);

}  // namespace

BENCHMARK_MAIN();
