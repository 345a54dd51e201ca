#include "binding/marshal/StreamOnRawData.h"

#include <cstring>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {

Ref<StreamOnRawData> StreamOnRawData::Create(JsValue buffer, const uint8_t* data, int32_t length) {
    return Ref<StreamOnRawData>(new StreamOnRawData(std::make_unique<JsReference>(buffer), data, length));
}

int64_t StreamOnRawData::SeekCore(int64_t offset, SeekOrigin origin) {
    int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin:
            break;
        case SeekOrigin::Current:
            base = position_;
            break;
        case SeekOrigin::End:
            base = length_;
            break;
        default:
            return position_;
    }
    int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0)
        throw ArgumentOutOfRangeException(u"value", u"Non-negative number required.");
    position_ = target;
    return position_;
}

void StreamOnRawData::SetLengthCore(int64_t) {
    throw NotImplementedException(u"Stream: SetLength is not supported.");
}

int32_t StreamOnRawData::ReadCore(std::span<uint8_t> buffer) {
    if (position_ >= length_)
        return 0;
    auto n =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), length_ - position_));
    if (n > 0) {
        std::memcpy(buffer.data(), data_ + position_, static_cast<size_t>(n));
        position_ += n;
    }
    return n;
}

void StreamOnRawData::WriteCore(std::span<const uint8_t>) {
    throw NotImplementedException(u"Stream: Write is not supported.");
}

void StreamOnRawData::CloseCore() {
    if (reference_ && !reference_->IsReleased())
        reference_->Dispose();
}

void StreamOnRawData::ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const {
    if (refusal == StreamRefusal::CannotWrite) {
        if (operation == StreamOperation::SetLength)
            throw NotImplementedException(u"Stream: SetLength is not supported.");
        throw NotImplementedException(u"Stream: Write is not supported.");
    }
    Stream::ThrowRefusal(refusal, operation);
}

}  // namespace Quiren::NodeJs
