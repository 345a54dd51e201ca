// A compound file, read both ways: the lazy reader (every storage walked, every stream read to its
// end) and the reader that loads the whole tree into memory.
#include <vector>

#include "base/storage/CompoundFile.h"
#include "base/storage/FileSystem.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

namespace {

constexpr int64_t kLoadedDrainLimit = int64_t{16} << 20;

void WalkLazy(Stream& source) {
    Ss::CompoundFile file(&source);
    std::vector<Ref<Ss::CompoundStorage>> pending{file.Root()};
    while (!pending.empty()) {
        Ref<Ss::CompoundStorage> storage = pending.back();
        pending.pop_back();
        for (const String& name : storage->Names()) {
            if (Ref<Ss::CompoundStream> stream = storage->GetStream(name)) {
                try {
                    Fuzz::Drain(*stream);
                } catch (const Exception&) {
                    // A broken stream leaves the rest of the tree readable.
                }
            } else if (Ref<Ss::CompoundStorage> child = storage->GetStorage(name)) {
                pending.push_back(child);
            }
        }
    }
}

void WalkLoaded(Stream& source) {
    Ss::FileSystem file(&source);
    std::vector<Ref<Ss::MemoryStorage>> pending{file.Root()};
    while (!pending.empty()) {
        Ref<Ss::MemoryStorage> storage = pending.back();
        pending.pop_back();
        for (const auto& [name, value] : storage->Values()) {
            if (value.stream) {
                // A chain that ends early reads zeros up to the claimed size (below 2 GiB); what
                // the file supplied lies in the first bytes, so draining the whole tail would only
                // slow the fuzzer down.
                value.stream->SetPosition(0);
                Fuzz::Drain(*value.stream, kLoadedDrainLimit);
            } else if (value.storage) {
                pending.push_back(value.storage);
            }
        }
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(compound_file) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    try {
        WalkLazy(*source);
    } catch (const Exception&) {
    }
    source->SetPosition(0);
    WalkLoaded(*source);
}
