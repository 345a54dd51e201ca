#include "binding/marshal/StreamConverter.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "binding/host/JsEnv.h"
#include "binding/marshal/StreamOnRawData.h"

namespace Quiren::NodeJs {

namespace {
// The size of each copy step from a library stream.
constexpr int32_t kCopyChunk = 81920;
}  // namespace

bool StreamConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    if (!value.IsArray() && !value.IsBuffer())
        return false;
    uint8_t* data = nullptr;
    size_t length = 0;
    if (!value.TryGetBufferInfo(data, length))
        return false;
    if (length > StreamOnRawData::kMaxLength)
        return false;
    result = Ref<Stream>(StreamOnRawData::Create(value, data, static_cast<int32_t>(length)));
    return true;
}

JsValue StreamConverter::ConvertTo(const Ref<Stream>& value) {
    Ref<MemoryStream> memory = MemoryStream::Create();
    ByteArray chunk(kCopyChunk);
    try {
        for (int32_t read; (read = value->Read(chunk, 0, kCopyChunk)) > 0;)
            memory->Write(chunk, 0, read);
        if (memory->Length() == 0)
            throw ArgumentException(u"NewBuffer: buffer cannot be empty.");
        JsValue buffer = JsEnv::NewBuffer(memory->ContentSpan());
        memory->Close();
        return buffer;
    } catch (...) {
        memory->Close();
        throw;
    }
}

}  // namespace Quiren::NodeJs
