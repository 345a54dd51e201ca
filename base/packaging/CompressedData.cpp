#include "base/packaging/CompressedData.h"

#include <algorithm>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/packaging/ZipStream.h"

namespace Quiren::Common {

ByteArray CompressedData::Create(const ByteArray& bytes, int64_t uncompressedLength, bool compressed) {
    std::vector<uint8_t> record(kMarker, kMarker + kMarkerLength);
    record.reserve(static_cast<size_t>(kMarkerLength + 13 + bytes.Length()));
    IO::LittleEndian::Put64(record, static_cast<uint64_t>(uncompressedLength));
    record.push_back(compressed ? 1 : 0);
    IO::LittleEndian::Put32(record, static_cast<uint32_t>(bytes.Length()));
    IO::LittleEndian::PutBytes(record, bytes.Span());
    return ByteArray(std::span<const uint8_t>(record));
}

bool CompressedData::IsCompressedData(Stream* stream) {
    if (!stream || !IO::StreamUtil::HasEnoughBytesToRead(stream, kMarkerLength))
        return false;
    ByteArray head = IO::StreamUtil::ReadAndReturn(stream, kMarkerLength);
    return std::equal(head.begin(), head.end(), kMarker);
}

ByteArray CompressedData::GetData(const ByteArray& bytes) {
    if (bytes.IsNull())
        return bytes;
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    if (!IsCompressedData(stream.Get()))
        return bytes;
    stream->SetPosition(kMarkerLength);
    return ZipReaderPal::LoadCompressedEntryToMemory(stream.Get())->ToArray();
}

Ref<Stream> CompressedData::GetStream(const Ref<Stream>& stream) {
    if (!IsCompressedData(stream.Get()))
        return stream;
    int64_t position = stream->Position();
    stream->SetPosition(position + kMarkerLength);
    Ref<Stream> result = ZipReaderPal::LoadCompressedEntryToMemory(stream.Get());
    stream->SetPosition(position);
    return result;
}

}  // namespace Quiren::Common
