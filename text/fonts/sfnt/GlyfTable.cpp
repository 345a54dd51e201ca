#include "text/fonts/sfnt/GlyfTable.h"

#include <algorithm>

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

namespace {

constexpr uint8_t kOnCurve = 0x01;
constexpr uint8_t kXShort = 0x02;
constexpr uint8_t kYShort = 0x04;
constexpr uint8_t kRepeat = 0x08;
constexpr uint8_t kXSame = 0x10;
constexpr uint8_t kYSame = 0x20;
constexpr uint8_t kOverlap = 0x40;
// The largest short-form entry: halved it still fits 16 bits.
constexpr int32_t kMaxShortLocaOffset = 0x1FFFE;
constexpr int32_t kMaxFlagRun = 255;

}  // namespace

// loca.

Ref<TTLocaTable> TTLocaTable::Read(IO::BigEndianBinaryReader& reader, uint32_t length, bool isShort) {
    int64_t count = isShort ? length / 2 : length / 4;
    Detail::EnsureAvailable(reader, count * (isShort ? 2 : 4));
    Ref<TTLocaTable> loca = MakeRef<TTLocaTable>(isShort);
    loca->GlyphLocations.resize(static_cast<size_t>(count));
    for (int32_t& entry : loca->GlyphLocations)
        entry = isShort ? reader.ReadUInt16() * 2 : reader.ReadInt32();
    return loca;
}

void TTLocaTable::Write(IO::BigEndianBinaryWriter& writer) const {
    for (int32_t entry : GlyphLocations)
        if (IsLocaShort)
            writer.WriteUInt16(static_cast<uint16_t>(entry / 2));
        else
            writer.WriteInt32(entry);
}

void TTLocaTable::ChooseFormat() {
    int32_t largest = 0;
    for (int32_t entry : GlyphLocations) {
        if (entry % 2 != 0) {
            IsLocaShort = false;
            return;
        }
        largest = std::max(largest, entry);
    }
    IsLocaShort = largest <= kMaxShortLocaOffset;
}

// Reader.

GlyfTableReader::GlyfTableReader(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                                 const SfntTableRecordEntry& glyf, bool isLocaShort)
    : reader_(&reader), glyf_(glyf), isLocaShort_(isLocaShort) {
    reader.BaseStream()->SetPosition(loca.Offset);
    loca_ = TTLocaTable::Read(reader, loca.Length, isLocaShort);
}

int32_t GlyfTableReader::GetGlyphLength(int32_t index) const {
    if (index < 0 || index >= GlyphCount())
        throw IndexOutOfRangeException();
    int64_t start = loca_->GlyphLocations[static_cast<size_t>(index)];
    int64_t end = loca_->GlyphLocations[static_cast<size_t>(index) + 1];
    // An inverted range or one outside the table is damage; the glyph reads as empty.
    if (start < 0 || end < start || end > glyf_.Length)
        return 0;
    return static_cast<int32_t>(end - start);
}

void GlyfTableReader::LocateGlyph(int32_t index) {
    if (index < 0 || index >= GlyphCount())
        throw IndexOutOfRangeException();
    reader_->BaseStream()->SetPosition(int64_t{glyf_.Offset} +
                                       loca_->GlyphLocations[static_cast<size_t>(index)]);
}

ByteArray GlyfTableReader::GetGlyphBytes(int32_t index) {
    int32_t length = GetGlyphLength(index);
    if (length == 0)
        return ByteArray(0);
    LocateGlyph(index);
    ByteArray bytes = reader_->ReadBytes(length);
    if (bytes.Length() != length)
        throw EndOfStreamException();
    return bytes;
}

Drawing::Rectangle GlyfTableReader::ReadGlyphBox(int32_t index) {
    if (GetGlyphLength(index) < 10)
        return Drawing::Rectangle{};
    LocateGlyph(index);
    reader_->ReadInt16();
    int32_t xMin = reader_->ReadInt16();
    int32_t yMin = reader_->ReadInt16();
    int32_t xMax = reader_->ReadInt16();
    int32_t yMax = reader_->ReadInt16();
    return Drawing::Rectangle::FromLTRB(xMin, yMin, xMax, yMax);
}

// Builder.

GlyfTableBuilder::GlyfTableBuilder(bool evenLength) : evenLength_(evenLength) {}

void GlyfTableBuilder::StartGlyph() {
    loca_->GlyphLocations.push_back(static_cast<int32_t>(glyfStream_->Position()));
}

void GlyfTableBuilder::WriteGlyph(const ByteArray& data) {
    StartGlyph();
    glyfWriter_.WriteBytes(data);
    if (evenLength_ && glyfStream_->Length() % 2 != 0)
        glyfWriter_.WriteByte(0);
}

void GlyfTableBuilder::EndTable() {
    loca_->GlyphLocations.push_back(static_cast<int32_t>(glyfStream_->Position()));
}

void GlyfTableBuilder::BuildLocaStream() {
    IO::BigEndianBinaryWriter writer(locaStream_.Get());
    loca_->Write(writer);
}

// Records.

Ref<GlyfTableRecord> GlyfTableRecord::Read(IO::BigEndianBinaryReader& reader) {
    int16_t contours = reader.ReadInt16();
    Stream* stream = reader.BaseStream();
    stream->SetPosition(stream->Position() - 2);
    if (contours < 0)
        return CompositeGlyfTableRecord::ReadCompositeRecord(reader);
    return SimpleGlyfTableRecord::ReadSimpleRecord(reader);
}

void GlyfTableRecord::ReadHeader(IO::BigEndianBinaryReader& reader) {
    NumContours = reader.ReadInt16();
    XMin = reader.ReadInt16();
    YMin = reader.ReadInt16();
    XMax = reader.ReadInt16();
    YMax = reader.ReadInt16();
}

void GlyfTableRecord::WriteNumContoursAndBoundingBox(IO::BigEndianBinaryWriter& writer) const {
    for (int16_t v : {NumContours, XMin, YMin, XMax, YMax})
        writer.WriteInt16(v);
}

void GlyfTableRecord::InitPhantomPoints(int32_t leftSideBearing, int32_t advanceWidth) noexcept {
    PhantomPoint1X = XMin - static_cast<int16_t>(leftSideBearing);
    PhantomPoint2X = PhantomPoint1X + static_cast<int16_t>(advanceWidth);
}

std::vector<int32_t> SimpleGlyfTableRecord::ReadContourEndPoints(IO::BigEndianBinaryReader& reader,
                                                                 int32_t count) {
    Detail::EnsureAvailable(reader, int64_t{2} * count);
    std::vector<int32_t> ends(static_cast<size_t>(count));
    for (int32_t& end : ends)
        end = reader.ReadUInt16();
    std::sort(ends.begin(), ends.end());
    return ends;
}

int16_t SimpleGlyfTableRecord::ReadXyValue(IO::BigEndianBinaryReader& reader, bool isShort,
                                           bool isSameOrPositive) {
    if (isShort) {
        int32_t b = reader.ReadByte();
        return static_cast<int16_t>(isSameOrPositive ? b : -b);
    }
    return isSameOrPositive ? int16_t{0} : reader.ReadInt16();
}

Ref<SimpleGlyfTableRecord> SimpleGlyfTableRecord::ReadSimpleRecord(IO::BigEndianBinaryReader& reader) {
    Ref<SimpleGlyfTableRecord> record = MakeRef<SimpleGlyfTableRecord>();
    record->ReadHeader(reader);
    if (record->NumContours == 0)
        return record;
    std::vector<int32_t> ends = ReadContourEndPoints(reader, record->NumContours);
    int32_t count = ends.back() + 1;
    int32_t instructionLength = reader.ReadUInt16();
    record->Instructions = reader.ReadBytes(instructionLength);
    if (record->Instructions.Length() != instructionLength)
        throw EndOfStreamException();
    // At most 65,536 points (the end points are 16-bit), so the flags need no further bound.
    std::vector<uint8_t> flags(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t flag = reader.ReadByte();
        flags[static_cast<size_t>(i)] = flag;
        if (flag & kRepeat) {
            int32_t repeat = reader.ReadByte();
            if (i + repeat >= count)
                throw IndexOutOfRangeException();
            for (int32_t r = 0; r < repeat; ++r)
                flags[static_cast<size_t>(++i)] = flag;
        }
    }
    std::vector<int16_t> xs(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        xs[static_cast<size_t>(i)] = ReadXyValue(reader, flags[static_cast<size_t>(i)] & kXShort,
                                                 flags[static_cast<size_t>(i)] & kXSame);
    std::vector<SimpleGlyfPoint> points;
    points.reserve(static_cast<size_t>(count));
    size_t nextEnd = 0;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t flag = flags[static_cast<size_t>(i)];
        int16_t dy = ReadXyValue(reader, flag & kYShort, flag & kYSame);
        while (nextEnd < ends.size() && ends[nextEnd] < i)
            ++nextEnd;
        bool isEnd = nextEnd < ends.size() && ends[nextEnd] == i;
        points.emplace_back(xs[static_cast<size_t>(i)], dy, flag & kOnCurve, isEnd, flag & kOverlap);
    }
    record->Points = std::move(points);
    return record;
}

void SimpleGlyfTableRecord::CalculateBoundingBox() {
    if (!Points || Points->empty())
        return;
    int16_t x = (*Points)[0].DX;
    int16_t y = (*Points)[0].DY;
    XMin = XMax = x;
    YMin = YMax = y;
    for (size_t i = 1; i < Points->size(); ++i) {
        x = static_cast<int16_t>(x + (*Points)[i].DX);
        y = static_cast<int16_t>(y + (*Points)[i].DY);
        XMin = std::min(XMin, x);
        XMax = std::max(XMax, x);
        YMin = std::min(YMin, y);
        YMax = std::max(YMax, y);
    }
}

uint8_t SimpleGlyfTableRecord::SelectCoordinateFlag(int32_t value, uint8_t shortFlag,
                                                    uint8_t sameFlag) noexcept {
    if (value == 0)
        return sameFlag;
    if (value <= -256 || value >= 256)
        return 0;
    return value < 0 ? shortFlag : static_cast<uint8_t>(shortFlag + sameFlag);
}

ByteArray SimpleGlyfTableRecord::BuildFlags() const {
    ByteArray flags(static_cast<int32_t>(Points->size()));
    for (size_t i = 0; i < Points->size(); ++i) {
        const SimpleGlyfPoint& p = (*Points)[i];
        flags[static_cast<int32_t>(i)] = static_cast<uint8_t>(
            (p.IsOnCurve() ? kOnCurve : 0) + (p.IsOverlap() ? kOverlap : 0) +
            SelectCoordinateFlag(p.DX, kXShort, kXSame) + SelectCoordinateFlag(p.DY, kYShort, kYSame));
    }
    return flags;
}

void SimpleGlyfTableRecord::WriteFlags(IO::BigEndianBinaryWriter& writer, const ByteArray& flags) {
    int32_t i = 0;
    while (i < flags.Length()) {
        int32_t run = 0;
        while (i + run + 1 < flags.Length() && flags[i + run + 1] == flags[i] && run < kMaxFlagRun)
            ++run;
        if (run < 2) {
            writer.WriteByte(flags[i]);
            ++i;
            continue;
        }
        writer.WriteByte(static_cast<uint8_t>(flags[i] | kRepeat));
        writer.WriteByte(static_cast<uint8_t>(run));
        i += run + 1;
    }
}

void SimpleGlyfTableRecord::WriteCoordinate(IO::BigEndianBinaryWriter& writer, int32_t value, bool isShort,
                                            bool isSame) {
    if (isShort)
        writer.WriteByte(static_cast<uint8_t>(value < 0 ? -value : value));
    else if (!isSame)
        writer.WriteInt16(static_cast<int16_t>(value));
}

void SimpleGlyfTableRecord::Write(IO::BigEndianBinaryWriter& writer) const {
    if (NumContours == 0)
        return;
    WriteNumContoursAndBoundingBox(writer);
    const std::vector<SimpleGlyfPoint> noPoints;
    const std::vector<SimpleGlyfPoint>& points = Points ? *Points : noPoints;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].IsEndOfContour())
            writer.WriteUInt16(static_cast<uint16_t>(i));
    writer.WriteUInt16(static_cast<uint16_t>(Instructions.Length()));
    if (!Instructions.IsNull())
        writer.WriteBytes(Instructions);
    if (points.empty())
        return;
    ByteArray flags = BuildFlags();
    WriteFlags(writer, flags);
    for (size_t i = 0; i < points.size(); ++i)
        WriteCoordinate(writer, points[i].DX, flags[static_cast<int32_t>(i)] & kXShort,
                        flags[static_cast<int32_t>(i)] & kXSame);
    for (size_t i = 0; i < points.size(); ++i)
        WriteCoordinate(writer, points[i].DY, flags[static_cast<int32_t>(i)] & kYShort,
                        flags[static_cast<int32_t>(i)] & kYSame);
}

// Components.

ComponentGlyphRecord ComponentGlyphRecord::Read(IO::BigEndianBinaryReader& reader) {
    ComponentGlyphRecord record;
    record.Flags = reader.ReadUInt16();
    record.GlyphIndex = reader.ReadUInt16();
    bool words = record.Arg1And2AreWords();
    bool xy = record.ArgsAreXYValues();
    auto arg = [&]() -> int32_t {
        if (words)
            return xy ? int32_t{reader.ReadInt16()} : int32_t{reader.ReadUInt16()};
        return xy ? int32_t{reader.ReadSByte()} : int32_t{reader.ReadByte()};
    };
    record.Arg1 = arg();
    record.Arg2 = arg();
    auto scale = [&] { return FixedPoint2Dot14(reader.ReadInt16()); };
    if (record.WeHaveAScale()) {
        record.XScale = scale();
    } else if (record.WeHaveXAndYScale()) {
        record.XScale = scale();
        record.YScale = scale();
    } else if (record.WeHaveATwoByTwo()) {
        record.XScale = scale();
        record.Scale01 = scale();
        record.Scale10 = scale();
        record.YScale = scale();
    }
    return record;
}

void ComponentGlyphRecord::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt16(Flags);
    writer.WriteUInt16(GlyphIndex);
    for (int32_t arg : {Arg1, Arg2})
        if (Arg1And2AreWords())
            writer.WriteUInt16(static_cast<uint16_t>(arg));
        else
            writer.WriteByte(static_cast<uint8_t>(arg));
    auto scale = [&](const std::optional<FixedPoint2Dot14>& value) {
        writer.WriteInt16(value ? value->Value() : int16_t{0});
    };
    if (WeHaveAScale()) {
        scale(XScale);
    } else if (WeHaveXAndYScale()) {
        scale(XScale);
        scale(YScale);
    } else if (WeHaveATwoByTwo()) {
        scale(XScale);
        scale(Scale01);
        scale(Scale10);
        scale(YScale);
    }
}

void ComponentGlyphRecord::UpdateXYSizeFlag() noexcept {
    auto exceeds = [](int32_t v) { return v >= 128 || v < -128; };
    if (!Arg1And2AreWords() && (exceeds(Arg1) || exceeds(Arg2)))
        Flags |= kArg1And2AreWords;
}

Ref<CompositeGlyfTableRecord> CompositeGlyfTableRecord::ReadCompositeRecord(
    IO::BigEndianBinaryReader& reader) {
    Ref<CompositeGlyfTableRecord> record = MakeRef<CompositeGlyfTableRecord>();
    record->ReadHeader(reader);
    record->ReadComponents(reader);
    if (record->WeHaveInstructions()) {
        int32_t length = reader.ReadUInt16();
        record->Instructions = reader.ReadBytes(length);
        if (record->Instructions.Length() != length)
            throw EndOfStreamException();
    }
    return record;
}

void CompositeGlyfTableRecord::ReadComponents(IO::BigEndianBinaryReader& reader) {
    // Each component takes at least 6 bytes, so the data bounds the loop.
    do {
        Detail::EnsureAvailable(reader, 6);
        Components.push_back(ComponentGlyphRecord::Read(reader));
    } while (Components.back().MoreComponents());
}

void CompositeGlyfTableRecord::Write(IO::BigEndianBinaryWriter& writer) const {
    WriteNumContoursAndBoundingBox(writer);
    for (const ComponentGlyphRecord& component : Components)
        component.Write(writer);
    if (WeHaveInstructions()) {
        writer.WriteUInt16(static_cast<uint16_t>(Instructions.Length()));
        if (!Instructions.IsNull())
            writer.WriteBytes(Instructions);
    }
}

}  // namespace Quiren::Fonts
