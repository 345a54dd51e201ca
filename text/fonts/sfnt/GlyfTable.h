// The TrueType glyph data: the 'loca' offsets, reading glyphs out of 'glyf', building a new
// 'glyf' with its 'loca', and glyph records parsed into objects and written back byte-exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/core/MemoryStream.h"
#include "base/drawing/Rectangle.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/util/FixedPoint.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"
#include "text/fonts/sfnt/TTTable.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class TTLocaTable : public TTTable {
public:
    TTLocaTable() = default;
    explicit TTLocaTable(bool isLocaShort) : IsLocaShort(isLocaShort) {}
    // The entry count comes from the length alone; an entry count the stream cannot back raises
    // the end-of-stream error before allocating.
    [[nodiscard]] static Ref<TTLocaTable> Read(IO::BigEndianBinaryReader& reader, uint32_t length,
                                               bool isShort);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    // Short when every entry is even and the largest fits 16 bits halved.
    void ChooseFormat();

    bool IsLocaShort = false;
    std::vector<int32_t> GlyphLocations;
};

// Moves the position of the reader it shares with its owner.
class GlyfTableReader {
public:
    GlyfTableReader(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                    const SfntTableRecordEntry& glyf, bool isLocaShort);

    void LocateGlyph(int32_t index);
    // 0 for an inverted range or one reaching past 'glyf' (such a glyph reads as empty). An index
    // outside 0 .. GlyphCount - 1 raises the index error.
    [[nodiscard]] int32_t GetGlyphLength(int32_t index) const;
    [[nodiscard]] ByteArray GetGlyphBytes(int32_t index);
    // The header box; empty for a glyph shorter than its 10-byte header.
    [[nodiscard]] Drawing::Rectangle ReadGlyphBox(int32_t index);
    [[nodiscard]] int32_t GlyphCount() const noexcept {
        return std::max(0, static_cast<int32_t>(loca_->GlyphLocations.size()) - 1);
    }
    [[nodiscard]] bool IsLocaShort() const noexcept { return isLocaShort_; }
    [[nodiscard]] IO::BigEndianBinaryReader& Reader() noexcept { return *reader_; }

private:
    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed
    SfntTableRecordEntry glyf_;
    Ref<TTLocaTable> loca_;
    bool isLocaShort_ = false;
};

class GlyfTableBuilder {
public:
    explicit GlyfTableBuilder(bool evenLength);

    void StartGlyph();
    // Padded to an even length when the builder was made for a short 'loca'.
    void WriteGlyph(const ByteArray& data);
    void WriteEmptyGlyph() { StartGlyph(); }
    void EndTable();
    void BuildLocaStream();

    [[nodiscard]] const Ref<MemoryStream>& GlyfStream() const noexcept { return glyfStream_; }
    [[nodiscard]] IO::BigEndianBinaryWriter& GlyfWriter() noexcept { return glyfWriter_; }
    [[nodiscard]] TTLocaTable& LocaTable() noexcept { return *loca_; }
    [[nodiscard]] const Ref<MemoryStream>& LocaStream() const noexcept { return locaStream_; }

private:
    Ref<MemoryStream> glyfStream_ = MemoryStream::Create();
    IO::BigEndianBinaryWriter glyfWriter_{glyfStream_.Get()};
    Ref<TTLocaTable> loca_ = MakeRef<TTLocaTable>();
    Ref<MemoryStream> locaStream_ = MemoryStream::Create();
    bool evenLength_ = false;
};

class GlyfTableRecord : public TTTable {
public:
    // A simple or composite record at the reader's position.
    [[nodiscard]] static Ref<GlyfTableRecord> Read(IO::BigEndianBinaryReader& reader);
    void ReadHeader(IO::BigEndianBinaryReader& reader);
    void WriteNumContoursAndBoundingBox(IO::BigEndianBinaryWriter& writer) const;
    void InitPhantomPoints(int32_t leftSideBearing, int32_t advanceWidth) noexcept;
    [[nodiscard]] bool IsEmpty() const noexcept { return NumContours == 0; }
    [[nodiscard]] bool IsComposite() const noexcept { return NumContours < 0; }

    int16_t NumContours = 0;
    int16_t XMin = 0;
    int16_t YMin = 0;
    int16_t XMax = 0;
    int16_t YMax = 0;
    int32_t PhantomPoint1X = 0;
    int32_t PhantomPoint2X = 0;
};

struct SimpleGlyfPoint {
    SimpleGlyfPoint(int32_t dx, int32_t dy, bool onCurve, bool endOfContour, bool overlap = false) noexcept
        : DX(static_cast<int16_t>(dx)),
          DY(static_cast<int16_t>(dy)),
          isOnCurve_(onCurve),
          isEndOfContour_(endOfContour),
          isOverlap_(overlap) {}
    [[nodiscard]] bool IsOnCurve() const noexcept { return isOnCurve_; }
    [[nodiscard]] bool IsEndOfContour() const noexcept { return isEndOfContour_; }
    [[nodiscard]] bool IsOverlap() const noexcept { return isOverlap_; }

    int16_t DX = 0;
    int16_t DY = 0;

private:
    bool isOnCurve_ = false;
    bool isEndOfContour_ = false;
    bool isOverlap_ = false;
};

class SimpleGlyfTableRecord final : public GlyfTableRecord {
public:
    [[nodiscard]] static Ref<SimpleGlyfTableRecord> ReadSimpleRecord(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] static std::vector<int32_t> ReadContourEndPoints(IO::BigEndianBinaryReader& reader,
                                                                   int32_t count);
    [[nodiscard]] static int16_t ReadXyValue(IO::BigEndianBinaryReader& reader, bool isShort,
                                             bool isSameOrPositive);
    void CalculateBoundingBox();
    // Nothing for an empty record.
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] ByteArray BuildFlags() const;
    [[nodiscard]] static uint8_t SelectCoordinateFlag(int32_t value, uint8_t shortFlag,
                                                      uint8_t sameFlag) noexcept;
    // Runs of equal flags as flag | 0x08 and a count of at most 255.
    static void WriteFlags(IO::BigEndianBinaryWriter& writer, const ByteArray& flags);
    static void WriteCoordinate(IO::BigEndianBinaryWriter& writer, int32_t value, bool isShort, bool isSame);

    // Null (absent) for an empty record.
    std::optional<std::vector<SimpleGlyfPoint>> Points;
    ByteArray Instructions;
};

class ComponentGlyphRecord {
public:
    static constexpr uint16_t kArg1And2AreWords = 0x0001;
    static constexpr uint16_t kArgsAreXYValues = 0x0002;
    static constexpr uint16_t kWeHaveAScale = 0x0008;
    static constexpr uint16_t kMoreComponents = 0x0020;
    static constexpr uint16_t kWeHaveXAndYScale = 0x0040;
    static constexpr uint16_t kWeHaveATwoByTwo = 0x0080;
    static constexpr uint16_t kWeHaveInstructions = 0x0100;
    static constexpr uint16_t kUseMyMetrics = 0x0200;

    [[nodiscard]] static ComponentGlyphRecord Read(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;
    // Widens the argument form when a changed argument no longer fits a byte.
    void UpdateXYSizeFlag() noexcept;

    [[nodiscard]] bool Arg1And2AreWords() const noexcept { return Flags & kArg1And2AreWords; }
    [[nodiscard]] bool ArgsAreXYValues() const noexcept { return Flags & kArgsAreXYValues; }
    [[nodiscard]] bool WeHaveAScale() const noexcept { return Flags & kWeHaveAScale; }
    [[nodiscard]] bool MoreComponents() const noexcept { return Flags & kMoreComponents; }
    [[nodiscard]] bool WeHaveXAndYScale() const noexcept { return Flags & kWeHaveXAndYScale; }
    [[nodiscard]] bool WeHaveATwoByTwo() const noexcept { return Flags & kWeHaveATwoByTwo; }
    [[nodiscard]] bool WeHaveInstructions() const noexcept { return Flags & kWeHaveInstructions; }
    [[nodiscard]] bool UseMyMetrics() const noexcept { return Flags & kUseMyMetrics; }

    uint16_t Flags = 0;
    uint16_t GlyphIndex = 0;
    int32_t Arg1 = 0;
    int32_t Arg2 = 0;
    std::optional<FixedPoint2Dot14> XScale;
    std::optional<FixedPoint2Dot14> Scale01;
    std::optional<FixedPoint2Dot14> Scale10;
    std::optional<FixedPoint2Dot14> YScale;
};

class CompositeGlyfTableRecord final : public GlyfTableRecord {
public:
    // More components than the glyph's data could hold raise the end-of-stream error.
    [[nodiscard]] static Ref<CompositeGlyfTableRecord> ReadCompositeRecord(IO::BigEndianBinaryReader& reader);
    void ReadComponents(IO::BigEndianBinaryReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const override;
    [[nodiscard]] bool WeHaveInstructions() const noexcept {
        return !Components.empty() && Components.back().WeHaveInstructions();
    }

    std::vector<ComponentGlyphRecord> Components;
    ByteArray Instructions;
};

}  // namespace Quiren::Fonts
