#include "text/fonts/sfnt/ColorTables.h"

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

ColrTable::ColrTable(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    int64_t start = stream->Position();
    reader.ReadUInt16();
    int32_t baseCount = reader.ReadInt16();
    uint32_t baseOffset = reader.ReadUInt32();
    uint32_t layerOffset = reader.ReadUInt32();
    int32_t layerCount = reader.ReadUInt16();
    if (baseCount < 0)
        throw InvalidOperationException(u"The sfnt file is not valid.");
    stream->SetPosition(start + baseOffset);
    Detail::EnsureAvailable(reader, int64_t{6} * baseCount);
    glyphRecords_ = Array<ColrBaseGlyphRecord>(baseCount);
    for (ColrBaseGlyphRecord& record : glyphRecords_) {
        record.GlyphId = reader.ReadUInt16();
        record.FirstLayerIndex = reader.ReadUInt16();
        record.NumLayers = reader.ReadUInt16();
    }
    stream->SetPosition(start + layerOffset);
    Detail::EnsureAvailable(reader, int64_t{4} * layerCount);
    layerRecords_ = Array<ColrLayerRecord>(layerCount);
    for (ColrLayerRecord& record : layerRecords_) {
        record.GlyphId = reader.ReadUInt16();
        record.PaletteIndex = reader.ReadUInt16();
    }
}

CpalTable::CpalTable(IO::BigEndianBinaryReader& reader) {
    Stream* stream = reader.BaseStream();
    int64_t start = stream->Position();
    reader.ReadUInt16();
    int32_t entries = reader.ReadUInt16();
    reader.ReadUInt16();
    reader.ReadUInt16();
    uint32_t recordsOffset = reader.ReadUInt32();
    int32_t firstIndex = reader.ReadUInt16();
    stream->SetPosition(start + recordsOffset + int64_t{4} * firstIndex);
    Detail::EnsureAvailable(reader, int64_t{4} * entries);
    colors_ = Array<Drawing::DrColor>(entries);
    for (Drawing::DrColor& color : colors_) {
        int32_t blue = reader.ReadByte();
        int32_t green = reader.ReadByte();
        int32_t red = reader.ReadByte();
        int32_t alpha = reader.ReadByte();
        color = Drawing::DrColor(alpha, red, green, blue);
    }
}

}  // namespace Quiren::Fonts
