// Reads a compound file into a `MemoryStorage` tree and writes such a tree as a compound file
// (version 3, 512-byte sectors).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/storage/CompoundFileStructure.h"
#include "base/storage/MemoryStorage.h"

namespace Quiren {
class Stream;
class MemoryStream;
}  // namespace Quiren

namespace Quiren::Ss {

// Loading keeps the source stream (borrowed) until the tree is built on the first `Root` access;
// then every stream is in memory. Loading failures: see `CompoundFileStructure`; a stream chain
// that ends early or leaves the file keeps the bytes read and reads zeros for the rest.
//
// Saving writes every stream once, in one forward pass: regular streams, the mini stream, the mini
// FAT, the directory, the FAT and the DIFAT, then the header. A name of more than 31 code units
// raises "The name '{0}' is too long for writing to structured storage."; an error leaves the
// output partly written.
class FileSystem {
public:
    explicit FileSystem(Ref<MemoryStorage> root);
    explicit FileSystem(const Clsid& clsid);
    explicit FileSystem(Stream* stream);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    [[nodiscard]] Ref<MemoryStorage> Root();

    // True when the next four bytes are D0 CF 11 E0; the position is restored.
    static bool IsStructuredStorage(Stream* stream);
    static bool IsStructuredStorage(const ByteArray& bytes, int32_t count);
    static const ByteArray& StructuredStorageSignature();

    // Whether the root has a child named exactly `name` (case-sensitive); no tree is built.
    [[nodiscard]] bool ContainsInRootStorage(const String& name);
    // At most the first 512 bytes of that child; absent raises "Cannot find directory entry {0}.".
    [[nodiscard]] Ref<MemoryStream> ReadOneSectorFromStreamInRootStorage(const String& name);

    void Save(Stream* stream);

private:
    void BuildTree();
    Ref<Stream> ReadStreamEntry(const DirEntry& entry);
    const ChainData* MiniStream();

    // Saving.
    struct Writer;

    std::unique_ptr<CompoundFileStructure> structure_;
    std::unique_ptr<ChainData> miniStream_;
    bool miniStreamRead_ = false;
    Ref<MemoryStorage> root_;
};

}  // namespace Quiren::Ss
