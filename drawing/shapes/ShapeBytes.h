// A byte array stored as a shape attribute (picture, fill and line image bytes). The bytes never
// change once stored: a change stores a new value, so copies of a shape may share one.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBytes final : public Object {
public:
    // `bytes` is not null.
    static Ref<ShapeBytes> Create(ByteArray bytes) {
        return Ref<ShapeBytes>(new ShapeBytes(std::move(bytes)));
    }
    [[nodiscard]] const ByteArray& Bytes() const noexcept { return bytes_; }

    // Object: equal contents.
    bool Equals(const Object* other) const override {
        auto* that = dynamic_cast<const ShapeBytes*>(other);
        return that && bytes_.ContentEquals(that->bytes_);
    }
    int32_t GetHashCode() const override { return bytes_.Length(); }

private:
    explicit ShapeBytes(ByteArray bytes) noexcept : bytes_(std::move(bytes)) {}
    ByteArray bytes_;
};

}  // namespace Quiren::Tarnel::Drawing
