// The byte-level pieces of Compact Font Format data: the reader over one CFF block, INDEX
// structures, and DICTs with their operand encoding in both directions.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
class BigEndianBinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Fonts {

// Offsets are counted from the first byte of the CFF data, where the reader was made.
class CffReader {
public:
    explicit CffReader(IO::BigEndianBinaryReader& reader);

    [[nodiscard]] ByteArray ReadBytes(int32_t count);
    int32_t ReadCard8();
    int32_t ReadCard16();
    [[nodiscard]] int32_t ReadSid() { return ReadCard16(); }
    [[nodiscard]] int32_t ReadOffSize() { return ReadCard8(); }
    // Offsets must rise and stay within the data that follows them ("Invalid CFF data.").
    [[nodiscard]] std::vector<int32_t> ReadOffsets(int32_t offSize, int32_t count);
    // A negative offset or one past the data raises "Invalid CFF data.".
    void GoToOffset(int64_t offset);
    [[nodiscard]] int64_t Position() const;
    [[nodiscard]] int64_t Remaining() const;
    [[nodiscard]] IO::BigEndianBinaryReader& Reader() noexcept { return *reader_; }

private:
    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed
    int64_t basePosition_ = 0;
};

class CffIndex : public Object {
public:
    CffIndex() = default;
    // Offsets from 1, each item after the one before.
    explicit CffIndex(const std::vector<ByteArray>& items);

    // An offSize outside 1-4 raises "Unexpected offset size."; offsets that fall or reach past the
    // data raise "Invalid CFF data.".
    [[nodiscard]] static Ref<CffIndex> Read(CffReader& reader);
    void Write(IO::BigEndianBinaryWriter& writer) const;
    // An index outside 0 .. count - 1 raises the argument-out-of-range error naming "index".
    [[nodiscard]] ByteArray GetItem(int32_t index) const;
    [[nodiscard]] int32_t ItemsCount() const noexcept { return count_; }
    [[nodiscard]] int32_t Size() const noexcept { return CalculateIndexSize(count_, data_.Length()); }
    [[nodiscard]] static int32_t CalculateIndexSize(int32_t count, int32_t dataLength) noexcept;
    // The same item count; item i kept when kept[i], else `placeholder`. One pass, one copy.
    [[nodiscard]] Ref<CffIndex> Subset(const std::vector<bool>& kept, const ByteArray& placeholder) const;
    [[nodiscard]] static int32_t SelectOffSize(int32_t dataLength) noexcept;

private:
    int32_t count_ = 0;
    std::vector<int32_t> offsets_;
    ByteArray data_ = ByteArray(0);
};

// An operand: an integer or a real; monostate for a slot not yet set.
using CffOperand = std::variant<std::monostate, int32_t, double>;

// Operator keys: b0 for one-byte operators, 1200 + b1 for 12 b1. Keys keep the order they were
// added in; the encoder sorts them.
class CffDict : public Object {
public:
    static constexpr int32_t kCharset = 15;
    static constexpr int32_t kEncoding = 16;
    static constexpr int32_t kCharStrings = 17;
    static constexpr int32_t kPrivate = 18;
    static constexpr int32_t kSubrs = 19;
    static constexpr int32_t kRos = 1230;
    static constexpr int32_t kFdArray = 1236;
    static constexpr int32_t kFdSelect = 1237;

    // A key already present raises the argument error "duplicate".
    void Add(int32_t key, std::vector<CffOperand> operands);
    [[nodiscard]] bool Contains(int32_t key) const noexcept;
    [[nodiscard]] const std::vector<std::pair<int32_t, std::vector<CffOperand>>>& Operators() const noexcept {
        return operators_;
    }
    // The operand as an integer, the default when the operator is absent; an operand missing or
    // not an integer raises "Invalid CFF data.".
    [[nodiscard]] int32_t GetOperand(int32_t key, int32_t index, int32_t defaultValue) const;
    void UpdateOperand(int32_t key, int32_t value, int32_t index, int32_t count);
    void DeleteOperator(int32_t key);

    [[nodiscard]] int32_t Encoding() const { return GetOperand(kEncoding, 0, 0); }
    [[nodiscard]] int32_t CharsetOffset() const { return GetOperand(kCharset, 0, 0); }
    [[nodiscard]] int32_t CharStringsOffset() const { return GetOperand(kCharStrings, 0, 0); }
    [[nodiscard]] int32_t PrivateDictSize() const { return GetOperand(kPrivate, 0, 0); }
    [[nodiscard]] int32_t PrivateDictOffset() const { return GetOperand(kPrivate, 1, 0); }
    [[nodiscard]] int32_t LocalSubrsOffset() const { return GetOperand(kSubrs, 0, 0); }
    [[nodiscard]] int32_t FdArrayOffset() const { return GetOperand(kFdArray, 0, 0); }
    [[nodiscard]] int32_t FdSelectOffset() const { return GetOperand(kFdSelect, 0, 0); }
    [[nodiscard]] bool IsCidFont() const noexcept { return Contains(kRos); }

    [[nodiscard]] ByteArray WriteToBytes() const;
    [[nodiscard]] int32_t CalculateSize() const { return WriteToBytes().Length(); }

private:
    std::vector<std::pair<int32_t, std::vector<CffOperand>>> operators_;
};

class CffDictDecoder {
public:
    CffDictDecoder() = delete;
    // Running out of bytes inside an operand raises "Invalid CFF DICT data."; a nibble 0xD the
    // argument error "Invalid nibble value.".
    [[nodiscard]] static Ref<CffDict> Parse(const ByteArray& bytes);
    // Keys in the order of the format's table (others last, as decoded). An invalid key raises
    // "Invalid operator.", an operand of the wrong kind "Unsupported operand type.".
    static void WriteToStream(IO::BigEndianBinaryWriter& writer, const CffDict& dict);
    static void WriteIntOperand(IO::BigEndianBinaryWriter& writer, int32_t value);
    static void WriteRealOperand(IO::BigEndianBinaryWriter& writer, double value);
    [[nodiscard]] static std::vector<int32_t> GetSortedOperatorKeys(const CffDict& dict);
};

}  // namespace Quiren::Fonts
