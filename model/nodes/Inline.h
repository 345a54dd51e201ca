// The base of the inline leaves that carry character formatting (runs, special characters).
#pragma once

#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class Inline : public Node {
protected:
    explicit Inline(DocumentBase* document) noexcept : Node(document) {}
    Inline(const Inline& other) noexcept = default;
};

}  // namespace Quiren::Tarnel
