#include "binding/marshal/JSImage.h"

#include <sys/stat.h>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"

namespace Quiren::Tarnel {

JSImage::JSImage(const String& fileName) {
    if (fileName.IsNull())
        throw ArgumentNullException(u"fileName");
    if (fileName.IsEmpty())
        throw ArgumentException(u"The value cannot be an empty string.", u"fileName");
    struct stat info {};
    if (::stat(fileName.ToUtf8().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileNotFoundException(String::Concat({u"File not found: ", fileName.View()}));
    Ref<FileStream> file = FileStream::Open(fileName, FileMode::Open, FileAccess::Read);
    try {
        int64_t length = file->Length();
        if (length > 0x7FFFFFFF)
            throw IOException(u"The file is too long.");
        ByteArray bytes(static_cast<int32_t>(length));
        int32_t filled = 0;
        // One read may return fewer bytes than asked; read until the array is full or the file ends.
        for (int32_t read;
             filled < bytes.Length() && (read = file->Read(bytes, filled, bytes.Length() - filled)) > 0;)
            filled += read;
        bytes_ = filled == bytes.Length()
                     ? bytes
                     : ByteArray(std::span<const uint8_t>(bytes.Data(), static_cast<size_t>(filled)));
        file->Close();
    } catch (...) {
        file->Close();
        throw;
    }
}

}  // namespace Quiren::Tarnel
