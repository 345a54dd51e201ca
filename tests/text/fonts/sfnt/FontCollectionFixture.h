// Builds a font collection from whole font files, for the tests of collection faces.
#pragma once

#include <algorithm>
#include <vector>

#include "base/core/Array.h"

namespace Quiren::Testing {

inline uint32_t ReadU32(const ByteArray& b, int32_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

inline void WriteU32(ByteArray& b, int32_t at, uint32_t v) {
    for (int32_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A version 1 collection of whole sfnt files laid one after the other, each directory moved.
inline ByteArray FontCollection(const std::vector<ByteArray>& faces) {
    int32_t header = 12 + 4 * static_cast<int32_t>(faces.size());
    int32_t total = header;
    for (const ByteArray& face : faces)
        total += (face.Length() + 3) & ~3;
    ByteArray out(total);
    out[0] = 't', out[1] = 't', out[2] = 'c', out[3] = 'f';
    WriteU32(out, 4, 0x00010000);
    WriteU32(out, 8, static_cast<uint32_t>(faces.size()));
    int32_t at = header;
    for (size_t f = 0; f < faces.size(); ++f) {
        const ByteArray& face = faces[f];
        WriteU32(out, 12 + 4 * static_cast<int32_t>(f), static_cast<uint32_t>(at));
        std::copy(face.Data(), face.Data() + face.Length(), out.Data() + at);
        int32_t numTables = face[4] << 8 | face[5];
        for (int32_t t = 0; t < numTables; ++t) {
            int32_t record = at + 12 + 16 * t + 8;
            WriteU32(out, record, ReadU32(out, record) + static_cast<uint32_t>(at));
        }
        at += (face.Length() + 3) & ~3;
    }
    return out;
}

}  // namespace Quiren::Testing
