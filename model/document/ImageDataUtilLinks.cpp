// Loading of linked pictures, declared with the shapes' image data and defined here, where the
// document resolves relative names against its base.
#include <sys/stat.h>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "base/platform/SystemPal.h"
#include "base/util/UriUtil.h"
#include "drawing/shapes/ImageData.h"
#include "model/document/Document.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/ResourceLoadingArgs.h"
#include "render/images/ImageUtil.h"

namespace Quiren::Tarnel::Drawing {

namespace {

// The bytes behind the stream OpenStreamUnsafe opens, read to the end.
ByteArray ReadLinkedBytes(const String& name, DocumentBase* document) {
    Ref<Stream> stream = ImageDataUtil::OpenStreamUnsafe(name, document);
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(stream.Get());
    stream->Close();
    return bytes;
}

}  // namespace

Ref<Stream> ImageDataUtil::OpenStreamUnsafe(const String& name, DocumentBase* document) {
    if (UriUtil::IsHrefWithScheme(name))
        return Common::SystemPal::OpenStreamFromHref(name);
    auto* fullDocument = dynamic_cast<Document*>(document);
    const String path = fullDocument ? fullDocument->MapFileName(UriUtil::UnescapeHref(name)) : name;
    // Only a regular file within the size limit is opened: a device, a pipe, a folder or a huge
    // file could hang or exhaust the process. A missing file fails in the open below.
    struct stat info {};
    if (::stat(path.ToUtf8().c_str(), &info) == 0 &&
        (!S_ISREG(info.st_mode) || info.st_size > kMaxLinkedFileSize))
        throw IOException(String(u"The linked image is not a regular file of at most 512 MiB: ") + path);
    return FileStream::Open(path, FileMode::Open, FileAccess::Read);
}

Ref<Stream> ImageDataUtil::OpenStream(const String& name, DocumentBase* document) {
    ByteArray bytes = LoadImageBytes(name, document);
    if (bytes.IsNull())
        throw InvalidOperationException(String(u"Unable to open image file: ") + name);
    return MemoryStream::Create(std::move(bytes));
}

ByteArray ImageDataUtil::LoadImageBytes(const String& name, DocumentBase* document) {
    if (document) {
        if (Loading::IResourceLoadingCallback* callback = document->ResourceLoadingCallback()) {
            Loading::ResourceLoadingArgs args(String(u""), name, Loading::ResourceType::Image);
            switch (callback->ResourceLoading(args)) {
                case Loading::ResourceLoadingAction::Default:
                    break;
                case Loading::ResourceLoadingAction::Skip:
                    return Rendering::ImageUtil::GetNoImageBytes();
                case Loading::ResourceLoadingAction::UserProvided:
                    return args.GetData();
                default:
                    return ByteArray();
            }
        }
    }
    if (String::IsNullOrEmpty(name))
        return ByteArray();
    try {
        return ReadLinkedBytes(name, document);
    } catch (...) {
        return ByteArray();
    }
}

}  // namespace Quiren::Tarnel::Drawing
