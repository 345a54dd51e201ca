// The character map table ('cmap'): one subtable chosen by a fixed preference, read into one sorted
// code -> glyph map, turned into the glyph store, and written back as formats 4 and 12.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "text/fonts/sfnt/CmapSubtable.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class HorizontalMetrics;
class VerticalMetrics;
class TTGlyphHashtable;

class Cmap : public TTTable {
public:
    // Reads the table at the reader's position: a version other than 0 raises "Unexpected cmap
    // table version.", no usable subtable "Cannot find a required cmap encoding record.".
    [[nodiscard]] static Ref<Cmap> Read(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] static std::vector<CmapEncodingRecord> ReadEncodingRecords(
        IO::BigEndianBinaryReader& reader, int32_t numTables);
    [[nodiscard]] static Ref<Cmap> SelectCmapEncoding(IO::BigEndianBinaryReader& reader,
                                                      const std::vector<CmapEncodingRecord>& records);
    [[nodiscard]] static std::optional<CmapEncodingRecord> TryGetEncodingRecord(
        const std::vector<CmapEncodingRecord>& records, int32_t platformId, int32_t encodingId,
        int32_t format);
    // Any encoding of the platform.
    [[nodiscard]] static std::optional<CmapEncodingRecord> TryGetEncodingRecord(
        const std::vector<CmapEncodingRecord>& records, int32_t platformId, int32_t format);

    // One glyph per index with its metrics; glyph 0 is the missing glyph and 0xFFFF maps to it;
    // then every code whose glyph is in range, in code order.
    [[nodiscard]] Ref<TTGlyphHashtable> BuildGlyphs(const HorizontalMetrics& hmtx,
                                                    const VerticalMetrics* vmtx, int32_t numGlyphs) const;
    void Subset(Ref<CharMap> charMap) { charMap_ = std::move(charMap); }
    [[nodiscard]] const Ref<CharMap>& GetCharMap() const noexcept { return charMap_; }
    [[nodiscard]] int32_t Language() const noexcept { return language_; }

    // TTTable: the whole table with the subtables of `BuildSubtables`.
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] virtual std::vector<Ref<CmapSubtable>> BuildSubtables() const = 0;
    [[nodiscard]] virtual bool IsSymbolEncoding() const = 0;

protected:
    Cmap(Ref<CharMap> charMap, int32_t language) : charMap_(std::move(charMap)), language_(language) {}

    Ref<CharMap> charMap_;
    int32_t language_ = 0;
};

// A BMP map written as one format-4 subtable.
class CmapUcs2 final : public Cmap {
public:
    CmapUcs2(Ref<CharMap> charMap, int32_t language, int32_t platformId, int32_t encodingId)
        : Cmap(std::move(charMap), language), platformId_(platformId), encodingId_(encodingId) {}
    [[nodiscard]] std::vector<Ref<CmapSubtable>> BuildSubtables() const override;
    [[nodiscard]] bool IsSymbolEncoding() const override { return platformId_ == 3 && encodingId_ == 0; }
    [[nodiscard]] int32_t PlatformId() const noexcept { return platformId_; }
    [[nodiscard]] int32_t EncodingId() const noexcept { return encodingId_; }

private:
    int32_t platformId_ = 3;
    int32_t encodingId_ = 1;
};

// A full Unicode map written as (3, 1) format 4 and (3, 10) format 12.
class CmapWinUcs4 final : public Cmap {
public:
    CmapWinUcs4(Ref<CharMap> charMap, int32_t language) : Cmap(std::move(charMap), language) {}
    [[nodiscard]] std::vector<Ref<CmapSubtable>> BuildSubtables() const override;
    [[nodiscard]] bool IsSymbolEncoding() const override { return false; }
};

}  // namespace Quiren::Fonts
