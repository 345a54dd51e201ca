#include "text/fonts/sfnt/FontHeader.h"

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/FontStyle.h"

namespace Quiren::Fonts {

namespace {
constexpr uint32_t kMagicNumber = 0x5F0F3CF5;
}

Ref<FontHeader> FontHeader::Read(IO::BigEndianBinaryReader& reader) {
    Ref<FontHeader> head = MakeRef<FontHeader>();
    head->Version = reader.ReadUInt32();
    if (head->Version != 0x00010000 && head->Version != 0x00020000)
        throw NotSupportedException(u"Unsupported font head version.");
    head->FontRevision = reader.ReadUInt32();
    head->CheckSumAdjustment = reader.ReadUInt32();
    head->MagicNumber = reader.ReadUInt32();
    if (head->MagicNumber != kMagicNumber)
        throw NotSupportedException(u"Unsupported font head magic number.");
    head->Flags = reader.ReadUInt16();
    head->UnitsPerEm = reader.ReadUInt16();
    head->Created = reader.ReadInt64();
    head->Modified = reader.ReadInt64();
    head->XMin = reader.ReadInt16();
    head->YMin = reader.ReadInt16();
    head->XMax = reader.ReadInt16();
    head->YMax = reader.ReadInt16();
    head->MacStyle = reader.ReadUInt16();
    head->LowestRecPpem = reader.ReadUInt16();
    head->FontDirectionHint = reader.ReadInt16();
    head->IndexToLocFormat = reader.ReadInt16();
    head->GlyphDataFormat = reader.ReadInt16();
    return head;
}

void FontHeader::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt32(Version);
    writer.WriteUInt32(FontRevision);
    writer.WriteUInt32(CheckSumAdjustment);
    writer.WriteUInt32(MagicNumber);
    writer.WriteUInt16(Flags);
    writer.WriteUInt16(UnitsPerEm);
    writer.WriteInt64(Created);
    writer.WriteInt64(Modified);
    for (int16_t v : {XMin, YMin, XMax, YMax})
        writer.WriteInt16(v);
    writer.WriteUInt16(MacStyle);
    writer.WriteUInt16(LowestRecPpem);
    writer.WriteInt16(FontDirectionHint);
    writer.WriteInt16(IndexToLocFormat);
    writer.WriteInt16(GlyphDataFormat);
}

int32_t FontHeader::Style() const noexcept {
    int32_t style = FontStyle::Regular;
    if (MacStyle & 1)
        style |= FontStyle::Bold;
    if (MacStyle & 2)
        style |= FontStyle::Italic;
    if (MacStyle & 4)
        style |= FontStyle::Underline;
    return style;
}

}  // namespace Quiren::Fonts
