#include "base/packaging/ZipReaderPal.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/CompressedData.h"
#include "base/packaging/ZipFormat.h"
#include "base/packaging/ZipStream.h"

namespace Quiren::Common {
namespace {

// Entry data is pulled from libzip in pieces of this size.
constexpr int32_t kReadPiece = 65536;

constexpr char16_t kSizeMismatch[] = u"The entry's data does not match its declared size.";

[[noreturn]] void ThrowZip(zip_error_t* error) {
    String text = String::FromUtf8(zip_error_strerror(error));
    throw ZipException(text);
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

const ByteArray& ZipReaderPal::FileHeaderSignature() {
    static const ByteArray signature = [] {
        ByteArray a{0x50, 0x4B, 0x03, 0x04};
        return a;
    }();
    return signature;
}

ZipReaderPal::ZipReaderPal(Stream* stream, const String& password) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    data_ = IO::StreamUtil::ReadToEnd(stream);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data_.data(), data_.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ZipException(u"Cannot open the zip archive.");
    }
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) {
        zip_source_free(source);
        String text = String::FromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw ZipException(text);
    }
    zip_error_fini(&error);
    hasPassword_ = !password.IsEmpty();
    if (hasPassword_)
        zip_set_default_password(archive_, password.ToUtf8().c_str());
    count_ = zip_get_num_entries(archive_, 0);
}

ZipReaderPal::~ZipReaderPal() {
    Dispose();
}

void ZipReaderPal::Dispose() {
    if (archive_)
        zip_discard(archive_);
    archive_ = nullptr;
}

bool ZipReaderPal::MoveToNextEntry() {
    if (!archive_)
        throw ObjectDisposedException();
    if (index_ < count_)
        ++index_;
    return index_ < count_;
}

void ZipReaderPal::CheckCurrent() const {
    if (!archive_ || index_ < 0 || index_ >= count_)
        throw InvalidOperationException();
}

String ZipReaderPal::EntryFileName() const {
    CheckCurrent();
    // Strict: an unmarked name is IBM437, a name with bit 11 UTF-8; libzip hands out UTF-8.
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(index_), ZIP_FL_ENC_STRICT);
    if (!name)
        ThrowZip(zip_get_error(archive_));
    return String::FromUtf8(name);
}

int64_t ZipReaderPal::EntryLength() const {
    CheckCurrent();
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index_), 0, &st) != 0)
        ThrowZip(zip_get_error(archive_));
    return static_cast<int64_t>(st.size);
}

DateTime ZipReaderPal::EntryLastModified() const {
    CheckCurrent();
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index_), 0, &st) != 0)
        ThrowZip(zip_get_error(archive_));
    // libzip turned the DOS fields into seconds through the local time zone; turn them back.
    std::tm local{};
    localtime_r(&st.mtime, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59), DateTimeKind::Local);
}

bool ZipReaderPal::IsCompressedEntry() const {
    CheckCurrent();
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index_), 0, &st) != 0)
        ThrowZip(zip_get_error(archive_));
    return st.comp_method == ZIP_CM_DEFLATE;
}

template <typename Sink>
void ZipReaderPal::ReadEntry(bool compressed, Sink&& sink) {
    CheckCurrent();
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index_), 0, &st) != 0)
        ThrowZip(zip_get_error(archive_));
    uint64_t declared = compressed ? st.comp_size : st.size;
    if (compressed && st.encryption_method == ZIP_EM_TRAD_PKWARE)
        declared -= std::min<uint64_t>(declared, 12);
    // libzip (1.7) loses the entry's data source when, with a password set, it cannot decrypt the
    // entry's encryption method; such an entry is refused here with libzip's own text instead.
    if (hasPassword_ && st.encryption_method != ZIP_EM_NONE &&
        !zip_encryption_method_supported(st.encryption_method, 0)) {
        throw ZipException(u"Encryption method not supported");
    }
    zip_flags_t flags = compressed ? ZIP_FL_COMPRESSED : 0;
    std::unique_ptr<zip_file_t, FileCloser> file(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index_), flags));
    if (!file)
        ThrowZip(zip_get_error(archive_));
    // libzip checks the CRC once the data has been read to its end. The declared size is only a
    // bound: the data must match it, and nothing beyond it is handed out.
    ByteArray buffer(kReadPiece);
    uint64_t total = 0;
    for (;;) {
        zip_int64_t n = zip_fread(file.get(), buffer.Data(), kReadPiece);
        if (n < 0)
            ThrowZip(zip_file_get_error(file.get()));
        if (n == 0)
            break;
        total += static_cast<uint64_t>(n);
        if (total > declared)
            throw ZipException(kSizeMismatch);
        sink(buffer, static_cast<int32_t>(n));
    }
    if (total != declared)
        throw ZipException(kSizeMismatch);
}

void ZipReaderPal::ExtractEntryToStream(Stream* stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    ReadEntry(false, [stream](const ByteArray& piece, int32_t n) { stream->Write(piece, 0, n); });
}

Ref<MemoryStream> ZipReaderPal::LoadEntryToMemory() {
    Ref<MemoryStream> result = MemoryStream::Create();
    ExtractEntryToStream(result.Get());
    result->SetPosition(0);
    return result;
}

ByteArray ZipReaderPal::LoadEntryToByteArray() {
    std::vector<uint8_t> bytes;
    ReadEntry(false, [&bytes](const ByteArray& piece, int32_t n) {
        bytes.insert(bytes.end(), piece.Data(), piece.Data() + n);
    });
    return ByteArray(std::span<const uint8_t>(bytes));
}

ByteArray ZipReaderPal::GetEntryCompressedBytes() {
    try {
        std::vector<uint8_t> bytes;
        ReadEntry(true, [&bytes](const ByteArray& piece, int32_t n) {
            bytes.insert(bytes.end(), piece.Data(), piece.Data() + n);
        });
        return ByteArray(std::span<const uint8_t>(bytes));
    } catch (const ZipException&) {
        throw;
    } catch (const Exception& e) {
        throw ZipException(u"Cannot extract compressed bytes", e.Clone());
    }
}

Ref<Zip::ZipStream> ZipReaderPal::LoadCompressedEntryToMemory() {
    bool compressed = IsCompressedEntry();
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index_), 0, &st) != 0)
        ThrowZip(zip_get_error(archive_));
    ByteArray bytes = GetEntryCompressedBytes();
    std::optional<uint32_t> crc;
    if (st.valid & ZIP_STAT_CRC)
        crc = st.crc;
    // A stored entry's bytes are the data; its CRC is checked on the same path.
    return MakeRef<Zip::ZipStream>(bytes, EntryLength(), compressed, crc);
}

ByteArray ZipReaderPal::LoadCompressedEntryToByteArray() {
    ByteArray bytes = GetEntryCompressedBytes();
    return CompressedData::Create(bytes, EntryLength(), IsCompressedEntry());
}

Ref<Zip::ZipStream> ZipReaderPal::LoadCompressedEntryToMemory(Stream* stream) {
    try {
        if (!stream)
            throw ArgumentNullException(u"stream");
        ByteArray head(13);
        int32_t got = 0;
        while (got < 13) {
            int32_t n = stream->Read(head, got, 13 - got);
            if (n <= 0)
                throw EndOfStreamException();
            got += n;
        }
        uint64_t length = IO::LittleEndian::Get64(head.Data());
        bool compressed = head[8] != 0;
        uint32_t count = IO::LittleEndian::Get32(head.Data() + 9);
        if (static_cast<int64_t>(length) < 0 || static_cast<int32_t>(count) < 0)
            throw EndOfStreamException();
        // The count is checked against what the stream holds before anything is allocated.
        if (stream->CanSeek() && static_cast<int64_t>(count) > stream->Length() - stream->Position()) {
            throw EndOfStreamException();
        }
        std::vector<uint8_t> bytes;
        ByteArray buffer(kReadPiece);
        while (bytes.size() < count) {
            int32_t want = static_cast<int32_t>(std::min<size_t>(kReadPiece, count - bytes.size()));
            int32_t n = stream->Read(buffer, 0, want);
            if (n <= 0)
                throw EndOfStreamException();
            bytes.insert(bytes.end(), buffer.Data(), buffer.Data() + n);
        }
        return MakeRef<Zip::ZipStream>(ByteArray(std::span<const uint8_t>(bytes)),
                                       static_cast<int64_t>(length), compressed);
    } catch (const ZipException&) {
        throw;
    } catch (const Exception& e) {
        throw ZipException(u"Cannot create ZipStream from byte array", e.Clone());
    }
}

}  // namespace Quiren::Common
