// Loading of linked pictures, declared with the shapes' image data and defined here, where the
// document resolves relative names against its base.
#include <sys/stat.h>

#include "base/core/FileStream.h"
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

// A local file is read only when it is a regular file within the size limit; anything else
// (a device, a pipe, a folder, a huge file) gives no bytes.
ByteArray ReadLinkedFile(const String& path) {
    struct stat info {};
    if (::stat(path.ToUtf8().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > ImageDataUtil::kMaxLinkedFileSize)
        return ByteArray();
    Ref<FileStream> file = FileStream::Open(path, FileMode::Open, FileAccess::Read);
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(file.Get());
    file->Close();
    return bytes;
}

ByteArray ReadLinkedBytes(const String& name, DocumentBase* document) {
    if (UriUtil::IsHrefWithScheme(name)) {
        Ref<Stream> stream = Common::SystemPal::OpenStreamFromHref(name);
        ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(stream.Get());
        stream->Close();
        return bytes;
    }
    auto* fullDocument = dynamic_cast<Document*>(document);
    const String path = fullDocument ? fullDocument->MapFileName(UriUtil::UnescapeHref(name)) : name;
    return ReadLinkedFile(path);
}

}  // namespace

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
