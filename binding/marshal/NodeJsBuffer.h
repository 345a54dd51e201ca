// A byte array that leaves the library as a Node.js Buffer (a copy), and its converter. No
// JavaScript value converts into a NodeJsBuffer.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class NodeJsBuffer : public Object {
public:
    explicit NodeJsBuffer(ByteArray data) : data_(std::move(data)) {}
    [[nodiscard]] const ByteArray& Data() const noexcept { return data_; }

private:
    ByteArray data_;
};

class NodeJsBufferJsConverter : public JsTypeConverter<Ref<NodeJsBuffer>> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    // A missing or empty array raises the errors of JsEnv::NewBuffer.
    JsValue ConvertTo(const Ref<NodeJsBuffer>& value) override;
};

}  // namespace Quiren::NodeJs
