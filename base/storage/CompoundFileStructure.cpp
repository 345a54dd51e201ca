#include "base/storage/CompoundFileStructure.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "base/storage/Sector.h"

namespace Quiren::Ss {
namespace {

// DIFAT sectors hold 127 FAT sector numbers and the number of the next DIFAT sector.
constexpr int32_t kDifatEntriesPerSector = 127;
// The zero-FAT check looks at this many leading entries.
constexpr int32_t kZeroFatProbe = 10;

[[noreturn]] void ThrowCorrupt() {
    throw FileCorruptedException();
}

}  // namespace

size_t ChainData::CopyTo(int64_t offset, std::span<uint8_t> out) const {
    if (offset < 0 || offset >= length)
        return 0;
    size_t count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(out.size()), length - offset));
    size_t physical = 0;
    if (offset < static_cast<int64_t>(bytes.size())) {
        physical = std::min(count, bytes.size() - static_cast<size_t>(offset));
        std::memcpy(out.data(), bytes.data() + offset, physical);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(physical),
              out.begin() + static_cast<std::ptrdiff_t>(count), 0);
    return count;
}

int64_t CompoundFileStructure::FileSectorCount() const {
    return sourceLength <= Sector::kSize ? 0
                                         : (sourceLength - Sector::kSize + Sector::kSize - 1) / Sector::kSize;
}

size_t CompoundFileStructure::ReadAt(int64_t offset, std::span<uint8_t> out) {
    source->SetPosition(offset);
    size_t read = 0;
    while (read < out.size()) {
        int32_t n = source->Read(out.subspan(read));
        if (n <= 0)
            break;
        read += static_cast<size_t>(n);
    }
    return read;
}

void CompoundFileStructure::Load(Stream* stream) {
    source = stream;
    sourceLength = stream->Length();
    header = Header::Read(stream);
    // Counts from the header must fit the file before they drive loops or allocations.
    int64_t sectors = FileSectorCount();
    if (header.numFatSectors < 0 || header.numFatSectors > sectors)
        ThrowCorrupt();
    if (header.numDifatSectors < 0 || header.numDifatSectors > sectors)
        ThrowCorrupt();
    if (header.numMiniFatSectors < 0 || header.numMiniFatSectors > sectors)
        ThrowCorrupt();
    SectCollection difat;
    ReadDifatAndFat(difat);
    CheckZeroFat();
    ChainData miniFatBytes = ReadChain(header.firstMiniFatSector, header.MiniFatLength(),
                                       header.MiniFatLength(), true, ChainMode::Tolerant, nullptr);
    // Missing bytes of the mini FAT read as zero entries; the length is bounded by the file.
    miniFatBytes.bytes.resize(static_cast<size_t>(miniFatBytes.length), 0);
    miniFat = SectCollection(miniFatBytes.bytes);
    ReadDirectory();
}

void CompoundFileStructure::ReadDifatAndFat(SectCollection& difat) {
    int32_t inHeader = std::min(header.numFatSectors, Header::kHeaderDifatCount);
    ByteArray bytes(Sector::kSize);
    source->SetPosition(Header::kDifatOffset);
    IO::StreamUtil::Read(source, bytes, 0, inHeader * 4);
    difat.Append(bytes.Span().first(static_cast<size_t>(inHeader) * 4));
    int32_t sector = header.firstDifatSector;
    for (int32_t i = 0; i < header.numDifatSectors; ++i) {
        source->SetPosition(Sector::SectorToOffset(sector, true));
        IO::StreamUtil::Read(source, bytes, 0, Sector::kSize);
        difat.Append(bytes.Span().first(kDifatEntriesPerSector * 4));
        sector = static_cast<int32_t>(IO::LittleEndian::Get32(bytes.Data() + kDifatEntriesPerSector * 4));
    }
    std::vector<uint8_t> fatBytes(static_cast<size_t>(Sector::kSize));
    for (int32_t i = 0; i < header.numFatSectors; ++i) {
        // The bytes of a FAT sector cut off by the end of the file read as FREESECT.
        std::fill(fatBytes.begin(), fatBytes.end(), 0xFF);
        ReadAt(Sector::SectorToOffset(difat[i], true), fatBytes);
        fat.Append(fatBytes);
    }
}

void CompoundFileStructure::CheckZeroFat() const {
    int32_t probe = std::min(kZeroFatProbe, fat.Count());
    for (int32_t i = 0; i < probe; ++i) {
        if (fat[i] != 0)
            return;
    }
    throw InvalidOperationException(u"The FAT in the structured storage document seems to be corrupted.");
}

void CompoundFileStructure::ReadDirectory() {
    directory = DirEntryCollection();
    std::unordered_set<int32_t> visited;
    std::vector<uint8_t> bytes(static_cast<size_t>(Sector::kSize));
    int32_t sector = header.firstDirSector;
    while (sector != Sector::ENDOFCHAIN) {
        int64_t offset = Sector::SectorToOffset(sector, true);
        // Sectors past the end of the file hold nothing; the chain is not followed there.
        if (offset >= sourceLength)
            break;
        size_t read = ReadAt(offset, bytes);
        for (int32_t i = 0; i < 4; ++i) {
            size_t start = static_cast<size_t>(i) * DirEntry::kSize;
            size_t available = read > start ? std::min<size_t>(read - start, DirEntry::kSize) : 0;
            directory.Add(DirEntry::Parse(std::span<const uint8_t>(bytes.data() + start, available)));
        }
        visited.insert(sector);
        sector = fat[sector];
        if (visited.count(sector)) {
            throw InvalidOperationException(
                u"The structured storage file seems to be corrupt. FAT contains cycles.");
        }
    }
}

ChainData CompoundFileStructure::ReadChain(int32_t start, int64_t size, int64_t limit, bool forceRegular,
                                           ChainMode mode, const ChainData* miniStream) {
    ChainData result;
    int64_t n = std::max<int64_t>(0, std::min(size, limit));
    result.length = n;
    bool regular = forceRegular || header.IsBigEnoughForFat(size);
    if (!regular && !miniStream)
        return result;
    const SectCollection& table = regular ? fat : miniFat;
    int32_t sectorSize = regular ? Sector::kSize : Sector::kMiniSize;
    int64_t available = regular ? sourceLength : miniStream->length;
    // A chain visits each sector once: a cycle ends it, so it never reads more than the source.
    // The marks are stamps of one table-sized array kept for all chains, so that reading many
    // small streams does not clear a large array each time.
    std::vector<uint32_t>& marks = regular ? fatMarks_ : miniFatMarks_;
    if (marks.size() != static_cast<size_t>(table.Count()))
        marks.assign(static_cast<size_t>(table.Count()), 0);
    uint32_t stamp = ++chainStamp_;
    std::vector<uint8_t> piece(static_cast<size_t>(sectorSize));
    int64_t copied = 0;
    int32_t sector = start;
    while (sector != Sector::ENDOFCHAIN && sector != Sector::FREESECT && copied < n) {
        bool inTable = static_cast<uint32_t>(sector) < static_cast<uint32_t>(table.Count());
        if (inTable) {
            if (marks[static_cast<size_t>(sector)] == stamp)
                break;
            marks[static_cast<size_t>(sector)] = stamp;
        }
        int64_t offset = Sector::SectorToOffset(sector, regular);
        if (offset >= available)
            break;
        size_t want = static_cast<size_t>(std::min<int64_t>(sectorSize, n - copied));
        std::span<uint8_t> target(piece.data(), want);
        size_t got = regular ? ReadAt(offset, target) : miniStream->CopyTo(offset, target);
        if (got > 0) {
            result.bytes.resize(static_cast<size_t>(copied), 0);
            result.bytes.insert(result.bytes.end(), piece.begin(),
                                piece.begin() + static_cast<std::ptrdiff_t>(got));
        }
        copied += static_cast<int64_t>(want);
        if (!inTable && mode == ChainMode::Tolerant)
            break;
        sector = table[sector];  // outside the table: the list's index error
    }
    return result;
}

ChainData CompoundFileStructure::ReadMiniStream(ChainMode mode, bool& hasMiniStream) {
    hasMiniStream = false;
    if (header.MiniFatLength() == 0 || directory.Count() == 0)
        return {};
    const DirEntry& root = directory[0];
    if (root.startSector == Sector::FREESECT)
        return {};
    hasMiniStream = true;
    return ReadChain(root.startSector, root.size, root.size, true, mode, nullptr);
}

void CompoundFileStructure::WalkTree(const std::function<void*(DirEntry& entry, void* parent)>& visit) {
    struct Pending {
        int32_t index;
        void* parent;
    };
    if (directory.Count() == 0)
        return;
    std::vector<Pending> pending{{0, nullptr}};
    bool rootSeen = false;
    while (!pending.empty()) {
        Pending item = pending.back();
        pending.pop_back();
        DirEntry& entry = directory[item.index];
        if (entry.visited)
            continue;
        entry.visited = true;
        if (entry.type == DirEntry::kTypeEmpty)
            continue;
        void* handle = nullptr;
        switch (entry.type) {
            case DirEntry::kTypeStorage:
            case DirEntry::kTypeRoot:
            case DirEntry::kTypeStream:
                if (!item.parent && (entry.type != DirEntry::kTypeRoot || rootSeen)) {
                    throw InvalidOperationException(u"The structured storage file has no root entry.");
                }
                rootSeen = rootSeen || !item.parent;
                handle = visit(entry, item.parent);
                break;
            default:
                throw InvalidOperationException(
                    u"Unknown type of directory entry in the structured storage.");
        }
        // Pushed in reverse so that the child's subtree comes first, then the left, then the right.
        auto push = [&](int32_t link, void* parent) {
            if (directory.GetSafe(&entry, link))
                pending.push_back({link, parent});
        };
        push(entry.rightSibling, item.parent);
        push(entry.leftSibling, item.parent);
        if (entry.type != DirEntry::kTypeStream)
            push(entry.child, handle);
    }
}

}  // namespace Quiren::Ss
