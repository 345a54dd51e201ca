#include "base/storage/FileSystem.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "base/storage/Sector.h"
#include "base/storage/ZeroExtendedStream.h"

namespace Quiren::Ss {

using IO::LittleEndian::Put32;

namespace {

constexpr char16_t kRootName[] = u"Root Entry";
// Stream values are copied through a buffer of this size.
constexpr size_t kCopyPiece = 65536;
// FAT sectors listed in the header and in each DIFAT sector.
constexpr int32_t kDifatPerSector = 127;
constexpr int32_t kLinksPerSector = Sector::kSize / 4;

Ref<MemoryStream> ToMemoryStream(std::span<const uint8_t> bytes) {
    Ref<MemoryStream> stream = MemoryStream::Create(static_cast<int32_t>(bytes.size()));
    stream->Write(bytes);
    stream->SetPosition(0);
    return stream;
}

int32_t DivUp(int64_t value, int32_t divisor) {
    return static_cast<int32_t>((value + divisor - 1) / divisor);
}

}  // namespace

// The working state of one save.
struct FileSystem::Writer {
    Stream* out = nullptr;
    Header header;
    SectCollection fat;
    SectCollection miniFat;
    std::vector<uint8_t> mini;
    DirEntryCollection directory;

    static void AppendChain(SectCollection& table, int32_t first, int32_t count) {
        for (int32_t i = 1; i < count; ++i)
            table.Add(first + i);
        table.Add(Sector::ENDOFCHAIN);
    }

    // Writes bytes into consecutive regular sectors; returns the first sector and the count.
    std::pair<int32_t, int32_t> WriteRegular(std::span<const uint8_t> bytes) {
        if (bytes.empty())
            return {Sector::ENDOFCHAIN, 0};
        int64_t start = out->Position();
        int32_t first = Sector::OffsetToSector(start, true);
        out->Write(bytes);
        int32_t count = DivUp(static_cast<int64_t>(bytes.size()), Sector::kSize);
        PadTo(start + static_cast<int64_t>(count) * Sector::kSize);
        AppendChain(fat, first, count);
        return {first, count};
    }

    void PadTo(int64_t target) {
        if (out->Length() < target)
            out->SetLength(target);
        out->SetPosition(target);
    }

    // A stream value: regular sectors from 4096 bytes on, else the mini stream.
    int32_t WriteStreamValue(Stream* value) {
        int64_t length = value->Length();
        if (length == 0)
            return Sector::ENDOFCHAIN;
        bool regular = header.IsBigEnoughForFat(length);
        value->SetPosition(0);
        std::vector<uint8_t> piece(kCopyPiece);
        if (regular) {
            int64_t start = out->Position();
            int32_t first = Sector::OffsetToSector(start, true);
            IO::StreamUtil::CopyStream(value, out);
            int32_t count = DivUp(length, Sector::kSize);
            PadTo(start + static_cast<int64_t>(count) * Sector::kSize);
            AppendChain(fat, first, count);
            return first;
        }
        size_t start = mini.size();
        int32_t first = Sector::OffsetToSector(static_cast<int64_t>(start), false);
        for (;;) {
            int32_t n = value->Read(piece);
            if (n <= 0)
                break;
            mini.insert(mini.end(), piece.begin(), piece.begin() + n);
        }
        int32_t count = DivUp(length, Sector::kMiniSize);
        mini.resize(start + static_cast<size_t>(count) * Sector::kMiniSize, 0);
        AppendChain(miniFat, first, count);
        return first;
    }

    static DirEntry MakeEntry(const String& name, uint8_t type, const Clsid& clsid) {
        DirEntry entry;
        entry.name = name;
        entry.type = type;
        entry.clsid = clsid;
        return entry;
    }

    // Every storage's children become one right-sibling chain in name order, each subtree written
    // right after its storage's entry. Iterative: a loaded tree may be nested very deeply.
    void WriteTree(MemoryStorage& root) {
        DirEntry rootEntry = MakeEntry(kRootName, DirEntry::kTypeRoot, root.GetClsid());
        rootEntry.startSector = Sector::FREESECT;
        directory.Add(std::move(rootEntry));
        struct Frame {
            const MemoryStorage* storage;
            MemoryStorage::Map::const_iterator next;
            int32_t lastEntry;
        };
        std::vector<Frame> frames;
        auto enter = [&](const MemoryStorage& storage, int32_t entryIndex) {
            if (storage.Count() > 0)
                directory[entryIndex].child = directory.Count();
            frames.push_back({&storage, storage.Values().begin(), -1});
        };
        enter(root, 0);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next == frame.storage->Values().end()) {
                frames.pop_back();
                continue;
            }
            if (frame.lastEntry >= 0)
                directory[frame.lastEntry].rightSibling = directory.Count();
            const auto& [name, value] = *frame.next++;
            int32_t index = directory.Count();
            frame.lastEntry = index;
            if (value.storage) {
                directory.Add(MakeEntry(name, DirEntry::kTypeStorage, value.storage->GetClsid()));
                enter(*value.storage, index);  // may reallocate `frames`: `frame` is not used after
            } else if (value.stream) {
                DirEntry entry = MakeEntry(name, DirEntry::kTypeStream, Clsid{});
                entry.size = value.stream->Length();
                directory.Add(std::move(entry));
                int32_t first = WriteStreamValue(value.stream.Get());
                directory[index].startSector = first;
            } else {
                throw InvalidOperationException(u"Unknown object in memory storage.");
            }
        }
    }

    void WriteFatAndDifat() {
        int64_t n = fat.Count();
        int32_t fatSectors = 0;
        int32_t difatSectors = 0;
        for (fatSectors = static_cast<int32_t>(n / kLinksPerSector);; ++fatSectors) {
            difatSectors = fatSectors <= Header::kHeaderDifatCount
                               ? 0
                               : DivUp(fatSectors - Header::kHeaderDifatCount, kDifatPerSector);
            if (static_cast<int64_t>(kLinksPerSector) * fatSectors >= n + fatSectors + difatSectors)
                break;
        }
        int32_t firstFat = static_cast<int32_t>(n);
        std::vector<uint8_t> bytes;
        bytes.reserve(static_cast<size_t>(n + fatSectors + difatSectors) * 4 + Sector::kSize);
        for (int32_t link : fat.Entries())
            Put32(bytes, static_cast<uint32_t>(link));
        for (int32_t i = 0; i < fatSectors; ++i)
            Put32(bytes, static_cast<uint32_t>(Sector::FATSECT));
        for (int32_t i = 0; i < difatSectors; ++i)
            Put32(bytes, static_cast<uint32_t>(Sector::DIFSECT));
        while ((out->Position() + static_cast<int64_t>(bytes.size())) % Sector::kSize != 0) {
            Put32(bytes, static_cast<uint32_t>(Sector::FREESECT));
        }
        out->Write(bytes);
        header.numFatSectors = fatSectors;

        int64_t end = out->Position();
        std::vector<uint8_t> headerDifat;
        int32_t inHeader = std::min(fatSectors, Header::kHeaderDifatCount);
        for (int32_t i = 0; i < inHeader; ++i)
            Put32(headerDifat, static_cast<uint32_t>(firstFat + i));
        while (headerDifat.size() < static_cast<size_t>(Sector::kSize - Header::kDifatOffset)) {
            Put32(headerDifat, static_cast<uint32_t>(Sector::FREESECT));
        }
        out->SetPosition(Header::kDifatOffset);
        out->Write(headerDifat);
        out->SetPosition(end);

        if (fatSectors <= Header::kHeaderDifatCount) {
            header.firstDifatSector = Sector::ENDOFCHAIN;
            header.numDifatSectors = 0;
            return;
        }
        int32_t difatSector = firstFat + fatSectors;
        header.firstDifatSector = difatSector;
        header.numDifatSectors = difatSectors;
        int32_t nextFat = Header::kHeaderDifatCount;
        std::vector<uint8_t> sector;
        while (nextFat < fatSectors) {
            sector.clear();
            for (int32_t i = 0; i < kDifatPerSector && nextFat < fatSectors; ++i) {
                Put32(sector, static_cast<uint32_t>(firstFat + nextFat++));
            }
            while (sector.size() < static_cast<size_t>(Sector::kSize - 4))
                Put32(sector, static_cast<uint32_t>(Sector::FREESECT));
            ++difatSector;
            Put32(sector, static_cast<uint32_t>(nextFat < fatSectors ? difatSector : Sector::ENDOFCHAIN));
            out->Write(sector);
        }
    }

    void Run(MemoryStorage& root) {
        PadTo(Sector::kSize);
        WriteTree(root);
        if (mini.empty()) {
            header.firstMiniFatSector = Sector::ENDOFCHAIN;
            header.numMiniFatSectors = 0;
        } else {
            directory[0].startSector = WriteRegular(mini).first;
            directory[0].size = static_cast<int64_t>(mini.size());
            std::vector<uint8_t> miniFatBytes;
            for (int32_t link : miniFat.Entries())
                Put32(miniFatBytes, static_cast<uint32_t>(link));
            auto [first, count] = WriteRegular(miniFatBytes);
            header.firstMiniFatSector = first;
            header.numMiniFatSectors = count;
        }
        header.firstDirSector = WriteRegular(directory.ToBytes()).first;
        WriteFatAndDifat();
        out->SetPosition(0);
        header.Write(out);
        out->SetPosition(out->Length());
    }
};

FileSystem::FileSystem(Ref<MemoryStorage> root) : root_(std::move(root)) {
    if (!root_)
        throw ArgumentNullException(u"root");
}

FileSystem::FileSystem(const Clsid& clsid) : root_(MakeRef<MemoryStorage>(clsid)) {}

FileSystem::FileSystem(Stream* stream) : structure_(std::make_unique<CompoundFileStructure>()) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    structure_->Load(stream);
}

FileSystem::~FileSystem() = default;

Ref<MemoryStorage> FileSystem::Root() {
    if (!root_ && structure_)
        BuildTree();
    return root_;
}

const ChainData* FileSystem::MiniStream() {
    if (!miniStreamRead_) {
        miniStreamRead_ = true;
        bool has = false;
        ChainData data = structure_->ReadMiniStream(CompoundFileStructure::ChainMode::Tolerant, has);
        if (has)
            miniStream_ = std::make_unique<ChainData>(std::move(data));
    }
    return miniStream_.get();
}

Ref<Stream> FileSystem::ReadStreamEntry(const DirEntry& entry) {
    bool regular = structure_->header.IsBigEnoughForFat(entry.size);
    const ChainData* mini = regular ? nullptr : MiniStream();
    if (!regular && (structure_->header.MiniFatLength() == 0 || !mini))
        return MemoryStream::Create();
    ChainData data = structure_->ReadChain(entry.startSector, entry.size, entry.size, false,
                                           CompoundFileStructure::ChainMode::Tolerant, mini);
    if (static_cast<int64_t>(data.bytes.size()) == data.length)
        return ToMemoryStream(data.bytes);
    return ZeroExtendedStream::Create(std::move(data));
}

void FileSystem::BuildTree() {
    Ref<MemoryStorage> root;
    structure_->WalkTree([&](DirEntry& entry, void* parent) -> void* {
        auto* parentStorage = static_cast<MemoryStorage*>(parent);
        if (entry.type == DirEntry::kTypeStream) {
            // Sizes of 2 GiB or more do not fit an in-memory stream; such entries are skipped.
            if (static_cast<int32_t>(entry.size) < 0)
                return nullptr;
            parentStorage->Add(entry.name, ReadStreamEntry(entry));
            return nullptr;
        }
        Ref<MemoryStorage> storage = MakeRef<MemoryStorage>(entry.clsid);
        if (!parentStorage) {
            root = storage;
        } else {
            parentStorage->Add(entry.name, storage);
        }
        return storage.Get();
    });
    if (!root)
        root = MakeRef<MemoryStorage>();
    root_ = root;
}

bool FileSystem::IsStructuredStorage(Stream* stream) {
    int64_t position = stream->Position();
    uint8_t bytes[4] = {};
    int32_t read = 0;
    while (read < 4) {
        int32_t n = stream->Read(std::span<uint8_t>(bytes + read, static_cast<size_t>(4 - read)));
        if (n <= 0)
            break;
        read += n;
    }
    stream->SetPosition(position);
    return read == 4 && std::equal(bytes, bytes + 4, StructuredStorageSignature().begin());
}

bool FileSystem::IsStructuredStorage(const ByteArray& bytes, int32_t count) {
    if (bytes.IsNull() || count < 4 || bytes.Length() < 4)
        return false;
    return std::equal(bytes.begin(), bytes.begin() + 4, StructuredStorageSignature().begin());
}

const ByteArray& FileSystem::StructuredStorageSignature() {
    static const ByteArray signature{0xD0, 0xCF, 0x11, 0xE0};
    return signature;
}

bool FileSystem::ContainsInRootStorage(const String& name) {
    return structure_ && structure_->directory.GetEntryInRoot(name) != nullptr;
}

Ref<MemoryStream> FileSystem::ReadOneSectorFromStreamInRootStorage(const String& name) {
    DirEntry* entry = structure_ ? structure_->directory.GetEntryInRoot(name) : nullptr;
    if (!entry)
        throw InvalidOperationException(Format(u"Cannot find directory entry {0}.", name));
    bool regular = structure_->header.IsBigEnoughForFat(entry->size);
    const ChainData* mini = regular ? nullptr : MiniStream();
    ChainData data = structure_->ReadChain(entry->startSector, entry->size, Sector::kSize, false,
                                           CompoundFileStructure::ChainMode::Tolerant, mini);
    data.bytes.resize(static_cast<size_t>(data.length), 0);  // at most 512 bytes
    return ToMemoryStream(data.bytes);
}

void FileSystem::Save(Stream* stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    Ref<MemoryStorage> root = Root();
    if (!stream->CanSeek()) {
        Ref<MemoryStream> buffer = MemoryStream::Create();
        Save(buffer.Get());
        buffer->SetPosition(0);
        IO::StreamUtil::CopyStream(buffer.Get(), stream);
        return;
    }
    Writer writer;
    writer.out = stream;
    writer.Run(*root);
}

}  // namespace Quiren::Ss
