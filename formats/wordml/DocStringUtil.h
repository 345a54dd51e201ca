// String forms of the Word binary format and of the OLE structures around it, read from and
// written to little-endian streams: length-prefixed, zero-terminated, padded and fixed-size
// strings in UTF-16 or a single-byte code page.
//
// Hostile input: every length read from the stream is checked against the bytes left before
// anything is allocated. A Unicode Word string whose count overruns the stream reads as ""; the
// other forms raise the end-of-stream error when a fixed part or the text is missing. Undecodable
// UTF-16 becomes U+0001; sizes too small to hold a terminator (zero-terminated strings of 1 byte,
// ANSI strings of size below 1) read as "".
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren {
class Encoding;
}
namespace Quiren::IO {
class BinaryReader;
class BinaryWriter;
}  // namespace Quiren::IO

namespace Quiren::Tarnel::WordML {

class DocStringUtil {
public:
    DocStringUtil() = delete;

    static constexpr int32_t kNoLimit = INT32_MAX;

    // UTF-16 little endian when `unicode`, code page 1252 otherwise.
    [[nodiscard]] static Encoding& GetEncoding(bool unicode);
    [[nodiscard]] static int32_t GetWCharLengthChars(const String& text) { return text.Length() + 1; }
    [[nodiscard]] static int32_t GetWCharLengthBytes(const String& text) { return (text.Length() + 1) * 2; }
    // UTF-16 with U+0001 for what does not decode; "?" for what does not encode.
    [[nodiscard]] static String DecodeUnicode(std::span<const uint8_t> bytes);
    [[nodiscard]] static ByteArray EncodeUnicode(const String& text);
};

class DocBinaryReader {
public:
    DocBinaryReader() = delete;
    using Reader = IO::BinaryReader;

    [[nodiscard]] static String ReadWordString(Reader& reader, bool unicode, bool terminator);
    // Exactly `size` bytes are passed over whatever the count says.
    [[nodiscard]] static String ReadWordStringWithPad(Reader& reader, int32_t size);
    [[nodiscard]] static String ReadWChar(Reader& reader, int32_t size);
    [[nodiscard]] static String ReadWCharWithLengthBytes(Reader& reader);
    [[nodiscard]] static String ReadWCharWithLengthChars(Reader& reader);
    [[nodiscard]] static String ReadAChar(Reader& reader, int32_t size, int32_t codePage = 1252);
    [[nodiscard]] static String ReadACharLengthBytes(Reader& reader);
    [[nodiscard]] static String ReadChars(Reader& reader, bool unicode, int32_t count);
    [[nodiscard]] static String ReadAnsiString(Reader& reader, int32_t size, int32_t codePage);
    [[nodiscard]] static String ReadAnsiString(Reader& reader, int32_t codePage);
};

class DocBinaryWriter {
public:
    DocBinaryWriter() = delete;
    using Writer = IO::BinaryWriter;

    // Returns the bytes written (the stream must be seekable). Null writes as "".
    static int32_t WriteWordString(const String& text, Writer& writer, int32_t maxLength, bool unicode,
                                   bool terminator);
    // `size` below 2 raises the argument-out-of-range error.
    static void WriteWordStringWithPad(const String& text, Writer& writer, int32_t size);
    // Returns the bytes of the string and its terminator.
    static int32_t WriteWChar(const String& text, Writer& writer);
    static void WriteWCharWithLengthBytes(const String& text, Writer& writer);
    static void WriteWCharWithLengthChars(const String& text, Writer& writer);
    static void WriteAnsiString(const String& text, Writer& writer, int32_t codePage, bool writeSize);
};

}  // namespace Quiren::Tarnel::WordML
