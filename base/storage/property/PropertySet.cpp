#include "base/storage/property/PropertySet.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/LittleEndian.h"
#include "base/io/StreamUtil.h"
#include "base/storage/property/PropertyReader.h"

namespace Quiren::Ss::Property {

using namespace IO::LittleEndian;

namespace {

constexpr uint32_t kSystemIdentifier = 0x00020105;
constexpr size_t kHeaderSize = 28;
constexpr size_t kSectionRowSize = 20;

}  // namespace

PropertySet::PropertySet(Stream* stream, int32_t maxSections) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    stream->SetPosition(0);
    ByteArray data = IO::StreamUtil::ReadStream(stream, INT32_MAX);
    PropertyReader reader(data.Span());
    (void)reader.U16();  // byte order mark
    if (reader.U16() != 0)
        throw NotSupportedException(u"Cannot read property set in this format.");
    (void)reader.U32();  // system identifier
    classId_ = Guid(reader.Bytes(16));
    auto count = static_cast<int32_t>(reader.U32());
    if (count >= 0 && count <= maxSections) {
        if (static_cast<size_t>(count) * kSectionRowSize > reader.Remaining()) {
            throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
        }
        std::vector<std::pair<Guid, uint32_t>> rows;
        for (int32_t i = 0; i < count; ++i) {
            Guid fmtId(reader.Bytes(16));
            rows.emplace_back(fmtId, reader.U32());
        }
        for (const auto& [fmtId, offset] : rows)
            sections_.push_back(PropertySetSection::Read(reader, offset, fmtId));
    }
    stream->SetPosition(static_cast<int64_t>(reader.Position()));
}

void PropertySet::Save(Stream* stream) const {
    std::vector<uint8_t> out;
    Put16(out, 0xFFFE);
    Put16(out, 0);
    Put32(out, kSystemIdentifier);
    PutBytes(out, classId_.ToByteArray().Span());
    Put32(out, static_cast<uint32_t>(sections_.size()));
    std::vector<std::vector<uint8_t>> bodies;
    for (const PropertySetSection& section : sections_)
        bodies.push_back(section.ToByteArray());
    int64_t offset =
        stream->Position() + static_cast<int64_t>(kHeaderSize + kSectionRowSize * sections_.size());
    for (size_t i = 0; i < sections_.size(); ++i) {
        PutBytes(out, sections_[i].FmtId().ToByteArray().Span());
        Put32(out, static_cast<uint32_t>(offset));
        offset += static_cast<int64_t>(bodies[i].size());
    }
    for (const std::vector<uint8_t>& body : bodies)
        PutBytes(out, body);
    stream->Write(out);
}

}  // namespace Quiren::Ss::Property
