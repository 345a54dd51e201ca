// Builds, saves and inspects compound files for the storage tests.
#pragma once

#include <cstdint>
#include <string>

#include "base/core/MemoryStream.h"
#include "base/io/LittleEndian.h"
#include "base/storage/FileSystem.h"

namespace Quiren::Ss::Testing {

inline ByteArray Pattern(int32_t count, int32_t seed = 0) {
    ByteArray bytes(count);
    for (int32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + seed + i / 256) & 0xFF);
    return bytes;
}

inline Ref<Stream> StreamOf(const ByteArray& bytes) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    stream->Write(bytes, 0, bytes.Length());
    return stream;
}

inline ByteArray Save(const Ref<MemoryStorage>& root) {
    Ref<MemoryStream> output = MemoryStream::Create();
    FileSystem(root).Save(output.Get());
    return output->ToArray();
}

inline ByteArray ReadAll(Stream* stream) {
    stream->SetPosition(0);
    Ref<MemoryStream> copy = MemoryStream::Create();
    ByteArray buffer(4096);
    for (int32_t n; (n = stream->Read(buffer, 0, buffer.Length())) > 0;)
        copy->Write(buffer, 0, n);
    return copy->ToArray();
}

inline uint32_t U32(const ByteArray& bytes, int32_t offset) {
    return IO::LittleEndian::Get32(bytes.Data() + offset);
}
inline void SetU32(ByteArray& bytes, int32_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
// Byte offset of directory entry `n` when the directory starts at `firstDirSector`.
inline int32_t EntryOffset(const ByteArray& file, int32_t n) {
    return static_cast<int32_t>((U32(file, 48) + 1) * 512 + n * 128);
}

}  // namespace Quiren::Ss::Testing
