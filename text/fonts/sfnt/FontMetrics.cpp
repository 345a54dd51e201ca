#include "text/fonts/sfnt/FontMetrics.h"

#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/FontStyle.h"

namespace Quiren::Fonts {

namespace {
constexpr uint16_t kVersion4Selection = 0xFFC0;  // bits 6-15
}

FontMetrics::FontMetrics(IO::BigEndianBinaryReader& reader) {
    Version = reader.ReadUInt16();
    XAvgCharWidth = reader.ReadInt16();
    WeightClass = reader.ReadUInt16();
    WidthClass = reader.ReadUInt16();
    FsType = MakeRef<FontFsType>(reader.ReadUInt16());
    for (int16_t& field : ScriptFields)
        field = reader.ReadInt16();
    ByteArray panose = reader.ReadBytes(FontPanose::kLength);
    if (panose.Length() != FontPanose::kLength)
        throw EndOfStreamException();
    Panose = MakeRef<FontPanose>(std::move(panose));
    uint32_t r1 = reader.ReadUInt32();
    uint32_t r2 = reader.ReadUInt32();
    uint32_t r3 = reader.ReadUInt32();
    uint32_t r4 = reader.ReadUInt32();
    UnicodeRanges = MakeRef<FontUnicodeRanges>(r1, r2, r3, r4);
    VendorId = reader.ReadBytes(4);
    if (VendorId.Length() != 4)
        throw EndOfStreamException();
    FsSelection = reader.ReadUInt16();
    FirstCharIndex = reader.ReadUInt16();
    LastCharIndex = reader.ReadUInt16();
    TypoAscender = reader.ReadInt16();
    TypoDescender = reader.ReadInt16();
    TypoLineGap = reader.ReadInt16();
    WinAscent = reader.ReadInt16();
    WinDescent = reader.ReadInt16();
    if (WinAscent + WinDescent == 0)
        throw InvalidOperationException(u"Invalid font metrics.");
    if (Version == 0) {
        CodepageRanges = Ref<FontCodepageRanges>(&FontCodepageRanges::Empty());
        return;
    }
    uint32_t c1 = reader.ReadUInt32();
    uint32_t c2 = reader.ReadUInt32();
    CodepageRanges = MakeRef<FontCodepageRanges>(c1, c2);
    if (Version == 1)
        return;
    XHeight = reader.ReadInt16();
    CapHeight = reader.ReadInt16();
    DefaultChar = reader.ReadUInt16();
    BreakChar = reader.ReadUInt16();
    MaxContext = reader.ReadUInt16();
}

void FontMetrics::Write(IO::BigEndianBinaryWriter& writer) const {
    writer.WriteUInt16(Version);
    writer.WriteInt16(XAvgCharWidth);
    writer.WriteUInt16(WeightClass);
    writer.WriteUInt16(WidthClass);
    writer.WriteUInt16(FsType->Value());
    for (int16_t field : ScriptFields)
        writer.WriteInt16(field);
    writer.WriteBytes(Panose->Values());
    for (uint32_t r :
         {UnicodeRanges->Range1(), UnicodeRanges->Range2(), UnicodeRanges->Range3(), UnicodeRanges->Range4()})
        writer.WriteUInt32(r);
    writer.WriteBytes(VendorId);
    for (uint16_t v : {FsSelection, FirstCharIndex, LastCharIndex})
        writer.WriteUInt16(v);
    for (int16_t v : {TypoAscender, TypoDescender, TypoLineGap, WinAscent, WinDescent})
        writer.WriteInt16(v);
    if (Version == 0)
        return;
    writer.WriteUInt32(CodepageRanges->Range1());
    writer.WriteUInt32(CodepageRanges->Range2());
    if (Version == 1)
        return;
    writer.WriteInt16(XHeight);
    writer.WriteInt16(CapHeight);
    for (uint16_t v : {DefaultChar, BreakChar, MaxContext})
        writer.WriteUInt16(v);
}

void FontMetrics::FixVersionCompatibility() {
    if ((FsSelection & kVersion4Selection) == 0)
        return;
    if (Version >= 2)
        Version = 4;
    else
        FsSelection &= static_cast<uint16_t>(~kVersion4Selection);
}

int32_t FontMetrics::Style() const noexcept {
    int32_t style = FontStyle::Regular;
    if (FsSelection & 0x01)
        style |= FontStyle::Italic;
    if (FsSelection & 0x02)
        style |= FontStyle::Underline;
    if (FsSelection & 0x10)
        style |= FontStyle::Strikeout;
    if (FsSelection & 0x20)
        style |= FontStyle::Bold;
    return style;
}

}  // namespace Quiren::Fonts
