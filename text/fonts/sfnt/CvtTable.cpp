#include "text/fonts/sfnt/CvtTable.h"

#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntInternal.h"

namespace Quiren::Fonts {

Ref<CvtTable> CvtTable::Read(IO::BigEndianBinaryReader& reader, int32_t length) {
    int32_t count = length / 2;
    Detail::EnsureAvailable(reader, int64_t{2} * count);
    Array<int16_t> values(count);
    for (int16_t& value : values)
        value = reader.ReadInt16();
    Ref<CvtTable> table = MakeRef<CvtTable>();
    table->values_ = std::move(values);
    return table;
}

void CvtTable::Write(IO::BigEndianBinaryWriter& writer) const {
    for (int16_t value : values_)
        writer.WriteInt16(value);
}

}  // namespace Quiren::Fonts
