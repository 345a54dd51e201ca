#include "base/storage/Header.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"

namespace Quiren::Ss {

using namespace IO::LittleEndian;

Header Header::Read(Stream* stream) {
    stream->SetPosition(0);
    ByteArray bytes(kDifatOffset);
    int32_t got = IO::StreamUtil::TryRead(stream, bytes, 0, 8);
    const uint8_t* p = bytes.Data();
    if (got < 8 || Get64(p) != kSignature)
        throw InvalidOperationException(u"This is not a structured storage file.");
    IO::StreamUtil::Read(stream, bytes, 8, kDifatOffset - 8);
    Header header;
    header.minorVersion = Get16(p + 24);
    header.majorVersion = Get16(p + 26);
    if (header.majorVersion >= 4)
        throw NotSupportedException(u"This structured storage version is not supported.");
    header.sectorShift = Get16(p + 30);
    header.miniSectorShift = Get16(p + 32);
    header.numDirSectors = static_cast<int32_t>(Get32(p + 40));
    header.numFatSectors = static_cast<int32_t>(Get32(p + 44));
    header.firstDirSector = static_cast<int32_t>(Get32(p + 48));
    header.miniStreamCutoff = static_cast<int32_t>(Get32(p + 56));
    header.firstMiniFatSector = static_cast<int32_t>(Get32(p + 60));
    header.numMiniFatSectors = static_cast<int32_t>(Get32(p + 64));
    header.firstDifatSector = static_cast<int32_t>(Get32(p + 68));
    header.numDifatSectors = static_cast<int32_t>(Get32(p + 72));
    return header;
}

void Header::Write(Stream* stream) const {
    std::vector<uint8_t> out;
    out.reserve(kDifatOffset);
    Put64(out, kSignature);
    out.resize(out.size() + 16, 0);
    Put16(out, minorVersion);
    Put16(out, majorVersion);
    Put16(out, 0xFFFE);
    Put16(out, sectorShift);
    Put16(out, miniSectorShift);
    Put16(out, 0);
    Put32(out, 0);
    Put32(out, 0);  // number of directory sectors: always 0 for 512-byte sectors
    Put32(out, static_cast<uint32_t>(numFatSectors));
    Put32(out, static_cast<uint32_t>(firstDirSector));
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(miniStreamCutoff));
    Put32(out, static_cast<uint32_t>(firstMiniFatSector));
    Put32(out, static_cast<uint32_t>(numMiniFatSectors));
    Put32(out, static_cast<uint32_t>(firstDifatSector));
    Put32(out, static_cast<uint32_t>(numDifatSectors));
    IO::StreamUtil::WriteBytes(stream, out);
}

}  // namespace Quiren::Ss
