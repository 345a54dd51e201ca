// WOFF 1.0: the web font container written from a subset's tables, and read back into sfnt.
#pragma once

#include <cstdint>
#include <vector>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/Array.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/IFontBuilder.h"

namespace Quiren {
class Stream;
}
namespace Quiren::IO {
class BigEndianBinaryReader;
class BigEndianBinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Fonts {

// One entry of a read table directory.
struct WoffTableDirectory {
    String Name;
    uint32_t Offset = 0;
    uint32_t CompLength = 0;
    uint32_t OrigLength = 0;
    uint32_t Checksum = 0;
    [[nodiscard]] bool IsCompressed() const noexcept { return CompLength != OrigLength; }

    [[nodiscard]] static WoffTableDirectory Read(IO::BigEndianBinaryReader& reader);
    // Most significant byte first, each byte one character.
    [[nodiscard]] static String TagToString(uint32_t tag);
};

class WoffConverter {
public:
    // A table's declared length, and all of them together, above which the file is refused before
    // anything is allocated: far beyond any real font, small enough that a tiny compressed input
    // cannot ask for gigabytes.
    static constexpr uint32_t kMaxTableLength = 64u << 20;
    static constexpr uint64_t kMaxTotalLength = 256u << 20;

    WoffConverter() = delete;

    // An sfnt file; null when the input does not start with the WOFF signature. Lengths above the
    // limits raise "The WOFF font is too large."; a compressed table inflates to at most its
    // declared length.
    [[nodiscard]] static ByteArray Convert(Stream* input);
    // The directory the stream can back; a count it cannot raises the end-of-stream error first.
    [[nodiscard]] static std::vector<WoffTableDirectory> ReadTableDirectories(
        IO::BigEndianBinaryReader& reader, int32_t count);
};

// Tables sorted by tag; each compressed when that makes it shorter. The 'head' array is changed in
// place (its checksum adjustment) when the file is written.
class WoffBuilder final : public IFontBuilder {
public:
    static constexpr uint32_t kSignature = 0x774F4646;

    WoffBuilder() = default;
    explicit WoffBuilder(uint32_t sfntVersion) : version_(sfntVersion) {}

    void SetSfntVersion(uint32_t version) override { version_ = version; }
    void AddTable(const String& tag, const ByteArray& bytes) override;
    [[nodiscard]] ByteArray WriteFileToByteArray() override;
    // The stream must be seekable, empty and at position 0.
    void WriteFileToStream(Stream* stream) override;

    [[nodiscard]] static uint32_t CalculateChecksum(const ByteArray& data);
    [[nodiscard]] uint32_t CalculateCheckSumAdjustment(const ByteArray& head) const;
    [[nodiscard]] int64_t CalculateTotalSfntSize() const;

private:
    uint32_t version_ = 0x00010000;
    Ref<Collections::Generic::SortedStringListGeneric<ByteArray>> tables_ =
        MakeRef<Collections::Generic::SortedStringListGeneric<ByteArray>>(true);
};

}  // namespace Quiren::Fonts
