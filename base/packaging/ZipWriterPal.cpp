#include "base/packaging/ZipWriterPal.h"

#include <algorithm>
#include <memory>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/packaging/ZipFormat.h"
#include "base/packaging/ZlibCodec.h"
#include "base/util/EncodingUtil.h"

namespace Quiren::Common {
namespace {

using namespace ZipFormat;

constexpr char16_t kSizeOverflowText[] =
    u"Compressed or Uncompressed size, or offset exceeds the maximum value. Consider setting the Zip64Mode "
    u"save "
    u"option.";
constexpr char16_t kOffsetOverflowText[] =
    u"Offset within the zip archive exceeds 0xFFFFFFFF. Consider setting the Zip64Mode save option.";
// Input is read in pieces of this size while an entry is compressed.
constexpr int32_t kCopyBufferSize = 65536;
constexpr uint16_t kVersionDefault = 20;
constexpr uint16_t kVersionZip64 = 45;
constexpr int32_t kIbm437 = 437;

bool IsAlreadyCompressedName(const String& name) {
    static constexpr std::u16string_view kExtensions[] = {u"mp3",  u"png", u"docx", u"xlsx",
                                                          u"pptx", u"jpg", u"zip"};
    int32_t dot = name.LastIndexOf(u'.');
    if (dot < 1)
        return false;
    String extension = name.Substring(dot + 1);
    for (auto e : kExtensions) {
        if (extension.EqualsIgnoreCase(String(e)))
            return true;
    }
    return false;
}

// The DOS fields hold a wall-clock reading; years outside 1980..2107 are clamped.
void ToDos(DateTime t, uint16_t& dosTime, uint16_t& dosDate) {
    int32_t year = t.Year();
    if (year < 1980) {
        dosTime = 0;
        dosDate = (1 << 5) | 1;
        return;
    }
    if (year > 2107) {
        dosTime = (23 << 11) | (59 << 5) | 29;
        dosDate = static_cast<uint16_t>((127 << 9) | (12 << 5) | 31);
        return;
    }
    dosTime = static_cast<uint16_t>((t.Hour() << 11) | (t.Minute() << 5) | (t.Second() / 2));
    dosDate = static_cast<uint16_t>(((year - 1980) << 9) | (t.Month() << 5) | t.Day());
}

// Names are written in IBM437; a name that page cannot hold is written in UTF-8 and marked so
// (general-purpose bit 11) rather than losing characters.
void EncodeName(const String& name, std::vector<uint8_t>& bytes, bool& utf8) {
    auto view = name.View();
    utf8 = false;
    if (std::all_of(view.begin(), view.end(), [](char16_t c) { return c < 0x80; })) {
        bytes.assign(view.begin(), view.end());
        return;
    }
    Ref<Encoding> ibm437 = EncodingUtil::GetEncoding(kIbm437);
    ByteArray encoded = ibm437->GetBytes(view);
    if (ibm437->GetString(encoded) == name) {
        bytes.assign(encoded.begin(), encoded.end());
        return;
    }
    std::string text = name.ToUtf8();
    bytes.assign(text.begin(), text.end());
    utf8 = true;
}

}  // namespace

ZipWriterPal::ZipWriterPal(Stream* output, int32_t compressionLevel, int32_t zip64Option)
    : output_(output), level_(compressionLevel), zip64Option_(zip64Option) {
    if (!output)
        throw ArgumentNullException(u"stream");
    if (compressionLevel < 0 || compressionLevel > 9)
        throw ArgumentOutOfRangeException(u"compressionLevel");
    if (zip64Option < 0 || zip64Option > 2)
        throw ArgumentOutOfRangeException(u"zip64Option");
}

ZipWriterPal::~ZipWriterPal() = default;

void ZipWriterPal::AddEntry(const String& name, Stream* stream) {
    AddEntry(name, stream, DateTime::MinValue());
}

void ZipWriterPal::AddEntry(const String& name, Stream* stream, DateTime modified) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    // The UTC reading is stored as if it were local time, as the packages we write have always had.
    DateTime wallClock =
        modified == DateTime::MinValue() ? DateTime::OutputNow() : modified.ToUniversalTime();
    AddEntryCore(name, stream, ByteArray(), false, wallClock);
}

void ZipWriterPal::AddStoredEntry(const String& name, const ByteArray& bytes) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    AddEntryCore(name, nullptr, bytes, true, DateTime::OutputNow());
}

void ZipWriterPal::AddEntryCore(const String& name, Stream* stream, ByteArray bytes, bool forceStored,
                                DateTime wallClock) {
    if (name.IsEmpty())
        throw ArgumentException(u"The argument cannot be null or empty string.", u"name");
    Entry entry;
    entry.stream = stream;
    entry.bytes = std::move(bytes);
    entry.forceStored = forceStored || level_ == 0 || IsAlreadyCompressedName(name);
    EncodeName(name, entry.name, entry.utf8Name);
    if (entry.name.size() > 0xFFFF)
        throw ArgumentException(u"The entry name is too long.", u"name");
    ToDos(wallClock, entry.dosTime, entry.dosDate);
    entries_.push_back(std::move(entry));
}

void ZipWriterPal::Finish() {
    std::vector<Written> written(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        WriteEntry(entries_[i], written[i]);
    WriteCentralDirectory(written);
    output_->Flush();
}

void ZipWriterPal::WriteBytes(const std::vector<uint8_t>& bytes) {
    output_->Write(bytes);
    written_ += bytes.size();
}

void ZipWriterPal::WriteEntry(const Entry& entry, Written& written) {
    // The data is gathered (and compressed) first: the local header carries the sizes and CRC.
    // Deflated entries are compressed piece by piece, so only the compressed form is held.
    uint32_t crc = 0;
    uint64_t size = 0;
    bool stored = entry.forceStored;
    std::vector<uint8_t> data;
    std::unique_ptr<ZlibDeflater> deflater;
    auto consume = [&](std::span<const uint8_t> piece) {
        crc = UpdateCrc(crc, piece);
        size += piece.size();
        if (stored) {
            data.insert(data.end(), piece.begin(), piece.end());
            return;
        }
        if (!deflater)
            deflater = std::make_unique<ZlibDeflater>(0, level_);
        deflater->Compress(piece, false, data);
    };
    if (entry.stream) {
        std::vector<uint8_t> buffer(kCopyBufferSize);
        for (int32_t n; (n = entry.stream->Read(buffer)) > 0;)
            consume(std::span<const uint8_t>(buffer.data(), n));
    } else {
        consume(entry.bytes.Span());
    }
    if (deflater)
        deflater->Compress({}, true, data);
    // An empty entry is stored: no deflate stream at all.
    if (size == 0) {
        stored = true;
        data.clear();
    }

    written.method = stored ? kMethodStored : kMethodDeflate;
    written.crc = crc;
    written.uncompressedSize = size;
    written.compressedSize = data.size();
    written.offset = written_;
    bool sizesOverflow = NeedsZip64(size) || NeedsZip64(data.size());
    if (zip64Option_ == 0) {
        if (sizesOverflow)
            throw ZipException(kSizeOverflowText);
        if (NeedsZip64(written.offset))
            throw ZipException(kOffsetOverflowText);
    }
    written.zip64 = zip64Option_ == 2 || sizesOverflow;

    std::vector<uint8_t> header;
    Put32(header, kLocalHeaderSignature);
    Put16(header, written.zip64 ? kVersionZip64 : kVersionDefault);
    Put16(header, entry.utf8Name ? kFlagUtf8Name : 0);
    Put16(header, written.method);
    Put16(header, entry.dosTime);
    Put16(header, entry.dosDate);
    Put32(header, crc);
    Put32(header, written.zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(data.size()));
    Put32(header, written.zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(size));
    Put16(header, static_cast<uint16_t>(entry.name.size()));
    Put16(header, written.zip64 ? 20 : 0);
    header.insert(header.end(), entry.name.begin(), entry.name.end());
    if (written.zip64) {
        Put16(header, kZip64ExtraId);
        Put16(header, 16);
        Put64(header, size);
        Put64(header, data.size());
    }
    WriteBytes(header);
    WriteBytes(data);
}

void ZipWriterPal::WriteCentralDirectory(const std::vector<Written>& written) {
    uint64_t directoryOffset = written_;
    std::vector<uint8_t> directory;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const Written& w = written[i];
        bool always = zip64Option_ == 2;
        bool bigUncompressed = always || NeedsZip64(w.uncompressedSize);
        bool bigCompressed = always || NeedsZip64(w.compressedSize);
        bool bigOffset = always || NeedsZip64(w.offset);
        uint16_t extraLength =
            static_cast<uint16_t>((bigUncompressed ? 8 : 0) + (bigCompressed ? 8 : 0) + (bigOffset ? 8 : 0));
        bool zip64 = extraLength > 0;
        Put32(directory, kCentralHeaderSignature);
        Put16(directory, zip64 ? kVersionZip64 : kVersionDefault);  // made by: MS-DOS
        Put16(directory, zip64 || w.zip64 ? kVersionZip64 : kVersionDefault);
        Put16(directory, entry.utf8Name ? kFlagUtf8Name : 0);
        Put16(directory, w.method);
        Put16(directory, entry.dosTime);
        Put16(directory, entry.dosDate);
        Put32(directory, w.crc);
        Put32(directory, bigCompressed ? 0xFFFFFFFFu : static_cast<uint32_t>(w.compressedSize));
        Put32(directory, bigUncompressed ? 0xFFFFFFFFu : static_cast<uint32_t>(w.uncompressedSize));
        Put16(directory, static_cast<uint16_t>(entry.name.size()));
        Put16(directory, zip64 ? static_cast<uint16_t>(extraLength + 4) : 0);
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, bigOffset ? 0xFFFFFFFFu : static_cast<uint32_t>(w.offset));
        directory.insert(directory.end(), entry.name.begin(), entry.name.end());
        if (zip64) {
            Put16(directory, kZip64ExtraId);
            Put16(directory, extraLength);
            if (bigUncompressed)
                Put64(directory, w.uncompressedSize);
            if (bigCompressed)
                Put64(directory, w.compressedSize);
            if (bigOffset)
                Put64(directory, w.offset);
        }
    }
    uint64_t directorySize = directory.size();
    uint64_t count = entries_.size();
    bool endOverflow = count >= 0xFFFF || NeedsZip64(directoryOffset) || NeedsZip64(directorySize);
    if (zip64Option_ == 0 && endOverflow)
        throw ZipException(kSizeOverflowText);
    WriteBytes(directory);

    std::vector<uint8_t> end;
    if (zip64Option_ == 2 || endOverflow) {
        uint64_t zip64EndOffset = written_;
        Put32(end, kZip64EndSignature);
        Put64(end, 44);  // size of the rest of this record
        Put16(end, kVersionZip64);
        Put16(end, kVersionZip64);
        Put32(end, 0);
        Put32(end, 0);
        Put64(end, count);
        Put64(end, count);
        Put64(end, directorySize);
        Put64(end, directoryOffset);
        Put32(end, kZip64LocatorSignature);
        Put32(end, 0);
        Put64(end, zip64EndOffset);
        Put32(end, 1);
    }
    Put32(end, kEndSignature);
    Put16(end, 0);
    Put16(end, 0);
    uint16_t shortCount = count >= 0xFFFF ? 0xFFFF : static_cast<uint16_t>(count);
    Put16(end, shortCount);
    Put16(end, shortCount);
    Put32(end, NeedsZip64(directorySize) ? 0xFFFFFFFFu : static_cast<uint32_t>(directorySize));
    Put32(end, NeedsZip64(directoryOffset) ? 0xFFFFFFFFu : static_cast<uint32_t>(directoryOffset));
    Put16(end, 0);
    WriteBytes(end);
}

}  // namespace Quiren::Common
