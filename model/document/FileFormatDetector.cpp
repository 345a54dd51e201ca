#include "model/document/FileFormatDetector.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/platform/CustomTextReader.h"
#include "base/storage/FileSystem.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/FileFormatProbes.h"

namespace Quiren::Tarnel {

namespace {

constexpr std::array<uint8_t, 4> kZipSignature = {0x50, 0x4B, 0x03, 0x04};
// An archive without entries is only its end record.
constexpr std::array<uint8_t, 4> kEmptyZipSignature = {0x50, 0x4B, 0x05, 0x06};
constexpr std::array<uint8_t, 8> kCompoundSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::array<uint8_t, 5> kPdfSignature = {'%', 'P', 'D', 'F', '-'};

// Puts the stream back at the start however detection ends.
class RewindGuard {
public:
    explicit RewindGuard(Stream& stream) noexcept : stream_(stream) {}
    RewindGuard(const RewindGuard&) = delete;
    RewindGuard& operator=(const RewindGuard&) = delete;
    ~RewindGuard() {
        try {
            stream_.SetPosition(0);
        } catch (...) {  // NOLINT(bugprone-empty-catch): a stream that cannot seek back keeps its place
        }
    }

private:
    Stream& stream_;
};

template <size_t N>
bool StartsWith(std::span<const uint8_t> head, const std::array<uint8_t, N>& signature) {
    return head.size() >= N && std::equal(signature.begin(), signature.end(), head.begin());
}

}  // namespace

Ref<FileFormatInfo> FileFormatDetector::Detect(Stream& stream) {
    RewindGuard rewind(stream);
    auto info = MakeRef<FileFormatInfo>();
    stream.SetPosition(0);
    std::array<uint8_t, 8> buffer{};
    int32_t count = 0;
    while (count < static_cast<int32_t>(buffer.size())) {
        int32_t read = stream.Read(std::span<uint8_t>(buffer).subspan(static_cast<size_t>(count)));
        if (read <= 0)
            break;
        count += read;
    }
    auto head = std::span<const uint8_t>(buffer).first(static_cast<size_t>(count));
    stream.SetPosition(0);

    if (StartsWith(head, kZipSignature) || StartsWith(head, kEmptyZipSignature)) {
        DetectZip(stream, *info);
        return info;
    }
    if (StartsWith(head, kCompoundSignature)) {
        DetectCompound(stream, *info);
        return info;
    }
    if (StartsWith(head, kPdfSignature)) {
        info->SetLoadFormat(LoadFormat::Pdf);
        return info;
    }
    if (auto mobi = FileFormatProbes::GetMobiProbe()) {
        int32_t version = mobi(stream);
        stream.SetPosition(0);
        if (version == 1 || version == 2) {
            info->SetLoadFormat(version == 1 ? LoadFormat::Mobi : LoadFormat::Azw3);
            return info;
        }
    }
    return DetectText(stream, info);
}

void FileFormatDetector::DetectZip(Stream& stream, FileFormatInfo& info) {
    info.SetIsZipPackage(true);
    {
        Common::ZipReaderPal archive(&stream);
        while (archive.MoveToNextEntry()) {
            FileFormatProbes::ZipEntryProbe probe =
                FileFormatProbes::GetZipEntryProbe(archive.EntryFileName());
            if (!probe || archive.EntryLength() > kMaxProbedEntryBytes)
                continue;
            Ref<MemoryStream> entry = archive.LoadEntryToMemory();
            entry->SetPosition(0);
            probe(*entry, info);
        }
    }
    if (info.LoadFormat() != LoadFormat::Unknown)
        return;
    if (auto epub = FileFormatProbes::GetTextProbe(FileFormatProbes::TextSlot::Epub)) {
        stream.SetPosition(0);
        Common::CustomTextReader reader(stream);
        if (Ref<FileFormatInfo> found = epub(reader)) {
            info.SetLoadFormat(found->LoadFormat());
            info.SetEncoding(Ref<Quiren::Encoding>(found->Encoding()));
        }
    }
}

void FileFormatDetector::DetectCompound(Stream& stream, FileFormatInfo& info) {
    auto fileSystem = std::make_shared<Ss::FileSystem>(&stream);
    // A package encrypted with a password lives in a compound file beside its encryption header;
    // its reader decrypts it and the load detects the result again.
    if (fileSystem->ContainsInRootStorage(u"EncryptionInfo") &&
        fileSystem->ContainsInRootStorage(u"EncryptedPackage")) {
        info.SetLoadFormat(LoadFormat::Docx);
        info.SetIsEncrypted(true);
        info.SetFileSystem(std::move(fileSystem));
        return;
    }
    for (auto slot : {FileFormatProbes::CompoundSlot::Doc, FileFormatProbes::CompoundSlot::MsWorks}) {
        auto probe = FileFormatProbes::GetCompoundProbe(slot);
        if (probe && probe(*fileSystem, info)) {
            info.SetFileSystem(std::move(fileSystem));
            return;
        }
    }
}

Ref<FileFormatInfo> FileFormatDetector::DetectText(Stream& stream, Ref<FileFormatInfo> info) {
    using Slot = FileFormatProbes::TextSlot;
    Common::CustomTextReader reader(stream);
    for (Slot slot : {Slot::Mhtml, Slot::Chm, Slot::Html, Slot::Xml, Slot::Rtf, Slot::Markdown, Slot::Txt}) {
        auto probe = FileFormatProbes::GetTextProbe(slot);
        if (!probe)
            continue;
        // Every probe starts from the first character, HTML from the byte-order mark's encoding.
        if (slot == Slot::Html)
            reader.SetEncodingByBom();
        else
            reader.StepFirst();
        Ref<FileFormatInfo> found = probe(reader);
        if (!found || found->LoadFormat() == LoadFormat::Unknown)
            continue;
        // The HTML detector answers for several kinds of markup; only HTML itself is taken.
        if (slot == Slot::Html && found->LoadFormat() != LoadFormat::Html)
            continue;
        return found;
    }
    return info;
}

}  // namespace Quiren::Tarnel
