#include "formats/wordml/DocStringUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BinaryReader.h"
#include "base/io/BinaryWriter.h"

namespace Quiren::Tarnel::WordML {
namespace {

std::vector<uint8_t> Contents(MemoryStream& stream) {
    ByteArray bytes = stream.ToArray();
    return std::vector<uint8_t>(bytes.Span().begin(), bytes.Span().end());
}

Ref<MemoryStream> Over(std::vector<uint8_t> bytes) {
    return MemoryStream::Create(ByteArray(std::span<const uint8_t>(bytes)), false);
}

TEST(DocStringUtilTest, WordStrings) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BinaryWriter writer(stream.Get());
    EXPECT_EQ(10, DocBinaryWriter::WriteWordString(u"abc", writer, DocStringUtil::kNoLimit, true, true));
    EXPECT_EQ(std::vector<uint8_t>({3, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0}), Contents(*stream));
    EXPECT_EQ(8, DocBinaryWriter::WriteWordString(u"abc", writer, DocStringUtil::kNoLimit, true, false));
    String longText(std::u16string(300, u'x'));
    EXPECT_EQ(256, DocBinaryWriter::WriteWordString(longText, writer, DocStringUtil::kNoLimit, false, false));
    EXPECT_EQ(3, DocBinaryWriter::WriteWordString(u"abcdef", writer, 2, false, false));

    stream->SetPosition(0);
    IO::BinaryReader reader(stream.Get());
    EXPECT_EQ(String(u"abc"), DocBinaryReader::ReadWordString(reader, true, true));
    EXPECT_EQ(String(u"abc"), DocBinaryReader::ReadWordString(reader, true, false));
    EXPECT_EQ(255, DocBinaryReader::ReadWordString(reader, false, false).Length());
    EXPECT_EQ(String(u"ab"), DocBinaryReader::ReadWordString(reader, false, false));
}

TEST(DocStringUtilTest, OversizedCountsReadNothing) {
    Ref<MemoryStream> stream = Over({0xFF, 0xFF, 0x61, 0x00, 0x00, 0x00});
    IO::BinaryReader reader(stream.Get());
    EXPECT_EQ(String(u""), DocBinaryReader::ReadWordString(reader, true, false));
    EXPECT_EQ(2, stream->Position());

    // A zero-terminated string claiming far more than the stream holds fails before allocating.
    Ref<MemoryStream> huge = Over({0x00, 0x00, 0x00, 0x40, 0x61, 0x00});
    IO::BinaryReader hugeReader(huge.Get());
    EXPECT_THROW((void)DocBinaryReader::ReadWCharWithLengthBytes(hugeReader), EndOfStreamException);
    huge->SetPosition(0);
    EXPECT_THROW((void)DocBinaryReader::ReadWCharWithLengthChars(hugeReader), EndOfStreamException);
    huge->SetPosition(0);
    EXPECT_THROW((void)DocBinaryReader::ReadACharLengthBytes(hugeReader), EndOfStreamException);

    Ref<MemoryStream> small = Over({0x61});
    IO::BinaryReader smallReader(small.Get());
    EXPECT_EQ(String(u""), DocBinaryReader::ReadWChar(smallReader, 0));
    EXPECT_EQ(String(u""), DocBinaryReader::ReadWChar(smallReader, 1));
    EXPECT_EQ(String(u""), DocBinaryReader::ReadWChar(smallReader, -5));
    EXPECT_EQ(String(u""), DocBinaryReader::ReadAnsiString(smallReader, 0, 1252));
    EXPECT_EQ(String(u""), DocBinaryReader::ReadAnsiString(smallReader, -3, 1252));
}

TEST(DocStringUtilTest, UndecodableUnitsBecomeU0001) {
    Ref<MemoryStream> stream = Over({0x00, 0xD8, 0x61, 0x00});
    IO::BinaryReader reader(stream.Get());
    EXPECT_EQ(String(u"\u0001a"), DocBinaryReader::ReadChars(reader, true, 2));
    ByteArray lone = DocStringUtil::EncodeUnicode(String(u"\xDC00", 1));
    EXPECT_EQ(std::vector<uint8_t>({0x3F, 0x00}),
              std::vector<uint8_t>(lone.Span().begin(), lone.Span().end()));
}

TEST(DocStringUtilTest, PaddedAndTerminatedForms) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BinaryWriter writer(stream.Get());
    DocBinaryWriter::WriteWordStringWithPad(u"fifteen letters", writer, 20);
    EXPECT_EQ(20, stream->Length());
    DocBinaryWriter::WriteWordStringWithPad(u"", writer, 20);
    EXPECT_EQ(40, stream->Length());
    DocBinaryWriter::WriteWCharWithLengthChars(u"abc", writer);
    EXPECT_EQ(4, DocBinaryWriter::WriteWChar(u"a", writer));
    DocBinaryWriter::WriteAnsiString(u"hi", writer, 1252, true);
    EXPECT_THROW(DocBinaryWriter::WriteWordStringWithPad(u"x", writer, 1), ArgumentOutOfRangeException);

    std::vector<uint8_t> bytes = Contents(*stream);
    EXPECT_EQ(9, bytes[0]);
    EXPECT_EQ(0, bytes[20]);
    EXPECT_EQ(std::vector<uint8_t>({4, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0}),
              std::vector<uint8_t>(bytes.begin() + 40, bytes.begin() + 52));

    stream->SetPosition(0);
    IO::BinaryReader reader(stream.Get());
    EXPECT_EQ(String(u"fifteen l"), DocBinaryReader::ReadWordStringWithPad(reader, 20));
    EXPECT_EQ(String(u""), DocBinaryReader::ReadWordStringWithPad(reader, 20));
    EXPECT_EQ(40, stream->Position());
    EXPECT_EQ(String(u"abc"), DocBinaryReader::ReadWCharWithLengthChars(reader));
    EXPECT_EQ(String(u"a"), DocBinaryReader::ReadWChar(reader, 4));
    EXPECT_EQ(String(u"hi"), DocBinaryReader::ReadAnsiString(reader, 1252));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
