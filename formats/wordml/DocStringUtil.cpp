#include "formats/wordml/DocStringUtil.h"

#include <algorithm>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/BinaryReader.h"
#include "base/io/BinaryWriter.h"
#include "text/encoding/Encoding.h"
#include "text/encoding/EncodingFallback.h"

namespace Quiren::Tarnel::WordML {

namespace {

constexpr int32_t kUtf16CodePage = 1200;
constexpr int32_t kLatinCodePage = 1252;
// The single-byte Word string keeps its count in one byte.
constexpr int32_t kMaxSingleByteCount = 255;

// Reads exactly `count` bytes, refusing before allocating when the stream holds fewer.
ByteArray ReadExactly(IO::BinaryReader& reader, int64_t count) {
    if (count < 0 || count > reader.Remaining())
        throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
    return reader.ReadBytes(static_cast<int32_t>(count));
}

std::span<const uint8_t> Head(const ByteArray& bytes, int32_t count) {
    return bytes.Span().subspan(0, static_cast<size_t>(std::max(0, std::min(count, bytes.Length()))));
}

String Decode(int32_t codePage, std::span<const uint8_t> bytes) {
    return Encoding::GetEncoding(codePage)->GetString(bytes);
}

}  // namespace

Encoding& DocStringUtil::GetEncoding(bool unicode) {
    static Encoding& utf16 = *Encoding::GetEncoding(kUtf16CodePage).Get();
    static Encoding& latin = *Encoding::GetEncoding(kLatinCodePage).Get();
    return unicode ? utf16 : latin;
}

String DocStringUtil::DecodeUnicode(std::span<const uint8_t> bytes) {
    EncodingFallback fallback = EncodingFallback::Replace(u"\u0001");
    return GetEncoding(true).GetString(bytes, fallback);
}

ByteArray DocStringUtil::EncodeUnicode(const String& text) {
    EncodingFallback fallback = EncodingFallback::Replace(u"?");
    return GetEncoding(true).GetBytes(text.View(), fallback);
}

// Reading.

String DocBinaryReader::ReadWordString(Reader& reader, bool unicode, bool terminator) {
    String text;
    if (unicode) {
        int32_t count = reader.ReadUInt16();
        text = 2 * count > reader.Remaining()
                   ? String(u"")
                   : DocStringUtil::DecodeUnicode(reader.ReadBytes(2 * count).Span());
        if (terminator)
            reader.ReadUInt16();
        return text;
    }
    int32_t count = reader.ReadByte();
    text = Decode(kLatinCodePage, reader.ReadBytes(count).Span());
    if (terminator)
        reader.ReadByte();
    return text;
}

String DocBinaryReader::ReadWordStringWithPad(Reader& reader, int32_t size) {
    Stream* stream = reader.BaseStream();
    int64_t start = stream->Position();
    int32_t count = reader.ReadUInt16();
    int32_t length = std::max(0, std::min(2 * count, size - 2));
    String text = DocStringUtil::DecodeUnicode(reader.ReadBytes(length).Span());
    stream->SetPosition(start + std::max(0, size));
    return text;
}

String DocBinaryReader::ReadWChar(Reader& reader, int32_t size) {
    if (size <= 0)
        return u"";
    ByteArray bytes = ReadExactly(reader, size);
    return DocStringUtil::DecodeUnicode(Head(bytes, size - 2));
}

String DocBinaryReader::ReadWCharWithLengthBytes(Reader& reader) {
    return ReadWChar(reader, reader.ReadInt32());
}

String DocBinaryReader::ReadWCharWithLengthChars(Reader& reader) {
    int64_t chars = reader.ReadInt32();
    if (chars <= 0)
        return u"";
    ByteArray bytes = ReadExactly(reader, chars * 2);
    return DocStringUtil::DecodeUnicode(Head(bytes, bytes.Length() - 2));
}

String DocBinaryReader::ReadAChar(Reader& reader, int32_t size, int32_t codePage) {
    if (size <= 0)
        return u"";
    ByteArray bytes = ReadExactly(reader, size);
    return Decode(codePage, Head(bytes, size - 1));
}

String DocBinaryReader::ReadACharLengthBytes(Reader& reader) {
    return ReadAChar(reader, reader.ReadInt32());
}

String DocBinaryReader::ReadChars(Reader& reader, bool unicode, int32_t count) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    ByteArray bytes = ReadExactly(reader, unicode ? int64_t{count} * 2 : count);
    return unicode ? DocStringUtil::DecodeUnicode(bytes.Span()) : Decode(kLatinCodePage, bytes.Span());
}

String DocBinaryReader::ReadAnsiString(Reader& reader, int32_t size, int32_t codePage) {
    if (size < 1)
        return u"";
    ByteArray bytes = ReadExactly(reader, size - 1);
    reader.ReadByte();
    return Decode(codePage, bytes.Span());
}

String DocBinaryReader::ReadAnsiString(Reader& reader, int32_t codePage) {
    return ReadAnsiString(reader, reader.ReadInt16(), codePage);
}

// Writing.

int32_t DocBinaryWriter::WriteWordString(const String& text, Writer& writer, int32_t maxLength, bool unicode,
                                         bool terminator) {
    Stream* stream = writer.BaseStream();
    int64_t start = stream->Position();
    String value = text.IsNull() ? String(u"") : text;
    if (maxLength >= 0 && value.Length() > maxLength)
        value = value.Substring(0, maxLength);
    if (unicode) {
        writer.WriteUInt16(static_cast<uint16_t>(value.Length()));
        writer.WriteBytes(DocStringUtil::EncodeUnicode(value).Span());
        if (terminator)
            writer.WriteUInt16(0);
    } else {
        int32_t count = std::min(value.Length(), kMaxSingleByteCount);
        ByteArray bytes = DocStringUtil::GetEncoding(false).GetBytes(value.View());
        writer.WriteByte(static_cast<uint8_t>(count));
        writer.WriteBytes(Head(bytes, count));
        if (terminator)
            writer.WriteByte(0);
    }
    return static_cast<int32_t>(stream->Position() - start);
}

void DocBinaryWriter::WriteWordStringWithPad(const String& text, Writer& writer, int32_t size) {
    if (size < 2)
        throw ArgumentOutOfRangeException(u"size");
    String value = text.IsNull() ? String(u"") : text;
    int32_t count = std::min(value.Length(), size / 2 - 1);
    writer.WriteUInt16(static_cast<uint16_t>(count));
    writer.WriteBytes(DocStringUtil::EncodeUnicode(value.Substring(0, count)).Span());
    std::vector<uint8_t> padding(static_cast<size_t>(size - 2 * count - 2), 0);
    writer.WriteBytes(padding);
}

int32_t DocBinaryWriter::WriteWChar(const String& text, Writer& writer) {
    String value = text.IsNull() ? String(u"") : text;
    std::vector<uint8_t> buffer(static_cast<size_t>(DocStringUtil::GetWCharLengthBytes(value)), 0);
    ByteArray bytes = DocStringUtil::EncodeUnicode(value);
    std::copy_n(bytes.Span().begin(), std::min(bytes.Span().size(), buffer.size() - 2), buffer.begin());
    writer.WriteBytes(buffer);
    return static_cast<int32_t>(buffer.size());
}

void DocBinaryWriter::WriteWCharWithLengthBytes(const String& text, Writer& writer) {
    writer.WriteInt32(DocStringUtil::GetWCharLengthBytes(text.IsNull() ? String(u"") : text));
    WriteWChar(text, writer);
}

void DocBinaryWriter::WriteWCharWithLengthChars(const String& text, Writer& writer) {
    writer.WriteInt32(DocStringUtil::GetWCharLengthChars(text.IsNull() ? String(u"") : text));
    WriteWChar(text, writer);
}

void DocBinaryWriter::WriteAnsiString(const String& text, Writer& writer, int32_t codePage, bool writeSize) {
    String value = text.IsNull() ? String(u"") : text;
    if (writeSize)
        writer.WriteInt16(static_cast<int16_t>(value.Length() + 1));
    writer.WriteBytes(Encoding::GetEncoding(codePage)->GetBytes(value.View()).Span());
    writer.WriteByte(0);
}

}  // namespace Quiren::Tarnel::WordML
