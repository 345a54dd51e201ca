#include "binding/marshal/NodeJsBuffer.h"

#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

bool NodeJsBufferJsConverter::TryConvertFrom(JsValue, std::any& result) {
    result.reset();
    return false;
}

JsValue NodeJsBufferJsConverter::ConvertTo(const Ref<NodeJsBuffer>& value) {
    return JsEnv::NewBuffer(value->Data());
}

}  // namespace Quiren::NodeJs
