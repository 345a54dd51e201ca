// The subtables of a character map: formats 2 (read only), 4 and 12.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
class BigEndianBinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Fonts {

class TTEncoding;

// Character code -> glyph index, sorted by code.
using CharMap = Collections::Generic::SortedIntegerListGeneric<int32_t>;

struct CmapEncodingRecord {
    int32_t PlatformId = 0;
    int32_t EncodingId = 0;
    int32_t Format = 0;
    // Absolute stream position of the subtable.
    int64_t Position = 0;
};

class CmapSubtable : public Object {
public:
    [[nodiscard]] const Ref<CharMap>& GetCharMap() const noexcept { return charMap_; }
    [[nodiscard]] int32_t PlatformId() const noexcept { return platformId_; }
    [[nodiscard]] int32_t EncodingId() const noexcept { return encodingId_; }
    [[nodiscard]] int32_t Language() const noexcept { return language_; }
    virtual void Write(IO::BigEndianBinaryWriter& writer) const = 0;
    [[nodiscard]] ByteArray WriteToBytes() const;

protected:
    CmapSubtable(Ref<CharMap> charMap, int32_t platformId, int32_t encodingId, int32_t language)
        : charMap_(std::move(charMap)),
          platformId_(platformId),
          encodingId_(encodingId),
          language_(language) {}

    Ref<CharMap> charMap_;
    int32_t platformId_ = 0;
    int32_t encodingId_ = 0;
    int32_t language_ = 0;
};

// Legacy double-byte codes decoded to Unicode through the record's text encoding.
class CmapSubtableFormat2 final : public CmapSubtable {
public:
    CmapSubtableFormat2(Ref<CharMap> charMap, int32_t platformId, int32_t encodingId, int32_t language)
        : CmapSubtable(std::move(charMap), platformId, encodingId, language) {}
    [[nodiscard]] static Ref<CmapSubtableFormat2> Read(IO::BigEndianBinaryReader& reader,
                                                       const CmapEncodingRecord& record);
    // Raises the not-implemented error.
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    // The first code point the bytes decode to gets the glyph unless already mapped; codes that
    // decode to nothing raise the argument error.
    static void AddGlyph(const ByteArray& codeBytes, int32_t glyph, std::vector<int32_t>& slots,
                         const TTEncoding& encoding);
};

// Written one segment per code; keeps only the codes below U+10000.
class CmapSubtableFormat4 final : public CmapSubtable {
public:
    // More codes than one format-4 subtable can describe (its length is 16 bits).
    static constexpr int32_t kMaxSegments = (65535 - 16) / 8;

    CmapSubtableFormat4(const Ref<CharMap>& charMap, int32_t platformId, int32_t encodingId,
                        int32_t language);
    [[nodiscard]] static Ref<CmapSubtableFormat4> Read(IO::BigEndianBinaryReader& reader,
                                                       const CmapEncodingRecord& record);
    // A map with more than kMaxSegments segments raises the not-supported error.
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] static Ref<CharMap> FilterSupplementaryPlanesChars(const Ref<CharMap>& charMap);
    [[nodiscard]] static Array<int32_t> ReadUInt16Array(IO::BigEndianBinaryReader& reader, int32_t count);
    [[nodiscard]] static Array<int32_t> ReadInt16Array(IO::BigEndianBinaryReader& reader, int32_t count);
    static void WriteInt16Array(const Array<int32_t>& values, IO::BigEndianBinaryWriter& writer);
};

class CmapSubtableFormat12 final : public CmapSubtable {
public:
    // Codes above U+10FFFF, inverted or negative groups, and more codes in all than Unicode has
    // raise "Invalid Format12 'cmap' table entry.".
    static constexpr int64_t kMaxExpandedCodes = 0x110000;

    CmapSubtableFormat12(Ref<CharMap> charMap, int32_t platformId, int32_t encodingId, int32_t language)
        : CmapSubtable(std::move(charMap), platformId, encodingId, language) {}
    [[nodiscard]] static Ref<CmapSubtableFormat12> Read(IO::BigEndianBinaryReader& reader,
                                                        const CmapEncodingRecord& record);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
};

// Builds a sorted char map from a slot array of the 65,536 BMP codes (-1 = no entry), in one pass.
[[nodiscard]] Ref<CharMap> CharMapFromSlots(const std::vector<int32_t>& slots);

}  // namespace Quiren::Fonts
