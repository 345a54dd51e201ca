#include "text/fonts/variations/FvarTable.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/variations/VariationsInternal.h"

namespace Quiren::Fonts {

namespace {

FixedPoint16Dot16 ReadFixed(IO::BigEndianBinaryReader& reader) {
    return FixedPoint16Dot16(reader.ReadInt32());
}

FixedPoint2Dot14 ReadF2Dot14(IO::BigEndianBinaryReader& reader) {
    return FixedPoint2Dot14(reader.ReadInt16());
}

}  // namespace

Ref<AvarTable> AvarTable::Read(IO::BigEndianBinaryReader& reader) {
    reader.ReadUInt16();
    reader.ReadUInt16();
    reader.ReadUInt16();
    const int32_t axisCount = reader.ReadUInt16();
    // Each segment map takes at least its two-byte count.
    Detail::EnsureVariationData(reader, int64_t{2} * axisCount);
    auto table = MakeRef<AvarTable>();
    table->Segments.resize(static_cast<size_t>(axisCount));
    for (SegmentMaps& segment : table->Segments) {
        const int32_t count = reader.ReadUInt16();
        Detail::EnsureVariationData(reader, int64_t{4} * count);
        segment.AxisValueMaps.resize(static_cast<size_t>(count));
        for (AxisValueMap& map : segment.AxisValueMaps) {
            map.FromCoordinate = ReadF2Dot14(reader);
            map.ToCoordinate = ReadF2Dot14(reader);
        }
    }
    return table;
}

FixedPoint16Dot16 AvarTable::ModifyNormalizedCoordinate(int32_t axisIndex, FixedPoint16Dot16 value) const {
    if (axisIndex < 0 || static_cast<size_t>(axisIndex) >= Segments.size())
        return value;
    const std::vector<AxisValueMap>& maps = Segments[static_cast<size_t>(axisIndex)].AxisValueMaps;
    size_t at = 0;
    while (at < maps.size() && !maps[at].FromCoordinate.GreaterOrEqual(value))
        ++at;
    if (at == 0 || at == maps.size())
        return value;
    const AxisValueMap& cur = maps[at];
    const AxisValueMap& prev = maps[at - 1];
    if (cur.FromCoordinate.To16Dot16Value() == value.Value())
        return cur.ToCoordinate.To16Dot16();
    const FixedPoint16Dot16 span = cur.FromCoordinate.To16Dot16().Sub(prev.FromCoordinate.To16Dot16());
    const FixedPoint16Dot16 ratio = value.Sub(prev.FromCoordinate.To16Dot16()).Div(span);
    return prev.ToCoordinate.To16Dot16().Add(
        ratio.Mul(cur.ToCoordinate.To16Dot16().Sub(prev.ToCoordinate.To16Dot16())));
}

Ref<FvarTable> FvarTable::Read(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    const int64_t start = stream->Position();
    const int32_t major = reader.ReadUInt16();
    const int32_t minor = reader.ReadUInt16();
    if (major != 1 || minor != 0)
        return nullptr;
    const int32_t axesOffset = reader.ReadUInt16();
    reader.ReadUInt16();
    const int32_t axisCount = reader.ReadUInt16();
    const int32_t axisSize = reader.ReadUInt16();
    const int32_t instanceCount = reader.ReadUInt16();
    const int32_t instanceSize = reader.ReadUInt16();
    // Strides shorter than the fields they must hold would read records over each other.
    if (axisSize < 20 || instanceSize < int64_t{4} * axisCount + 4)
        throw EndOfStreamException();
    const int64_t axesStart = start + axesOffset;
    const int64_t instancesStart = axesStart + int64_t{axisCount} * axisSize;
    // Records at their strides must lie within the data.
    if (instancesStart + int64_t{instanceCount} * instanceSize > stream->Length())
        throw EndOfStreamException();

    auto table = MakeRef<FvarTable>();
    table->Axes.resize(static_cast<size_t>(axisCount));
    for (int32_t i = 0; i < axisCount; ++i) {
        stream->SetPosition(axesStart + int64_t{i} * axisSize);
        VariationAxisRecord& axis = table->Axes[static_cast<size_t>(i)];
        std::u16string tag;
        for (int32_t k = 0; k < 4; ++k)
            tag.push_back(static_cast<char16_t>(reader.ReadByte()));
        axis.Tag = String(tag);
        axis.MinValue = ReadFixed(reader);
        axis.DefaultValue = ReadFixed(reader);
        axis.MaxValue = ReadFixed(reader);
        axis.Flags = reader.ReadUInt16();
        axis.AxisNameId = reader.ReadUInt16();
        if (axis.DefaultValue.Less(axis.MinValue) || axis.MaxValue.Less(axis.DefaultValue))
            return nullptr;
    }
    const bool hasPostScriptNames = instanceSize >= int64_t{4} * axisCount + 6;
    table->Instances.resize(static_cast<size_t>(instanceCount));
    for (int32_t j = 0; j < instanceCount; ++j) {
        stream->SetPosition(instancesStart + int64_t{j} * instanceSize);
        InstanceRecord& instance = table->Instances[static_cast<size_t>(j)];
        instance.SubfamilyNameId = reader.ReadUInt16();
        instance.Flags = reader.ReadUInt16();
        instance.Coordinates.reserve(static_cast<size_t>(axisCount));
        for (int32_t i = 0; i < axisCount; ++i)
            instance.Coordinates.push_back(ReadFixed(reader));
        if (hasPostScriptNames)
            instance.PostScriptNameId = reader.ReadUInt16();
    }
    return table;
}

std::vector<FixedPoint2Dot14> FvarTable::NormalizeCoordinates(
    const std::vector<FixedPoint16Dot16>& coordinates, const std::vector<VariationAxisRecord>& axes,
    const AvarTable* avar) {
    std::vector<FixedPoint2Dot14> result;
    result.reserve(axes.size());
    const FixedPoint16Dot16 one(int32_t{0x10000});
    for (size_t i = 0; i < axes.size(); ++i) {
        const VariationAxisRecord& axis = axes[i];
        const FixedPoint16Dot16 user = i < coordinates.size() ? coordinates[i] : axis.DefaultValue;
        const FixedPoint16Dot16 v = user.Clamp(axis.MinValue, axis.MaxValue);
        FixedPoint16Dot16 n;
        // The reader refuses axes whose default lies outside [min, max], so a zero span means v
        // equals the default here.
        if (v.Less(axis.DefaultValue))
            n = axis.DefaultValue.Sub(v).Div(axis.DefaultValue.Sub(axis.MinValue)).Neg();
        else if (axis.DefaultValue.Less(v))
            n = v.Sub(axis.DefaultValue).Div(axis.MaxValue.Sub(axis.DefaultValue));
        if (avar)
            n = avar->ModifyNormalizedCoordinate(static_cast<int32_t>(i), n.Clamp(one.Neg(), one));
        result.push_back(n.To2Dot14());
    }
    return result;
}

bool FvarTable::AreDefaultCoordinates(const InstanceRecord& record) const {
    for (size_t i = 0; i < Axes.size() && i < record.Coordinates.size(); ++i)
        if (!(record.Coordinates[i] == Axes[i].DefaultValue))
            return false;
    return true;
}

Ref<OtfvFontInfo> FvarTable::BuildVariationsInfo(const OtfvNames& names, const AvarTable* avar) const {
    auto info = MakeRef<OtfvFontInfo>();
    for (const VariationAxisRecord& record : Axes) {
        auto axis = MakeRef<OtfvAxis>();
        axis->Tag = record.Tag;
        axis->MinValueFixed = record.MinValue;
        axis->DefaultValueFixed = record.DefaultValue;
        axis->MaxValueFixed = record.MaxValue;
        info->Axes.push_back(axis);
    }
    auto lookUp = [&](int32_t id) -> std::optional<String> {
        String name = names.FontSpecificName ? names.FontSpecificName(id) : String();
        return String::IsNullOrEmpty(name) ? std::nullopt : std::optional<String>(name);
    };
    std::vector<Ref<OtfvNamedInstance>> instances;
    Ref<OtfvNamedInstance> defaultInstance;
    for (const InstanceRecord& record : Instances) {
        auto named = MakeRef<OtfvNamedInstance>();
        const bool defaultId = IsDefaultSubfamilyId(record.SubfamilyNameId);
        if (defaultId)
            named->SubfamilyName = String::IsNullOrEmpty(names.SubfamilyName)
                                       ? std::nullopt
                                       : std::optional(names.SubfamilyName);
        else
            named->SubfamilyName = lookUp(record.SubfamilyNameId);
        if (record.PostScriptNameId != 0xFFFF)
            named->PostScriptName = lookUp(record.PostScriptNameId);
        named->IsDefault = defaultId || AreDefaultCoordinates(record);
        named->Instance = MakeRef<OtfvInstance>();
        named->Instance->Coordinates = record.Coordinates;
        named->Instance->NormalizedCoordinates = NormalizeCoordinates(record.Coordinates, Axes, avar);
        if (named->IsDefault)
            defaultInstance = named;
        instances.push_back(named);
    }
    info->SetInstances(std::move(instances), std::move(defaultInstance));
    return info;
}

}  // namespace Quiren::Fonts
