#include "base/packaging/ZlibStream.h"

#include "base/core/Exceptions.h"
#include "base/packaging/ZlibCodec.h"

namespace Quiren::Common {
namespace {}  // namespace

Ref<ZlibStream> ZlibStream::Create(int32_t kind, Ref<Stream> stream, int32_t mode) {
    if (kind != 0 && kind != 1)
        throw InvalidOperationException(u"Unknown compression method specified.");
    if (!stream)
        throw ArgumentNullException(u"stream");
    if (mode != 0 && mode != 1)
        throw ArgumentOutOfRangeException(u"mode");
    Ref<ZlibStream> result(new ZlibStream());
    result->inner_ = std::move(stream);
    if (mode == 0) {
        result->deflater_ = std::make_unique<ZlibDeflater>(kind, ZlibDeflater::kDefaultLevel);
    } else {
        result->inflater_ = std::make_unique<ZlibInflater>(kind, result->inner_.Get());
    }
    return result;
}

ZlibStream::~ZlibStream() = default;

int32_t ZlibStream::ReadCore(std::span<uint8_t> buffer) {
    return static_cast<int32_t>(inflater_->Read(buffer));
}

void ZlibStream::WriteCore(std::span<const uint8_t> buffer) {
    pending_.clear();
    deflater_->Compress(buffer, false, pending_);
    if (!pending_.empty())
        inner_->Write(pending_);
}

void ZlibStream::CloseCore() {
    if (deflater_) {
        pending_.clear();
        deflater_->Compress({}, true, pending_);
        deflater_.reset();
        inner_->Write(pending_);
        inner_->Flush();
    }
    inflater_.reset();
    inner_ = nullptr;
}

}  // namespace Quiren::Common
