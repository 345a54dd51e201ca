#include "model/document/FileFormatInfo.h"

#include "base/storage/FileSystem.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {

FileFormatInfo::FileFormatInfo() noexcept = default;
FileFormatInfo::~FileFormatInfo() = default;

void FileFormatInfo::SetEncoding(Ref<Quiren::Encoding> value) noexcept {
    encoding_ = std::move(value);
}

}  // namespace Quiren::Tarnel
