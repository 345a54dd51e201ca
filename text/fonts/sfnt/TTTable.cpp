#include "text/fonts/sfnt/TTTable.h"

#include "base/io/BigEndianBinaryWriter.h"

namespace Quiren::Fonts {

Ref<MemoryStream> TTTable::ToMemoryStream() const {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    Write(writer);
    return stream;
}

ByteArray TTTable::ToByteArray() const {
    return ToMemoryStream()->ToArray();
}

}  // namespace Quiren::Fonts
