#include "text/fonts/sfnt/GlyphDataFiler.h"

#include <algorithm>

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/util/MathUtil.h"
#include "text/fonts/sfnt/TTGlyphToPath.h"

namespace Quiren::Fonts {

namespace {

constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kWeHaveInstructions = 0x0100;

// Keeps the composite path of the outline being built, also when a read fails halfway.
class PathGuard {
public:
    PathGuard(std::vector<int32_t>& path, int32_t index) : path_(path) { path_.push_back(index); }
    ~PathGuard() { path_.pop_back(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    std::vector<int32_t>& path_;
};

}  // namespace

GlyphDataFilerBase::GlyphDataFilerBase(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                                       const SfntTableRecordEntry& glyf, bool isLocaShort,
                                       Ref<HorizontalMetrics> hmtx)
    : reader_(&reader),
      oldGlyfReader_(reader, loca, glyf, isLocaShort),
      glyfBuilder_(isLocaShort),
      oldHmtx_(std::move(hmtx)) {}

Ref<GlyfTableRecord> GlyphDataFilerBase::ReadGlyph(int32_t index) {
    if (oldGlyfReader_.GetGlyphLength(index) == 0)
        return nullptr;
    oldGlyfReader_.LocateGlyph(index);
    Ref<GlyfTableRecord> record = GlyfTableRecord::Read(*reader_);
    HorizontalMetric metric = oldHmtx_->GetHMetric(index);
    record->InitPhantomPoints(metric.LeftSideBearing, metric.AdvanceWidth);
    return record;
}

std::map<int32_t, Ref<Drawing::DrPath>> GlyphDataFilerBase::GetGlyphOutlines(
    const std::vector<int32_t>& glyphIds) {
    std::map<int32_t, Ref<Drawing::DrPath>> outlines;
    for (int32_t id : glyphIds) {
        if (outlines.count(id) || id < 0 || id >= oldGlyfReader_.GlyphCount())
            continue;
        Ref<TTGlyphData> data = MakeRef<TTGlyphData>();
        Ref<Drawing::DrMatrix> identity = Drawing::DrMatrix::Create();
        ParseGlyphData(id, *data, identity.Get());
        outlines[id] = TTGlyphToPath::CreatePath(*data);
    }
    return outlines;
}

void GlyphDataFilerBase::ParseGlyphData(int32_t index, TTGlyphData& data, const Drawing::DrMatrix* matrix) {
    // A call from outside starts a new outline with a fresh budget.
    if (path_.empty())
        readsLeft_ = kMaxGlyphReadsPerOutline;
    if (static_cast<int32_t>(path_.size()) >= kMaxCompositeDepth || readsLeft_ <= 0 ||
        std::find(path_.begin(), path_.end(), index) != path_.end())
        return;
    if (index < 0 || index >= oldGlyfReader_.GlyphCount())
        return;
    --readsLeft_;
    PathGuard guard(path_, index);
    Ref<GlyfTableRecord> record = ReadGlyph(index);
    if (!record)
        return;
    if (record->IsComposite())
        ParseCompositeGlyphData(static_cast<const CompositeGlyfTableRecord&>(*record), data, matrix);
    else
        ParseSimpleGlyphData(static_cast<const SimpleGlyfTableRecord&>(*record), data, matrix);
    if (record->PhantomPoint1X != 0)
        data.Points().TranslatePoints(-record->PhantomPoint1X, 0);
}

void GlyphDataFilerBase::ParseCompositeGlyphData(const CompositeGlyfTableRecord& record, TTGlyphData& data,
                                                 const Drawing::DrMatrix* matrix) {
    // Every component starts from the parent's transform. "Use my metrics" names the component
    // whose advance the composite takes; it does not move the components after it.
    Ref<Drawing::DrMatrix> parent = matrix ? matrix->Clone() : Drawing::DrMatrix::Create();
    for (const ComponentGlyphRecord& component : record.Components) {
        Ref<Drawing::DrMatrix> start = parent->Clone();
        if (component.ArgsAreXYValues())
            start->Translate(static_cast<float>(component.Arg1), static_cast<float>(component.Arg2),
                             Drawing::MatrixOrder::Prepend);
        if (component.WeHaveAScale()) {
            float s = component.XScale->FloatValue();
            start->Scale(s, s, Drawing::MatrixOrder::Prepend);
        } else if (component.WeHaveXAndYScale()) {
            start->Scale(component.XScale->FloatValue(), component.YScale->FloatValue(),
                         Drawing::MatrixOrder::Prepend);
        } else if (component.WeHaveATwoByTwo()) {
            Ref<Drawing::DrMatrix> linear = Drawing::DrMatrix::Create(
                component.XScale->FloatValue(), component.Scale01->FloatValue(),
                component.Scale10->FloatValue(), component.YScale->FloatValue(), 0, 0);
            start->Multiply(*linear, Drawing::MatrixOrder::Prepend);
        }
        ParseGlyphData(component.GlyphIndex, data, start.Get());
    }
}

void GlyphDataFilerBase::ParseSimpleGlyphData(const SimpleGlyfTableRecord& record, TTGlyphData& data,
                                              const Drawing::DrMatrix* matrix) {
    if (!record.Points)
        return;
    float tx = matrix ? matrix->M31() : 0;
    float ty = matrix ? matrix->M32() : 0;
    Ref<Drawing::DrMatrix> linear =
        matrix ? Drawing::DrMatrix::Create(matrix->M11(), matrix->M12(), matrix->M21(), matrix->M22(), 0, 0)
               : nullptr;
    float x = 0;
    float y = 0;
    TTGlyphPointCollection& points = data.Points();
    for (const SimpleGlyfPoint& point : *record.Points) {
        if (points.Count() >= kMaxOutlinePoints)
            return;
        x += point.DX;
        y += point.DY;
        Drawing::PointF p = linear ? linear->TransformPoint(x, y) : Drawing::PointF{x, y};
        points.Add(MathUtil::Truncate(static_cast<double>(p.X + tx)),
                   MathUtil::Truncate(static_cast<double>(p.Y + ty)), point.IsOnCurve(),
                   point.IsEndOfContour());
    }
}

// Closure.

int32_t GlyphDataFilerBase::GetChildGlyphLength(uint16_t flags) noexcept {
    int32_t length = (flags & 0x0001) ? 4 : 2;
    if (flags & 0x0008)
        return length + 2;
    if (flags & 0x0040)
        return length + 4;
    if (flags & 0x0080)
        return length + 8;
    return length;
}

Ref<GlyphSet> GlyphDataFilerBase::CollectUsedGlyphIndices(const GlyphSet& used) {
    Ref<GlyphSet> closure = MakeRef<GlyphSet>();
    for (int32_t i = 0; i < used.Count(); ++i)
        CheckGlyph(used.GetKey(i), *closure);
    return closure;
}

void GlyphDataFilerBase::CheckGlyph(int32_t index, GlyphSet& closure) {
    // An explicit stack: a chain of composites must not exhaust the native one.
    std::vector<int32_t> pending{index};
    while (!pending.empty()) {
        int32_t glyph = pending.back();
        pending.pop_back();
        if (closure.ContainsKey(glyph) || glyph < 0 || glyph >= oldGlyfReader_.GlyphCount())
            continue;
        closure.Add(glyph, glyph);
        if (oldGlyfReader_.GetGlyphLength(glyph) == 0)
            continue;
        oldGlyfReader_.LocateGlyph(glyph);
        if (reader_->ReadInt16() >= 0)
            continue;
        Stream* stream = reader_->BaseStream();
        stream->SetPosition(stream->Position() + 8);
        std::vector<int32_t> children;
        uint16_t flags = 0;
        do {
            flags = reader_->ReadUInt16();
            children.push_back(reader_->ReadUInt16());
            stream->SetPosition(stream->Position() + GetChildGlyphLength(flags));
        } while (flags & kMoreComponents);
        // Visited in the order found, as a recursion would.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

// Tables.

void GlyphDataFilerBase::FinishTable() {
    glyfBuilder_.EndTable();
    glyfBuilder_.LocaTable().IsLocaShort = oldGlyfReader_.IsLocaShort();
    glyfBuilder_.BuildLocaStream();
}

Ref<GlyphSet> GlyphDataFilerBase::SwitchKeyValue(const GlyphSet& list) {
    Ref<GlyphSet> switched = MakeRef<GlyphSet>(std::max(list.Count(), 1));
    for (int32_t i = 0; i < list.Count(); ++i)
        switched->SetItem(list.GetByIndex(i), list.GetKey(i));
    return switched;
}

int32_t GlyphDataFilerBase::FetchNewGlyphIndex(GlyphSet& oldToNew, GlyphSet& newToOld, int32_t oldIndex) {
    int32_t index = oldToNew.IndexOfKey(oldIndex);
    if (index >= 0)
        return oldToNew.GetByIndex(index);
    int32_t newIndex = newToOld.Count() == 0 ? 0 : newToOld.GetKey(newToOld.Count() - 1) + 1;
    oldToNew.Add(oldIndex, newIndex);
    newToOld.Add(newIndex, oldIndex);
    return newIndex;
}

int32_t GlyphDataFilerBase::RemoveUnusedGlyphs(GlyphSet& oldToNew) {
    Ref<GlyphSet> newToOld = SwitchKeyValue(oldToNew);
    newHmtx_ = MemoryStream::Create();
    IO::BigEndianBinaryWriter hmtxWriter(newHmtx_.Get());
    for (int32_t i = 0; i < newToOld->Count(); ++i) {
        HorizontalMetric metric = CopyGlyphForCompactSubset(oldToNew, *newToOld, newToOld->GetByIndex(i));
        metric.Write(hmtxWriter);
    }
    FinishTable();
    return static_cast<int32_t>(glyfBuilder_.LocaTable().GlyphLocations.size()) - 1;
}

void GlyphDataFiler::BuildFullCopy() {
    for (int32_t i = 0; i < oldGlyfReader_.GlyphCount(); ++i)
        glyfBuilder_.WriteGlyph(oldGlyfReader_.GetGlyphBytes(i));
    FinishTable();
}

void GlyphDataFiler::EmptyUnusedGlyphsOutlines(const GlyphSet& usedGlyphs) {
    Ref<GlyphSet> closure = CollectUsedGlyphIndices(usedGlyphs);
    for (int32_t i = 0; i < oldGlyfReader_.GlyphCount(); ++i)
        if (closure->ContainsKey(i))
            glyfBuilder_.WriteGlyph(oldGlyfReader_.GetGlyphBytes(i));
        else
            glyfBuilder_.WriteEmptyGlyph();
    FinishTable();
}

HorizontalMetric GlyphDataFiler::CopyGlyphForCompactSubset(GlyphSet& oldToNew, GlyphSet& newToOld,
                                                           int32_t oldIndex) {
    CopyGlyph(oldToNew, newToOld, oldIndex);
    return oldHmtx_->GetHMetric(oldIndex);
}

void GlyphDataFiler::CopyGlyph(GlyphSet& oldToNew, GlyphSet& newToOld, int32_t oldIndex) {
    glyfBuilder_.StartGlyph();
    int32_t length =
        oldIndex >= 0 && oldIndex < oldGlyfReader_.GlyphCount() ? oldGlyfReader_.GetGlyphLength(oldIndex) : 0;
    if (length == 0)
        return;
    IO::BigEndianBinaryWriter& writer = glyfBuilder_.GlyfWriter();
    oldGlyfReader_.LocateGlyph(oldIndex);
    int16_t contours = reader_->ReadInt16();
    auto copyBytes = [&](int32_t count) {
        ByteArray bytes = reader_->ReadBytes(count);
        if (bytes.Length() != count)
            throw EndOfStreamException();
        writer.WriteBytes(bytes);
    };
    if (contours < 0) {
        writer.WriteInt16(contours);
        copyBytes(8);
        uint16_t flags = 0;
        do {
            flags = reader_->ReadUInt16();
            writer.WriteUInt16(flags);
            int32_t component = reader_->ReadUInt16();
            writer.WriteUInt16(static_cast<uint16_t>(FetchNewGlyphIndex(oldToNew, newToOld, component)));
            copyBytes(GetChildGlyphLength(flags));
            if (!(flags & kMoreComponents) && (flags & kWeHaveInstructions)) {
                uint16_t instructionLength = reader_->ReadUInt16();
                writer.WriteUInt16(instructionLength);
                copyBytes(instructionLength);
            }
        } while (flags & kMoreComponents);
    } else {
        Stream* stream = reader_->BaseStream();
        stream->SetPosition(stream->Position() - 2);
        copyBytes(length);
    }
    if (glyfBuilder_.GlyfStream()->Position() % 2 != 0)
        writer.WriteByte(0);
}

// Push instructions.

std::vector<int32_t> TTInstructionsUtil::ReadPushData(IO::BigEndianBinaryReader& reader) {
    std::vector<int32_t> values;
    Stream* stream = reader.BaseStream();
    while (stream->Position() < stream->Length()) {
        int32_t opcode = reader.ReadByte();
        int32_t count = 0;
        bool words = false;
        if (opcode == 0x40 || opcode == 0x41) {
            count = reader.ReadByte();
            words = opcode == 0x41;
        } else if (opcode >= 0xB0 && opcode <= 0xB7) {
            count = opcode - 0xAF;
        } else if (opcode >= 0xB8 && opcode <= 0xBF) {
            count = opcode - 0xB7;
            words = true;
        } else {
            stream->SetPosition(stream->Position() - 1);
            break;
        }
        for (int32_t i = 0; i < count; ++i)
            values.push_back(words ? int32_t{reader.ReadInt16()} : int32_t{reader.ReadByte()});
    }
    return values;
}

void TTInstructionsUtil::WriteNPushWCommand(IO::BigEndianBinaryWriter& writer, int32_t count) {
    writer.WriteByte(0x41);
    writer.WriteByte(static_cast<uint8_t>(count));
}

void TTInstructionsUtil::WritePushData(IO::BigEndianBinaryWriter& writer,
                                       const std::vector<int16_t>& values) {
    constexpr size_t kMaxChunk = 255;
    for (size_t start = 0; start < values.size(); start += kMaxChunk) {
        size_t chunk = std::min(kMaxChunk, values.size() - start);
        WriteNPushWCommand(writer, static_cast<int32_t>(chunk));
        for (size_t i = start; i < start + chunk; ++i)
            writer.WriteInt16(values[i]);
    }
}

}  // namespace Quiren::Fonts
