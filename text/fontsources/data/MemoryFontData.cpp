#include "text/fontsources/data/MemoryFontData.h"

#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"

namespace Quiren {

Ref<Stream> MemoryFontData::OpenStream() const {
    return MemoryStream::Create(bytes_, false);
}

Ref<Stream> FileFontData::OpenStream() const {
    return FileStream::Open(fileName_, FileMode::Open, FileAccess::Read);
}

int32_t FileFontData::GetSize() const {
    Ref<Stream> stream = OpenStream();
    auto size = static_cast<int32_t>(static_cast<uint32_t>(stream->Length()));
    stream->Close();
    return size;
}

ByteArray FileFontData::GetFontBytes() const {
    Ref<Stream> stream = OpenStream();
    try {
        ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(stream.Get());
        stream->Close();
        return bytes;
    } catch (...) {
        stream->Close();
        throw;
    }
}

}  // namespace Quiren
