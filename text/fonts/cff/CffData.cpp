#include "text/fonts/cff/CffData.h"

#include <algorithm>
#include <optional>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "drawing/geometry/DrMatrix.h"
#include "text/fonts/cff/CharStringInterpreter.h"

namespace Quiren::Fonts {

namespace {

[[noreturn]] void ThrowInvalidCff() {
    throw InvalidOperationException(u"Invalid CFF data.");
}

// Offsets are written as 32-bit integers.
int32_t CheckedOffset(int64_t offset) {
    if (offset > INT32_MAX)
        throw InvalidOperationException(u"Invalid CFF data.");
    return static_cast<int32_t>(offset);
}

// Reads `size` bytes back from `start` once their extent is known.
ByteArray RawFrom(CffReader& reader, int64_t start, int64_t size) {
    reader.Reader().BaseStream()->SetPosition(start);
    return reader.ReadBytes(static_cast<int32_t>(size));
}

// The Standard Encoding's codes 161 and above and their SIDs (96-149).
constexpr std::pair<int32_t, int32_t> kStandardUpper[] = {
    {161, 96},  {162, 97},  {163, 98},  {164, 99},  {165, 100}, {166, 101}, {167, 102}, {168, 103},
    {169, 104}, {170, 105}, {171, 106}, {172, 107}, {173, 108}, {174, 109}, {175, 110}, {177, 111},
    {178, 112}, {179, 113}, {180, 114}, {182, 115}, {183, 116}, {184, 117}, {185, 118}, {186, 119},
    {187, 120}, {188, 121}, {189, 122}, {191, 123}, {193, 124}, {194, 125}, {195, 126}, {196, 127},
    {197, 128}, {198, 129}, {199, 130}, {200, 131}, {202, 132}, {203, 133}, {205, 134}, {206, 135},
    {207, 136}, {208, 137}, {225, 138}, {227, 139}, {232, 140}, {233, 141}, {234, 142}, {235, 143},
    {241, 144}, {245, 145}, {248, 146}, {249, 147}, {250, 148}, {251, 149}};
static_assert(std::size(kStandardUpper) == 54);

class CffFdSelectFormat0 final : public CffFdSelect {
public:
    explicit CffFdSelectFormat0(ByteArray fds) : fds_(std::move(fds)) {}
    int32_t Size() const override { return fds_.Length() + 1; }
    void Write(IO::BigEndianBinaryWriter& writer) const override {
        writer.WriteByte(0);
        writer.WriteBytes(fds_);
    }
    int32_t GetFd(int32_t glyphId) const override {
        if (glyphId < 0 || glyphId >= fds_.Length())
            ThrowInvalidCff();
        return fds_[glyphId];
    }

private:
    ByteArray fds_;
};

class CffFdSelectFormat3 final : public CffFdSelect {
public:
    struct Range3 {
        int32_t First = 0;
        int32_t Fd = 0;
    };
    CffFdSelectFormat3(std::vector<Range3> ranges, int32_t sentinel)
        : ranges_(std::move(ranges)), sentinel_(sentinel) {}
    int32_t Size() const override { return 3 * static_cast<int32_t>(ranges_.size()) + 5; }
    void Write(IO::BigEndianBinaryWriter& writer) const override {
        writer.WriteByte(3);
        writer.WriteUInt16(static_cast<uint16_t>(ranges_.size()));
        for (const Range3& range : ranges_) {
            writer.WriteUInt16(static_cast<uint16_t>(range.First));
            writer.WriteByte(static_cast<uint8_t>(range.Fd));
        }
        writer.WriteUInt16(static_cast<uint16_t>(sentinel_));
    }
    int32_t GetFd(int32_t glyphId) const override {
        // The last range whose first glyph is not above the glyph (ranges rise).
        auto after = std::upper_bound(ranges_.begin(), ranges_.end(), glyphId,
                                      [](int32_t g, const Range3& r) { return g < r.First; });
        return after == ranges_.begin() ? ranges_.front().Fd : std::prev(after)->Fd;
    }
    bool Validate(int32_t glyphCount) const {
        if (ranges_.empty() || ranges_.front().First != 0 || sentinel_ != glyphCount)
            return false;
        for (size_t i = 1; i < ranges_.size(); ++i)
            if (ranges_[i].First <= ranges_[i - 1].First)
                return false;
        return ranges_.back().First < sentinel_;
    }

private:
    std::vector<Range3> ranges_;
    int32_t sentinel_ = 0;
};

Ref<CffDict> ReadPrivateDict(CffReader& reader, const CffDict& fontDict, Ref<CffIndex>& localSubrs) {
    int32_t offset = fontDict.PrivateDictOffset();
    if (offset == 0)
        ThrowInvalidCff();
    reader.GoToOffset(offset);
    Ref<CffDict> privateDict = CffDictDecoder::Parse(reader.ReadBytes(fontDict.PrivateDictSize()));
    int32_t subrs = privateDict->LocalSubrsOffset();
    if (subrs != 0) {
        reader.GoToOffset(int64_t{offset} + subrs);
        localSubrs = CffIndex::Read(reader);
    }
    return privateDict;
}

}  // namespace

// Header, charset, encoding, FDSelect.

CffHeader CffHeader::Read(CffReader& reader) {
    int64_t start = reader.Position();
    reader.ReadCard8();
    reader.ReadCard8();
    int32_t size = reader.ReadCard8();
    CffHeader header;
    header.bytes_ = RawFrom(reader, start, size);
    return header;
}

void CffHeader::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteBytes(bytes_);
}

Ref<CffCharset> CffCharset::Read(CffReader& reader, int32_t glyphCount) {
    Ref<CffCharset> charset = MakeRef<CffCharset>();
    int64_t start = reader.Position();
    auto& map = *charset->map_;
    map.Add(0, 0);
    int32_t format = reader.ReadCard8();
    if (format == 0) {
        for (int32_t gid = 1; gid < glyphCount; ++gid)
            map.Append(gid, reader.ReadSid());
    } else if (format == 1 || format == 2) {
        int32_t gid = 1;
        while (gid < glyphCount) {
            int32_t first = reader.ReadSid();
            int32_t left = format == 1 ? reader.ReadCard8() : reader.ReadCard16();
            // A range past the glyph count is still taken whole, but never beyond the 16-bit ids.
            for (int32_t k = 0; k <= left && gid <= 0xFFFF; ++k)
                map.Append(gid++, first + k);
            if (gid > 0xFFFF)
                break;
        }
    } else {
        throw InvalidOperationException(u"Unknown CFF charset format.");
    }
    charset->raw_ = RawFrom(reader, start, reader.Position() - start);
    return charset;
}

void CffCharset::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteBytes(raw_);
}

int32_t CffEncodingPredefined::GetStandardSid(int32_t code) noexcept {
    if (code >= 32 && code <= 126)
        return code - 31;
    for (const auto& [c, sid] : kStandardUpper)
        if (c == code)
            return sid;
    return 0;
}

void CffEncodingData::WriteData(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteBytes(raw_);
}

Ref<CffEncoding> CffEncoding::Read(CffReader& reader, int32_t operand) {
    if (operand == 0 || operand == 1)
        return MakeRef<CffEncodingPredefined>(operand);
    reader.GoToOffset(operand);
    int64_t start = reader.Position();
    int32_t format = reader.ReadCard8();
    int64_t size = 0;
    if ((format & 0x7F) == 0)
        size = reader.ReadCard8() + 2;
    else if ((format & 0x7F) == 1)
        size = 2 * reader.ReadCard8() + 2;
    else
        throw InvalidOperationException(u"Unknown CFF encoding format.");
    if (format & 0x80) {
        reader.Reader().BaseStream()->SetPosition(start + size);
        size += 3 * reader.ReadCard8() + 1;
    }
    return MakeRef<CffEncodingData>(RawFrom(reader, start, size));
}

Ref<CffFdSelect> CffFdSelect::Read(CffReader& reader, int32_t glyphCount) {
    int32_t format = reader.ReadCard8();
    if (format == 0)
        return MakeRef<CffFdSelectFormat0>(reader.ReadBytes(glyphCount));
    if (format != 3)
        throw InvalidOperationException(u"Unknown CFF FDSelect format.");
    int32_t count = reader.ReadCard16();
    if (int64_t{3} * count + 2 > reader.Remaining())
        ThrowInvalidCff();
    std::vector<CffFdSelectFormat3::Range3> ranges(static_cast<size_t>(count));
    for (auto& range : ranges) {
        range.First = reader.ReadCard16();
        range.Fd = reader.ReadCard8();
    }
    Ref<CffFdSelectFormat3> select = MakeRef<CffFdSelectFormat3>(std::move(ranges), reader.ReadCard16());
    if (!select->Validate(glyphCount))
        throw InvalidOperationException(u"Incorrect Format 3 FDSelect.");
    return select;
}

// The font.

Ref<CffData> CffData::Read(IO::BigEndianBinaryReader& binary) {
    CffReader reader(binary);
    CffHeader header = CffHeader::Read(reader);
    Ref<CffIndex> names = CffIndex::Read(reader);
    if (names->ItemsCount() != 1)
        throw InvalidOperationException(u"CFF data with multiple fonts is not supported.");
    Ref<CffIndex> topDicts = CffIndex::Read(reader);
    if (topDicts->ItemsCount() != 1)
        throw InvalidOperationException(u"CFF data with multiple fonts is not supported.");
    Ref<CffDict> top = CffDictDecoder::Parse(topDicts->GetItem(0));
    Ref<CffIndex> strings = CffIndex::Read(reader);
    Ref<CffIndex> globalSubrs = CffIndex::Read(reader);
    if (top->CharStringsOffset() == 0)
        ThrowInvalidCff();
    reader.GoToOffset(top->CharStringsOffset());
    Ref<CffIndex> charStrings = CffIndex::Read(reader);
    int32_t glyphCount = charStrings->ItemsCount();
    Ref<CffEncoding> encoding = CffEncoding::Read(reader, top->Encoding());
    Ref<CffCharset> charset;
    // Operands 1 and 2 name the predefined expert charsets, which carry no data here.
    int32_t charsetOperand = top->CharsetOffset();
    if (charsetOperand > 2) {
        reader.GoToOffset(charsetOperand);
        charset = CffCharset::Read(reader, glyphCount);
    }

    Ref<CffData> data;
    if (top->IsCidFont()) {
        Ref<CidFontCffData> cid = MakeRef<CidFontCffData>();
        if (top->FdSelectOffset() == 0 || top->FdArrayOffset() == 0)
            ThrowInvalidCff();
        reader.GoToOffset(top->FdSelectOffset());
        cid->FdSelect = CffFdSelect::Read(reader, glyphCount);
        reader.GoToOffset(top->FdArrayOffset());
        Ref<CffIndex> fdArray = CffIndex::Read(reader);
        for (int32_t i = 0; i < fdArray->ItemsCount(); ++i) {
            Ref<CffDict> fontDict = CffDictDecoder::Parse(fdArray->GetItem(i));
            Ref<CffIndex> localSubrs;
            cid->PrivateDicts.push_back(ReadPrivateDict(reader, *fontDict, localSubrs));
            cid->FontDicts.push_back(fontDict);
            cid->LocalSubrIndexes.push_back(localSubrs);
        }
        data = cid;
    } else {
        Ref<Type1FontCffData> type1 = MakeRef<Type1FontCffData>();
        type1->PrivateDict = ReadPrivateDict(reader, *top, type1->LocalSubrIndex);
        data = type1;
    }
    data->Header = header;
    data->NameIndex = names;
    data->TopDict = top;
    data->StringIndex = strings;
    data->GlobalSubrIndex = globalSubrs;
    data->CharStringsIndex = charStrings;
    data->Charset = charset;
    data->Encoding = encoding;
    return data;
}

// Subsetting and writing.

namespace {

// A charstring that only ends the glyph, and a subroutine that only returns.
const ByteArray& CharStringPlaceholder() {
    static const ByteArray bytes(std::vector<uint8_t>{14});
    return bytes;
}
const ByteArray& SubrPlaceholder() {
    static const ByteArray bytes(std::vector<uint8_t>{11});
    return bytes;
}

std::vector<bool> UsedSet(const CffIndex* index) {
    return std::vector<bool>(index ? static_cast<size_t>(index->ItemsCount()) : 0, false);
}

void Mark(std::vector<bool>& set, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < set.size())
        set[static_cast<size_t>(index)] = true;
}

// Records the subroutines a charstring calls and the accent composition it reports; draws nothing.
class CharStringSubsetCollector final : public ICharStringHandler {
public:
    CharStringSubsetCollector(std::vector<bool>& usedGlobal, std::vector<bool>& usedLocal)
        : usedGlobal_(usedGlobal), usedLocal_(usedLocal) {}
    CharStringPathBuilder* PathBuilder() override { return nullptr; }
    void OnCallLocalSubr(int32_t index) override { Mark(usedLocal_, index); }
    void OnCallGlobalSubr(int32_t index) override { Mark(usedGlobal_, index); }
    void OnSeac(const CharStringSeacData& data) override { seac_ = data; }
    void OnEndChar() override {}
    [[nodiscard]] const std::optional<CharStringSeacData>& SeacData() const noexcept { return seac_; }

private:
    std::vector<bool>& usedGlobal_;
    std::vector<bool>& usedLocal_;
    std::optional<CharStringSeacData> seac_;
};

// Sizes are taken before offsets go in, so every offset operator must be there already; its
// five-byte form keeps the size whatever the value. -1 stands for none.
void ReserveOffsets(CffDict& dict, std::initializer_list<int32_t> keys) {
    for (int32_t key : keys)
        if (key >= 0 && !dict.Contains(key))
            dict.Add(key, std::vector<CffOperand>(key == CffDict::kPrivate ? 2 : 1, CffOperand(int32_t{0})));
}

bool AnySet(const std::vector<bool>& set) {
    return std::find(set.begin(), set.end(), true) != set.end();
}

}  // namespace

Ref<CffIndex> CffData::SubsetIndex(const CffIndex* index, const std::vector<bool>& kept,
                                   const ByteArray& placeholder, bool allowNone) {
    if (!index)
        return nullptr;
    if (AnySet(kept))
        return index->Subset(kept, placeholder);
    return allowNone ? nullptr : MakeRef<CffIndex>();
}

void CffData::WriteToStream(Stream* output) {
    IO::BigEndianBinaryWriter writer(output);
    WriteData(writer);
    writer.Flush();
}

ByteArray CffData::WriteToBytes() {
    Ref<MemoryStream> stream = MemoryStream::Create();
    WriteToStream(stream.Get());
    return stream->ToArray();
}

void CffData::WriteTopDictIndex(IO::BigEndianBinaryWriter& writer) const {
    MakeRef<CffIndex>(std::vector<ByteArray>{TopDict->WriteToBytes()})->Write(writer);
}

void CffData::WriteGlobalSubrIndex(IO::BigEndianBinaryWriter& writer) const {
    if (GlobalSubrIndex)
        GlobalSubrIndex->Write(writer);
    else
        MakeRef<CffIndex>()->Write(writer);
}

int32_t CffData::LeadingSize() const {
    const int64_t size = int64_t{Header.Size()} + NameIndex->Size() +
                         CffIndex::CalculateIndexSize(1, TopDict->CalculateSize()) + StringIndex->Size() +
                         (GlobalSubrIndex ? GlobalSubrIndex->Size() : CffIndex::CalculateIndexSize(0, 0));
    return CheckedOffset(size);
}

struct Type1FontCffData::SubsetState {
    std::vector<bool> kept;
    std::vector<bool> usedGlobal;
    std::vector<bool> usedLocal;
};

void Type1FontCffData::Subset(const std::vector<int32_t>& glyphIds) {
    SubsetState state{std::vector<bool>(static_cast<size_t>(CharStringsIndex->ItemsCount()), false),
                      UsedSet(GlobalSubrIndex.Get()), UsedSet(LocalSubrIndex.Get())};
    for (int32_t id : glyphIds)
        ProcessGlyphForSubset(id, state);
    CharStringsIndex = SubsetIndex(CharStringsIndex.Get(), state.kept, CharStringPlaceholder(), false);
    GlobalSubrIndex = SubsetIndex(GlobalSubrIndex.Get(), state.usedGlobal, SubrPlaceholder(), false);
    LocalSubrIndex = SubsetIndex(LocalSubrIndex.Get(), state.usedLocal, SubrPlaceholder(), true);
}

void Type1FontCffData::ProcessGlyphForSubset(int32_t glyphId, SubsetState& state) {
    // -1 is a composition component the charset lacks.
    if (glyphId < 0)
        return;
    ByteArray charString = CharStringsIndex->GetItem(glyphId);
    if (state.kept[static_cast<size_t>(glyphId)])
        return;
    state.kept[static_cast<size_t>(glyphId)] = true;
    CharStringSubsetCollector collector(state.usedGlobal, state.usedLocal);
    CharStringInterpreter interpreter(std::move(charString), LocalSubrIndex.Get(), GlobalSubrIndex.Get(),
                                      collector);
    interpreter.Process();
    if (interpreter.HasErrors() || !collector.SeacData())
        return;
    // Each glyph is processed once, so compositions that reach back end here.
    const CharStringSeacData seac = *collector.SeacData();
    ProcessGlyphForSubset(SeacCharToGid(seac.AccentChar), state);
    ProcessGlyphForSubset(SeacCharToGid(seac.BaseChar), state);
}

void Type1FontCffData::WriteData(IO::BigEndianBinaryWriter& writer) {
    // The Top DICT's size is final before offsets go in: offsets are always five bytes.
    TopDict->UpdateOperand(CffDict::kEncoding, 0, 0, 1);
    if (!Charset)
        TopDict->DeleteOperator(CffDict::kCharset);
    if (!LocalSubrIndex)
        PrivateDict->DeleteOperator(CffDict::kSubrs);
    ReserveOffsets(*TopDict, {CffDict::kCharStrings, CffDict::kPrivate, Charset ? CffDict::kCharset : -1});
    if (LocalSubrIndex)
        ReserveOffsets(*PrivateDict, {CffDict::kSubrs});

    int64_t position = LeadingSize();
    TopDict->UpdateOperand(CffDict::kEncoding, Encoding->GetTopDictValue(CheckedOffset(position)), 0, 1);
    position += Encoding->DataSize();
    if (Charset) {
        TopDict->UpdateOperand(CffDict::kCharset, CheckedOffset(position), 0, 1);
        position += Charset->Size();
    }
    TopDict->UpdateOperand(CffDict::kCharStrings, CheckedOffset(position), 0, 1);
    position += CharStringsIndex->Size();
    const int32_t privateSize = PrivateDict->CalculateSize();
    TopDict->UpdateOperand(CffDict::kPrivate, privateSize, 0, 2);
    TopDict->UpdateOperand(CffDict::kPrivate, CheckedOffset(position), 1, 2);
    // The local Subrs follow the Private DICT directly.
    if (LocalSubrIndex)
        PrivateDict->UpdateOperand(CffDict::kSubrs, privateSize, 0, 1);

    Header.Write(writer);
    NameIndex->Write(writer);
    WriteTopDictIndex(writer);
    StringIndex->Write(writer);
    WriteGlobalSubrIndex(writer);
    Encoding->WriteData(writer);
    if (Charset)
        Charset->Write(writer);
    CharStringsIndex->Write(writer);
    writer.WriteBytes(PrivateDict->WriteToBytes());
    if (LocalSubrIndex)
        LocalSubrIndex->Write(writer);
}

int32_t Type1FontCffData::SeacCharToGid(int32_t code) const {
    int32_t sid = CffEncodingPredefined::GetStandardSid(code);
    if (sid == 0 || !Charset)
        return -1;
    const auto& map = Charset->GidToSidMap();
    for (int32_t i = 0; i < map.Count(); ++i)
        if (map.GetByIndex(i) == sid)
            return map.GetKey(i);
    return -1;
}

std::map<int32_t, Ref<Drawing::DrPath>> Type1FontCffData::GetGlyphOutlines(
    const std::vector<int32_t>& glyphIds) {
    std::map<int32_t, Ref<Drawing::DrPath>> result;
    for (int32_t id : glyphIds)
        AddGlyphOutlines(id, result);
    return result;
}

void Type1FontCffData::AddGlyphOutlines(int32_t glyphId, std::map<int32_t, Ref<Drawing::DrPath>>& result) {
    if (result.count(glyphId) || glyphId < 0 || glyphId >= CharStringsIndex->ItemsCount())
        return;
    // An accent that reaches, through its components, the glyph being composed gives no outline.
    if (std::find(composing_.begin(), composing_.end(), glyphId) != composing_.end())
        return;
    CharStringOutlineBuilder builder;
    CharStringInterpreter interpreter(CharStringsIndex->GetItem(glyphId), LocalSubrIndex.Get(),
                                      GlobalSubrIndex.Get(), builder);
    interpreter.Process();
    if (interpreter.HasErrors()) {
        result[glyphId] = nullptr;
        return;
    }
    if (!builder.IsSeac()) {
        result[glyphId] = builder.Outline();
        return;
    }
    const CharStringSeacData& seac = *builder.SeacData();
    int32_t accent = SeacCharToGid(seac.AccentChar);
    int32_t base = SeacCharToGid(seac.BaseChar);
    composing_.push_back(glyphId);
    AddGlyphOutlines(accent, result);
    AddGlyphOutlines(base, result);
    composing_.pop_back();
    auto find = [&](int32_t id) -> Ref<Drawing::DrPath> {
        auto found = result.find(id);
        return found == result.end() ? nullptr : found->second;
    };
    Ref<Drawing::DrPath> accentPath = find(accent);
    Ref<Drawing::DrPath> basePath = find(base);
    if (!accentPath || !basePath) {
        result[glyphId] = nullptr;
        return;
    }
    Ref<Drawing::DrPath> accentClone = accentPath->Clone();
    Ref<Drawing::DrMatrix> shift =
        Drawing::DrMatrix::Create(1, 0, 0, 1, static_cast<float>(seac.AccentDx - seac.AccendSideBearing),
                                  static_cast<float>(-seac.AccentDy));
    accentClone->Transform(shift.Get());
    Ref<Drawing::DrPath> composed = Drawing::DrPath::Create();
    // The clone must outlive the loop over its figures.
    Ref<Drawing::DrPath> baseClone = basePath->Clone();
    for (const auto& figure : baseClone->Figures())
        composed->AddFigure(figure);
    for (const auto& figure : accentClone->Figures())
        composed->AddFigure(figure);
    result[glyphId] = composed;
}

void CidFontCffData::Subset(const std::vector<int32_t>& glyphIds) {
    std::vector<bool> kept(static_cast<size_t>(CharStringsIndex->ItemsCount()), false);
    std::vector<bool> usedGlobal = UsedSet(GlobalSubrIndex.Get());
    std::vector<std::vector<bool>> usedLocal;
    usedLocal.reserve(LocalSubrIndexes.size());
    for (const Ref<CffIndex>& local : LocalSubrIndexes)
        usedLocal.push_back(UsedSet(local.Get()));
    for (int32_t id : glyphIds) {
        if (id < 0)
            continue;
        ByteArray charString = CharStringsIndex->GetItem(id);
        if (kept[static_cast<size_t>(id)])
            continue;
        kept[static_cast<size_t>(id)] = true;
        const int32_t fd = FdSelect->GetFd(id);
        if (fd < 0 || fd >= static_cast<int32_t>(LocalSubrIndexes.size()))
            ThrowInvalidCff();
        CharStringSubsetCollector collector(usedGlobal, usedLocal[static_cast<size_t>(fd)]);
        CharStringInterpreter interpreter(std::move(charString),
                                          LocalSubrIndexes[static_cast<size_t>(fd)].Get(),
                                          GlobalSubrIndex.Get(), collector);
        interpreter.Process();
    }
    CharStringsIndex = SubsetIndex(CharStringsIndex.Get(), kept, CharStringPlaceholder(), false);
    GlobalSubrIndex = SubsetIndex(GlobalSubrIndex.Get(), usedGlobal, SubrPlaceholder(), false);
    for (size_t i = 0; i < LocalSubrIndexes.size(); ++i)
        LocalSubrIndexes[i] = SubsetIndex(LocalSubrIndexes[i].Get(), usedLocal[i], SubrPlaceholder(), true);
}

void CidFontCffData::WriteFdArrayIndex(IO::BigEndianBinaryWriter& writer) const {
    std::vector<ByteArray> items;
    items.reserve(FontDicts.size());
    for (const Ref<CffDict>& dict : FontDicts)
        items.push_back(dict->WriteToBytes());
    MakeRef<CffIndex>(items)->Write(writer);
}

void CidFontCffData::WriteData(IO::BigEndianBinaryWriter& writer) {
    TopDict->DeleteOperator(CffDict::kEncoding);
    TopDict->DeleteOperator(CffDict::kPrivate);
    if (!Charset)
        TopDict->DeleteOperator(CffDict::kCharset);
    for (size_t i = 0; i < FontDicts.size(); ++i) {
        FontDicts[i]->DeleteOperator(CffDict::kCharset);
        FontDicts[i]->DeleteOperator(CffDict::kEncoding);
        if (!LocalSubrIndexes[i])
            PrivateDicts[i]->DeleteOperator(CffDict::kSubrs);
        ReserveOffsets(*FontDicts[i], {CffDict::kPrivate});
        if (LocalSubrIndexes[i])
            ReserveOffsets(*PrivateDicts[i], {CffDict::kSubrs});
    }
    ReserveOffsets(*TopDict, {CffDict::kCharStrings, CffDict::kFdSelect, CffDict::kFdArray,
                              Charset ? CffDict::kCharset : -1});

    int64_t position = LeadingSize();
    if (Charset) {
        TopDict->UpdateOperand(CffDict::kCharset, CheckedOffset(position), 0, 1);
        position += Charset->Size();
    }
    TopDict->UpdateOperand(CffDict::kFdSelect, CheckedOffset(position), 0, 1);
    position += FdSelect->Size();
    TopDict->UpdateOperand(CffDict::kCharStrings, CheckedOffset(position), 0, 1);
    position += CharStringsIndex->Size();
    TopDict->UpdateOperand(CffDict::kFdArray, CheckedOffset(position), 0, 1);
    int64_t fontDictsSize = 0;
    for (const Ref<CffDict>& dict : FontDicts)
        fontDictsSize += dict->CalculateSize();
    position +=
        CffIndex::CalculateIndexSize(static_cast<int32_t>(FontDicts.size()), CheckedOffset(fontDictsSize));
    for (size_t i = 0; i < FontDicts.size(); ++i) {
        const int32_t privateSize = PrivateDicts[i]->CalculateSize();
        FontDicts[i]->UpdateOperand(CffDict::kPrivate, privateSize, 0, 2);
        FontDicts[i]->UpdateOperand(CffDict::kPrivate, CheckedOffset(position), 1, 2);
        position += privateSize;
        if (LocalSubrIndexes[i]) {
            PrivateDicts[i]->UpdateOperand(CffDict::kSubrs, privateSize, 0, 1);
            position += LocalSubrIndexes[i]->Size();
        }
    }

    Header.Write(writer);
    NameIndex->Write(writer);
    WriteTopDictIndex(writer);
    StringIndex->Write(writer);
    WriteGlobalSubrIndex(writer);
    if (Charset)
        Charset->Write(writer);
    FdSelect->Write(writer);
    CharStringsIndex->Write(writer);
    WriteFdArrayIndex(writer);
    for (size_t i = 0; i < FontDicts.size(); ++i) {
        writer.WriteBytes(PrivateDicts[i]->WriteToBytes());
        if (LocalSubrIndexes[i])
            LocalSubrIndexes[i]->Write(writer);
    }
}

std::map<int32_t, Ref<Drawing::DrPath>> CidFontCffData::GetGlyphOutlines(
    const std::vector<int32_t>& glyphIds) {
    std::map<int32_t, Ref<Drawing::DrPath>> result;
    for (int32_t id : glyphIds) {
        if (id < 0 || id >= CharStringsIndex->ItemsCount())
            throw IndexOutOfRangeException();
        int32_t fd = FdSelect->GetFd(id);
        // An FD index outside the FDArray is damage.
        if (fd < 0 || fd >= static_cast<int32_t>(LocalSubrIndexes.size()))
            ThrowInvalidCff();
        CharStringOutlineBuilder builder;
        CharStringInterpreter interpreter(CharStringsIndex->GetItem(id),
                                          LocalSubrIndexes[static_cast<size_t>(fd)].Get(),
                                          GlobalSubrIndex.Get(), builder);
        interpreter.Process();
        if (!interpreter.HasErrors() && !builder.IsSeac())
            result[id] = builder.Outline();
    }
    return result;
}

}  // namespace Quiren::Fonts
