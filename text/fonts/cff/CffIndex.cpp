#include "text/fonts/cff/CffIndex.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/core/MemoryStream.h"
#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Fonts {

namespace {

[[noreturn]] void ThrowInvalidData() {
    throw InvalidOperationException(u"Invalid CFF data.");
}

[[noreturn]] void ThrowNibble() {
    throw ArgumentException(u"Invalid nibble value.");
}

bool IsOffsetOperator(int32_t key) {
    return key == 15 || key == 16 || key == 17 || key == 18 || key == 19 || key == 1236 || key == 1237;
}

// The order the format gives the DICT operators in.
constexpr int32_t kOrder[] = {1220, 1230, 0,    1,    1200, 2,    3,    4,    1201, 1202, 1203, 1204, 1205,
                              1206, 1207, 13,   5,    1208, 14,   15,   16,   17,   1221, 1222, 1223, 1231,
                              1232, 1233, 1234, 1235, 1237, 1236, 1238, 18,   6,    7,    8,    9,    1209,
                              1210, 1211, 10,   11,   1212, 1213, 1214, 1217, 1218, 1219, 20,   21,   19};
static_assert(std::size(kOrder) == 52);

int32_t Rank(int32_t key) {
    const int32_t* found = std::find(std::begin(kOrder), std::end(kOrder), key);
    return found == std::end(kOrder) ? -1 : static_cast<int32_t>(found - std::begin(kOrder));
}

}  // namespace

// Reader.

CffReader::CffReader(IO::BigEndianBinaryReader& reader)
    : reader_(&reader), basePosition_(reader.BaseStream()->Position()) {}

ByteArray CffReader::ReadBytes(int32_t count) {
    if (count < 0 || count > Remaining())
        ThrowInvalidData();
    return reader_->ReadBytes(count);
}

int32_t CffReader::ReadCard8() {
    return reader_->ReadByte();
}

int32_t CffReader::ReadCard16() {
    return reader_->ReadUInt16();
}

int64_t CffReader::Position() const {
    return reader_->BaseStream()->Position();
}

int64_t CffReader::Remaining() const {
    Stream* stream = reader_->BaseStream();
    return stream->Length() - stream->Position();
}

void CffReader::GoToOffset(int64_t offset) {
    Stream* stream = reader_->BaseStream();
    if (offset < 0 || basePosition_ + offset > stream->Length())
        ThrowInvalidData();
    stream->SetPosition(basePosition_ + offset);
}

std::vector<int32_t> CffReader::ReadOffsets(int32_t offSize, int32_t count) {
    if (offSize < 1 || offSize > 4)
        throw InvalidOperationException(u"Unexpected offset size.");
    if (int64_t{offSize} * count > Remaining())
        ThrowInvalidData();
    std::vector<int32_t> offsets(static_cast<size_t>(count));
    for (int32_t& offset : offsets) {
        uint32_t value = 0;
        for (int32_t i = 0; i < offSize; ++i)
            value = value << 8 | static_cast<uint32_t>(ReadCard8());
        offset = static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX));
    }
    return offsets;
}

// INDEX.

CffIndex::CffIndex(const std::vector<ByteArray>& items) {
    count_ = static_cast<int32_t>(items.size());
    if (items.empty())
        return;
    offsets_.push_back(1);
    std::vector<uint8_t> data;
    for (const ByteArray& item : items) {
        data.insert(data.end(), item.begin(), item.end());
        offsets_.push_back(offsets_.back() + item.Length());
    }
    data_ = ByteArray(std::span<const uint8_t>(data));
}

Ref<CffIndex> CffIndex::Read(CffReader& reader) {
    Ref<CffIndex> index = MakeRef<CffIndex>();
    index->count_ = reader.ReadCard16();
    if (index->count_ == 0)
        return index;
    int32_t offSize = reader.ReadOffSize();
    index->offsets_ = reader.ReadOffsets(offSize, index->count_ + 1);
    // Offsets start at 1 and rise within the data after them: anything else would let an item
    // reach outside the INDEX.
    if (index->offsets_.front() != 1)
        ThrowInvalidData();
    for (size_t i = 1; i < index->offsets_.size(); ++i)
        if (index->offsets_[i] < index->offsets_[i - 1])
            ThrowInvalidData();
    index->data_ = reader.ReadBytes(index->offsets_.back() - 1);
    return index;
}

Ref<CffIndex> CffIndex::Subset(const std::vector<bool>& kept, const ByteArray& placeholder) const {
    auto result = MakeRef<CffIndex>();
    result->count_ = count_;
    if (count_ == 0)
        return result;
    std::vector<uint8_t> data;
    result->offsets_.reserve(offsets_.size());
    result->offsets_.push_back(1);
    for (int32_t i = 0; i < count_; ++i) {
        const auto item = static_cast<size_t>(i);
        if (item < kept.size() && kept[item]) {
            const auto start = static_cast<size_t>(offsets_[item] - 1);
            const auto end = static_cast<size_t>(offsets_[item + 1] - 1);
            data.insert(data.end(), data_.begin() + static_cast<ptrdiff_t>(start),
                        data_.begin() + static_cast<ptrdiff_t>(end));
        } else {
            data.insert(data.end(), placeholder.begin(), placeholder.end());
        }
        // Placeholders can outgrow empty items; offsets must stay 32-bit.
        if (data.size() >= static_cast<size_t>(INT32_MAX))
            throw InvalidOperationException(u"Invalid CFF data.");
        result->offsets_.push_back(static_cast<int32_t>(data.size()) + 1);
    }
    result->data_ = ByteArray(std::span<const uint8_t>(data));
    return result;
}

ByteArray CffIndex::GetItem(int32_t index) const {
    if (index < 0 || index >= count_)
        throw ArgumentOutOfRangeException(u"index");
    int32_t start = offsets_[static_cast<size_t>(index)] - 1;
    int32_t end = offsets_[static_cast<size_t>(index) + 1] - 1;
    return ByteArray(data_.Span().subspan(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

int32_t CffIndex::SelectOffSize(int32_t dataLength) noexcept {
    int64_t last = int64_t{dataLength} + 1;
    if (last < 256)
        return 1;
    if (last < 65536)
        return 2;
    if (last < 16777216)
        return 3;
    return 4;
}

int32_t CffIndex::CalculateIndexSize(int32_t count, int32_t dataLength) noexcept {
    if (count == 0)
        return 2;
    return (count + 1) * SelectOffSize(dataLength) + dataLength + 3;
}

void CffIndex::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt16(static_cast<uint16_t>(count_));
    if (count_ == 0)
        return;
    int32_t offSize = SelectOffSize(data_.Length());
    writer.WriteByte(static_cast<uint8_t>(offSize));
    for (int32_t offset : offsets_)
        for (int32_t i = offSize - 1; i >= 0; --i)
            writer.WriteByte(static_cast<uint8_t>(offset >> (8 * i)));
    writer.WriteBytes(data_);
}

// DICT.

void CffDict::Add(int32_t key, std::vector<CffOperand> operands) {
    if (Contains(key))
        throw ArgumentException(u"duplicate");
    operators_.emplace_back(key, std::move(operands));
}

bool CffDict::Contains(int32_t key) const noexcept {
    return std::any_of(operators_.begin(), operators_.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

int32_t CffDict::GetOperand(int32_t key, int32_t index, int32_t defaultValue) const {
    for (const auto& [k, operands] : operators_) {
        if (k != key)
            continue;
        if (index < 0 || index >= static_cast<int32_t>(operands.size()) ||
            !std::holds_alternative<int32_t>(operands[static_cast<size_t>(index)]))
            ThrowInvalidData();
        return std::get<int32_t>(operands[static_cast<size_t>(index)]);
    }
    return defaultValue;
}

void CffDict::UpdateOperand(int32_t key, int32_t value, int32_t index, int32_t count) {
    for (auto& [k, operands] : operators_) {
        if (k != key)
            continue;
        if (index >= static_cast<int32_t>(operands.size()))
            operands.resize(static_cast<size_t>(index) + 1);
        operands[static_cast<size_t>(index)] = value;
        return;
    }
    std::vector<CffOperand> operands(static_cast<size_t>(std::max(count, index + 1)));
    operands[static_cast<size_t>(index)] = value;
    operators_.emplace_back(key, std::move(operands));
}

void CffDict::DeleteOperator(int32_t key) {
    std::erase_if(operators_, [&](const auto& entry) { return entry.first == key; });
}

ByteArray CffDict::WriteToBytes() const {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    CffDictDecoder::WriteToStream(writer, *this);
    return stream->ToArray();
}

namespace {

class DictBytes {
public:
    explicit DictBytes(const ByteArray& bytes) : bytes_(bytes) {}
    [[nodiscard]] bool AtEnd() const noexcept { return position_ >= bytes_.Length(); }
    int32_t Next() {
        if (AtEnd())
            throw InvalidOperationException(u"Invalid CFF DICT data.");
        return bytes_[position_++];
    }

private:
    const ByteArray& bytes_;
    int32_t position_ = 0;
};

double ReadReal(DictBytes& in) {
    std::string text;
    for (;;) {
        int32_t b = in.Next();
        for (int32_t nibble : {b >> 4, b & 0xF}) {
            if (nibble == 0xF) {
                double value = 0;
                auto result = std::from_chars(text.data(), text.data() + text.size(), value);
                return result.ec == std::errc() ? value : 0;
            }
            switch (nibble) {
                case 0xA:
                    text += '.';
                    break;
                case 0xB:
                    text += 'E';
                    break;
                case 0xC:
                    text += "E-";
                    break;
                case 0xD:
                    ThrowNibble();
                case 0xE:
                    text += '-';
                    break;
                default:
                    text += static_cast<char>('0' + nibble);
                    break;
            }
        }
    }
}

}  // namespace

Ref<CffDict> CffDictDecoder::Parse(const ByteArray& bytes) {
    Ref<CffDict> dict = MakeRef<CffDict>();
    DictBytes in(bytes);
    std::vector<CffOperand> operands;
    while (!in.AtEnd()) {
        int32_t b0 = in.Next();
        if (b0 <= 21) {
            int32_t key = b0 == 12 ? 1200 + in.Next() : b0;
            dict->Add(key, std::move(operands));
            operands.clear();
        } else if (b0 == 28) {
            int32_t hi = in.Next();
            operands.emplace_back(static_cast<int32_t>(static_cast<int16_t>(hi << 8 | in.Next())));
        } else if (b0 == 29) {
            uint32_t v = 0;
            for (int32_t i = 0; i < 4; ++i)
                v = v << 8 | static_cast<uint32_t>(in.Next());
            operands.emplace_back(static_cast<int32_t>(v));
        } else if (b0 == 30) {
            operands.emplace_back(ReadReal(in));
        } else if (b0 >= 32 && b0 <= 246) {
            operands.emplace_back(b0 - 139);
        } else if (b0 >= 247 && b0 <= 250) {
            operands.emplace_back((b0 - 247) * 256 + in.Next() + 108);
        } else if (b0 >= 251 && b0 <= 254) {
            operands.emplace_back(-(b0 - 251) * 256 - in.Next() - 108);
        }
        // 22-27, 31 and 255 are reserved: skipped.
    }
    return dict;
}

std::vector<int32_t> CffDictDecoder::GetSortedOperatorKeys(const CffDict& dict) {
    std::vector<int32_t> keys;
    for (const auto& entry : dict.Operators())
        keys.push_back(entry.first);
    // Keys outside the table go last in their decoded order: a stable sort by rank.
    std::stable_sort(keys.begin(), keys.end(), [](int32_t a, int32_t b) {
        int32_t ra = Rank(a);
        int32_t rb = Rank(b);
        if (ra < 0)
            return false;
        return rb < 0 || ra < rb;
    });
    return keys;
}

void CffDictDecoder::WriteIntOperand(IO::BigEndianBinaryWriter& writer, int32_t v) {
    if (v >= -107 && v <= 107) {
        writer.WriteByte(static_cast<uint8_t>(v + 139));
    } else if (v >= 108 && v <= 1131) {
        int32_t w = v - 108;
        writer.WriteByte(static_cast<uint8_t>(w / 256 + 247));
        writer.WriteByte(static_cast<uint8_t>(w % 256));
    } else if (v >= -1131 && v <= -108) {
        int32_t w = -v - 108;
        writer.WriteByte(static_cast<uint8_t>(w / 256 + 251));
        writer.WriteByte(static_cast<uint8_t>(w % 256));
    } else if (v < -32768 || v > 32767) {
        writer.WriteByte(29);
        writer.WriteInt32(v);
    } else {
        writer.WriteByte(28);
        writer.WriteInt16(static_cast<int16_t>(v));
    }
}

void CffDictDecoder::WriteRealOperand(IO::BigEndianBinaryWriter& writer, double value) {
    std::string text = Common::FormatterPal::DoubleToStr(value).ToUtf8();
    if (text == "-0")
        text = "0";
    std::vector<uint8_t> nibbles;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '-') {
            nibbles.push_back(0xE);
        } else if (c == '.') {
            nibbles.push_back(0xA);
        } else if (c >= '0' && c <= '9') {
            nibbles.push_back(static_cast<uint8_t>(c - '0'));
        } else if (c == 'E') {
            if (i + 1 < text.size() && text[i + 1] == '-') {
                nibbles.push_back(0xC);
                ++i;
            } else {
                if (i + 1 < text.size() && text[i + 1] == '+')
                    ++i;
                nibbles.push_back(0xB);
            }
        } else {
            ThrowNibble();
        }
    }
    nibbles.push_back(0xF);
    if (nibbles.size() % 2 != 0)
        nibbles.push_back(0xF);
    writer.WriteByte(30);
    for (size_t i = 0; i < nibbles.size(); i += 2)
        writer.WriteByte(static_cast<uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
}

void CffDictDecoder::WriteToStream(IO::BigEndianBinaryWriter& writer, const CffDict& dict) {
    for (int32_t key : GetSortedOperatorKeys(dict)) {
        if (!((key >= 0 && key <= 21 && key != 12) || (key >= 1200 && key <= 1455)))
            throw InvalidOperationException(u"Invalid operator.");
        const auto& operands =
            std::find_if(dict.Operators().begin(), dict.Operators().end(), [&](const auto& e) {
                return e.first == key;
            })->second;
        for (const CffOperand& operand : operands) {
            if (IsOffsetOperator(key)) {
                if (!std::holds_alternative<int32_t>(operand))
                    throw InvalidOperationException(u"Unsupported operand type.");
                writer.WriteByte(29);
                writer.WriteInt32(std::get<int32_t>(operand));
            } else if (std::holds_alternative<int32_t>(operand)) {
                WriteIntOperand(writer, std::get<int32_t>(operand));
            } else if (std::holds_alternative<double>(operand)) {
                WriteRealOperand(writer, std::get<double>(operand));
            } else {
                throw InvalidOperationException(u"Unsupported operand type.");
            }
        }
        if (key < 1200) {
            writer.WriteByte(static_cast<uint8_t>(key));
        } else {
            writer.WriteByte(12);
            writer.WriteByte(static_cast<uint8_t>(key - 1200));
        }
    }
}

}  // namespace Quiren::Fonts
