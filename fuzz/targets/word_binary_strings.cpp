// The string forms of the Word binary format and the hyperlinks property read from hostile bytes:
// the first byte picks the reader (and its size argument), the rest is the stream.
#include "base/core/MemoryStream.h"
#include "base/io/BinaryReader.h"
#include "formats/wordml/DocStringUtil.h"
#include "formats/wordml/Hlinks.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;
using namespace Quiren::Tarnel::WordML;

QUIREN_FUZZ_TARGET(word_binary_strings) {
    if (input.empty())
        return;
    uint8_t mode = input[0];
    Fuzz::Input rest = input.subspan(1);
    if (mode % 8 == 7) {
        Hlinks links(rest);
        (void)links.GetLink(SubDocType::Main, 1);
        return;
    }
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray(rest), false);
    IO::BinaryReader reader(stream.Get());
    int32_t size = mode >> 3;
    while (reader.Remaining() > 0) {
        switch (mode % 8) {
            case 0:
                (void)DocBinaryReader::ReadWordString(reader, true, (mode & 8) != 0);
                break;
            case 1:
                (void)DocBinaryReader::ReadWordString(reader, false, (mode & 8) != 0);
                break;
            case 2:
                (void)DocBinaryReader::ReadWordStringWithPad(reader, size + 2);
                break;
            case 3:
                (void)DocBinaryReader::ReadWCharWithLengthBytes(reader);
                break;
            case 4:
                (void)DocBinaryReader::ReadWCharWithLengthChars(reader);
                break;
            case 5:
                (void)DocBinaryReader::ReadACharLengthBytes(reader);
                break;
            default:
                (void)DocBinaryReader::ReadAnsiString(reader, 1252);
                break;
        }
    }
}
