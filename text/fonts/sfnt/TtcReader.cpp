#include "text/fonts/sfnt/TtcReader.h"

#include "base/core/Stream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kTtcHeaderSize = 12;
constexpr uint32_t kVersion1 = 0x00010000;
constexpr uint32_t kVersion2 = 0x00020000;

}  // namespace

bool TtcReader::TryReadHeader() {
    Stream* stream = reader_->BaseStream();
    stream->SetPosition(0);
    int64_t length = stream->Length();
    if (length < kTtcHeaderSize)
        return false;
    if (ReadTag(*reader_) != u"ttcf")
        return false;
    uint32_t version = reader_->ReadUInt32();
    if (version != kVersion1 && version != kVersion2)
        return false;
    int32_t count = reader_->ReadInt32();
    // Each face needs a 4-byte offset after the header; a larger count is damage.
    if (count <= 0 || count > (length - kTtcHeaderSize) / 4)
        return false;
    Array<uint32_t> offsets(count);
    for (uint32_t& offset : offsets)
        offset = reader_->ReadUInt32();
    if (version == kVersion2 && stream->Length() - stream->Position() >= 12) {
        reader_->ReadUInt32();
        reader_->ReadUInt32();
        reader_->ReadUInt32();
    }
    numberOfFonts_ = count;
    offsetTables_ = std::move(offsets);
    return true;
}

void TtcReader::SeekToFont(int32_t index) {
    if (index < 0 || index >= numberOfFonts_)
        throw IndexOutOfRangeException();
    reader_->BaseStream()->SetPosition(offsetTables_[index]);
}

}  // namespace Quiren::Fonts
