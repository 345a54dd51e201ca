// A writer of one node alone, in a text form (HTML, plain text); Node::ToString uses it.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class Node;

class IDocumentFragmentWriter : public Object {
public:
    [[nodiscard]] virtual String Write(Node& node) = 0;
};

}  // namespace Quiren::Tarnel
