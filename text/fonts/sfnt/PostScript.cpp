#include "text/fonts/sfnt/PostScript.h"

#include <algorithm>

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

namespace {
// Indices above this are reserved and name nothing.
constexpr int32_t kMaxNameIndex = 32767;
constexpr int32_t kMaxPascalLength = 255;
}  // namespace

PostScript::PostScript(IO::BigEndianBinaryReader& reader, int32_t length) {
    int64_t start = reader.BaseStream()->Position();
    Version = reader.ReadInt32();
    ItalicAngle = reader.ReadInt32();
    UnderlinePosition = reader.ReadInt16();
    UnderlineThickness = reader.ReadInt16();
    IsFixedPitch = reader.ReadInt32();
    MinMemType42 = reader.ReadInt32();
    MaxMemType42 = reader.ReadInt32();
    MinMemType1 = reader.ReadInt32();
    MaxMemType1 = reader.ReadInt32();
    if (Version != kVersion10 && Version != kVersion20 && Version != kVersion30) {
        Version = kVersion30;
        return;
    }
    if (Version != kVersion20)
        return;
    NumGlyphs = reader.ReadUInt16();
    Detail::EnsureAvailable(reader, int64_t{2} * NumGlyphs);
    GlyphNameIndex.resize(static_cast<size_t>(NumGlyphs));
    int32_t highest = -1;
    for (int32_t& index : GlyphNameIndex) {
        index = reader.ReadUInt16();
        if (index <= kMaxNameIndex)
            highest = std::max(highest, index);
    }
    int32_t toRead = highest - (kStandardNameCount - 1);
    int64_t end = start + length;
    Stream* stream = reader.BaseStream();
    for (int32_t i = 0; i < toRead && stream->Position() < end && stream->Position() < stream->Length(); ++i)
        Names.push_back(ReadPascalString(reader));
}

String PostScript::ReadPascalString(IO::BigEndianBinaryReader& reader) {
    int32_t length = reader.ReadByte();
    ByteArray bytes = reader.ReadBytes(length);
    std::u16string text;
    for (uint8_t b : bytes)
        text.push_back(b < 0x80 ? char16_t{b} : u'?');
    return String(text);
}

void PostScript::WritePascalString(const String& text, IO::BigEndianBinaryWriter& writer) {
    if (text.Length() > kMaxPascalLength)
        throw InvalidOperationException(u"The PostScript glyph name is too long.");
    writer.WriteByte(static_cast<uint8_t>(text.Length()));
    for (int32_t i = 0; i < text.Length(); ++i)
        writer.WriteByte(text[i] < 0x80 ? static_cast<uint8_t>(text[i]) : uint8_t{'?'});
}

void PostScript::Write(IO::BigEndianBinaryWriter& writer) const {
    if (Version != kVersion10 && Version != kVersion20 && Version != kVersion30)
        throw InvalidOperationException(u"Unexpected PostScript table version.");
    writer.WriteInt32(Version);
    writer.WriteInt32(ItalicAngle);
    writer.WriteInt16(UnderlinePosition);
    writer.WriteInt16(UnderlineThickness);
    for (int32_t v : {IsFixedPitch, MinMemType42, MaxMemType42, MinMemType1, MaxMemType1})
        writer.WriteInt32(v);
    if (Version != kVersion20)
        return;
    writer.WriteUInt16(static_cast<uint16_t>(NumGlyphs));
    for (int32_t index : GlyphNameIndex)
        writer.WriteUInt16(static_cast<uint16_t>(index));
    for (const String& name : Names)
        WritePascalString(name, writer);
}

void PostScript::Subset(const Collections::Generic::SortedIntegerListGeneric<int32_t>& glyphMap) {
    if (Version != kVersion10 && Version != kVersion20 && Version != kVersion30)
        throw InvalidOperationException(u"Unexpected PostScript table version.");
    MinMemType42 = MaxMemType42 = MinMemType1 = MaxMemType1 = 0;
    if (Version == kVersion20)
        SubsetVersion20Fields(glyphMap);
}

void PostScript::SubsetVersion20Fields(
    const Collections::Generic::SortedIntegerListGeneric<int32_t>& glyphMap) {
    int32_t count = glyphMap.Count();
    std::vector<int32_t> indices(static_cast<size_t>(count));
    std::vector<String> names;
    for (int32_t i = 0; i < count; ++i) {
        int32_t oldGlyph = glyphMap.GetKey(i);
        int32_t newGlyph = glyphMap.GetByIndex(i);
        if (newGlyph < 0 || newGlyph >= count)
            continue;
        int32_t e = oldGlyph >= 0 && oldGlyph < static_cast<int32_t>(GlyphNameIndex.size())
                        ? GlyphNameIndex[oldGlyph]
                        : 0;
        if (e < kStandardNameCount || e > kMaxNameIndex) {
            indices[newGlyph] = e;
            continue;
        }
        size_t nameIndex = static_cast<size_t>(e - kStandardNameCount);
        if (nameIndex < Names.size()) {
            names.push_back(Names[nameIndex]);
            indices[newGlyph] = kStandardNameCount - 1 + static_cast<int32_t>(names.size());
        } else {
            indices[newGlyph] = 0;
        }
    }
    NumGlyphs = count;
    GlyphNameIndex = std::move(indices);
    Names = std::move(names);
}

}  // namespace Quiren::Fonts
