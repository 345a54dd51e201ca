#include "text/fontsources/data/MemoryFontData.h"

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"

namespace Quiren {

Ref<Stream> MemoryFontData::OpenStream() const {
    return MemoryStream::Create(bytes_, false);
}

Ref<Stream> FileFontData::OpenStream() const {
    Ref<Stream> stream = FileStream::Open(fileName_, FileMode::Open, FileAccess::Read);
    // A size of 2^31 bytes or more would truncate to a wrong (even negative) 32-bit size: such a
    // file is no font, and the readers above treat the error as "no font here".
    if (stream->Length() > kMaxFontFileSize) {
        stream->Close();
        throw IOException(u"The font file is too large.");
    }
    return stream;
}

int32_t FileFontData::GetSize() const {
    Ref<Stream> stream = OpenStream();
    auto size = static_cast<int32_t>(stream->Length());
    stream->Close();
    return size;
}

ByteArray ReadFontStreamAndClose(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    try {
        ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(stream.Get());
        stream->Close();
        return bytes;
    } catch (...) {
        stream->Close();
        throw;
    }
}

ByteArray FileFontData::GetFontBytes() const {
    return ReadFontStreamAndClose(OpenStream());
}

}  // namespace Quiren
