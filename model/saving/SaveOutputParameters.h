// What a save reports back: the content type of the output the writer produced.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Saving {

class SaveOutputParameters : public Object {
public:
    explicit SaveOutputParameters(String contentType) noexcept : contentType_(std::move(contentType)) {}

    [[nodiscard]] const String& ContentType() const noexcept { return contentType_; }

private:
    String contentType_;
};

}  // namespace Quiren::Tarnel::Saving
