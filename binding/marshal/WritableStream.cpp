#include "binding/marshal/WritableStream.h"

#include "base/core/Exceptions.h"
#include "binding/host/JsCallScope.h"
#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

Ref<WritableStreamWrapper> WritableStreamWrapper::Create(JsFunction write, JsFunction end,
                                                         JsValue boundValue) {
    return Ref<WritableStreamWrapper>(new WritableStreamWrapper(write, end, boundValue));
}

WritableStreamWrapper::WritableStreamWrapper(JsFunction write, JsFunction end, JsValue boundValue)
    : write_(write), end_(end), boundValue_(boundValue), call_(JsCallScope::Current()) {
    if (write.IsMissing())
        throw ArgumentNullException(u"write");
    if (end.IsMissing())
        throw ArgumentNullException(u"end");
    if (boundValue.IsMissing())
        throw ArgumentNullException(u"boundValue");
    memory_ = MemoryStream::Create();
}

void WritableStreamWrapper::CloseCore() {
    JsCallScope::CheckActive(call_);
    memory_->SetPosition(0);
    // One scratch block for every chunk; each chunk is copied once more into its Buffer.
    uint8_t scratch[kChunkSize];
    for (int32_t read; (read = memory_->Read(std::span<uint8_t>(scratch, kChunkSize))) > 0;) {
        JsBuffer chunk = JsEnv::NewBuffer(std::span<const uint8_t>(scratch, static_cast<size_t>(read)));
        (void)write_.Call(boundValue_, {chunk});
    }
    (void)end_.Call(boundValue_);
    memory_->Close();
}

void WritableStreamWrapper::ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const {
    if (refusal == StreamRefusal::Closed) {
        switch (operation) {
            case StreamOperation::Write:
                throw NotSupportedException(u"Unable saving to closed stream.");
            case StreamOperation::Read:
                throw NotSupportedException(u"Unable reading of closed stream.");
            case StreamOperation::Seek:
                throw NotSupportedException(u"Unable seeking of closed stream.");
            case StreamOperation::SetLength:
                throw NotSupportedException(u"Unable setting length of closed stream.");
            default:
                break;
        }
    }
    Stream::ThrowRefusal(refusal, operation);
}

bool WritableStreamJsConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    try {
        if (value.GetJsType() != JsValueType::Object)
            return false;
        JsObject object = value.AsObject();
        JsFunction write = object.Get(u"write").AsFunction();
        JsFunction end = object.Get(u"end").AsFunction();
        result = Ref<WritableStream>(WritableStreamWrapper::Create(write, end, object));
        return true;
    } catch (...) {
        result.reset();
        return false;
    }
}

JsValue WritableStreamJsConverter::ConvertTo(const Ref<WritableStream>& value) {
    return JsEnv::NewExternal(Ref<Object>(value));
}

}  // namespace Quiren::NodeJs
