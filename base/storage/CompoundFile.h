// The lazy, read-only compound-file reader: loads the structures at once and reads stream data
// one sector at a time when a stream is read.
#pragma once

#include <memory>

#include "base/storage/CompoundFileStructure.h"
#include "base/storage/CompoundStorage.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Ss {

// The source stream is borrowed: the caller keeps it open and unchanged while any stream of the
// file is used. Loading failures: see `CompoundFileStructure`; a directory whose first entry is not
// a root storage raises "The structured storage file has no root entry."; reading a small stream of
// a file without a mini stream raises "The structured storage file has no mini stream.".
class CompoundFile {
public:
    explicit CompoundFile(Stream* stream);

    // Built on first access.
    [[nodiscard]] Ref<CompoundStorage> Root();
    // Read on first need; empty when the mini FAT is.
    [[nodiscard]] std::shared_ptr<const ChainData> MiniStream();

private:
    std::shared_ptr<CompoundFileStructure> structure_;
    std::shared_ptr<const ChainData> miniStream_;
    bool miniStreamRead_ = false;
    bool hasMiniStream_ = false;
    Ref<CompoundStorage> root_;
};

}  // namespace Quiren::Ss
