// The structures of a loaded compound file (header, FAT, mini FAT, directory) and the routines
// that read them and follow sector chains; shared by the lazy reader `CompoundFile` and the eager
// reader `FileSystem`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/storage/DirEntryCollection.h"
#include "base/storage/Header.h"
#include "base/storage/SectCollection.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Ss {

// The bytes of a chain: `bytes` holds what the file supplied, `length` the logical length; the
// bytes from bytes.size() up to length are zeros that were never allocated.
struct ChainData {
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    // Copies [offset, offset + out.size()) into out, zeros beyond the physical bytes; returns the
    // count inside the logical length.
    size_t CopyTo(int64_t offset, std::span<uint8_t> out) const;
};

// Bad input: every count in the header is checked against the sectors the file can hold before it
// drives a loop or an allocation; chains stop at a sector already visited, so no chain reads more
// than the file holds; a directory chain that comes back to a sector fails with the cycles text.
class CompoundFileStructure {
public:
    // How chains treat damage: `Lazy` fails on a link outside the table (the list's index error);
    // `Tolerant` stops there and at sectors beyond the end of the file, leaving zeros.
    enum class ChainMode { Lazy, Tolerant };

    // Steps 1-6 of loading: header, DIFAT, FAT, zero-FAT check, mini FAT and directory. The
    // stream is borrowed and must stay open while chains are read.
    void Load(Stream* stream);

    // Reads min(size, limit) bytes of the chain from `start`: regular sectors of the file when
    // forced or when the size reaches the cutoff, else mini sectors of `miniStream`.
    ChainData ReadChain(int32_t start, int64_t size, int64_t limit, bool forceRegular, ChainMode mode,
                        const ChainData* miniStream);
    // Entry 0's chain in regular sectors (the mini stream), or an empty chain when the mini FAT is
    // empty. `hasMiniStream` is false when entry 0 has no starting sector.
    ChainData ReadMiniStream(ChainMode mode, bool& hasMiniStream);

    // Walks the directory tree from entry 0 in the reader's order (entry, child, left, right),
    // without recursion, each entry at most once. `visit` gets the entry and its parent's handle
    // (null for the root, the first root-storage entry) and returns the handle for the entry's
    // children (storages) or ignores it (streams). Entries of an unknown type raise "Unknown type of
    // directory entry in the structured storage."; an entry reached before any root "The
    // structured storage file has no root entry.".
    void WalkTree(const std::function<void*(DirEntry& entry, void* parent)>& visit);

    Stream* source = nullptr;  // borrowed
    int64_t sourceLength = 0;
    Header header;
    SectCollection fat;
    SectCollection miniFat;
    DirEntryCollection directory;

private:
    [[nodiscard]] int64_t FileSectorCount() const;
    void ReadDifatAndFat(SectCollection& difat);
    void CheckZeroFat() const;
    void ReadDirectory();
    size_t ReadAt(int64_t offset, std::span<uint8_t> out);

    // Visit marks of `ReadChain`, one per table entry.
    std::vector<uint32_t> fatMarks_;
    std::vector<uint32_t> miniFatMarks_;
    uint32_t chainStamp_ = 0;
};

}  // namespace Quiren::Ss
