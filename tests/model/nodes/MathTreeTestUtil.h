// An equation's node tree as text, for the tests of the readers and writers of equations.
#pragma once

#include <string>

#include "model/nodes/OfficeMath.h"
#include "model/nodes/Run.h"

namespace Quiren::Testing {

// The nodes as "Type(children)", runs as their text in quotes, anything else "?".
inline std::string MathTree(Tarnel::Node* node) {
    if (node->NodeType() == Tarnel::NodeType::Run)
        return "'" + static_cast<Tarnel::Run*>(node)->Text().ToUtf8() + "'";
    if (node->NodeType() != Tarnel::NodeType::OfficeMath)
        return "?";
    auto* math = static_cast<Tarnel::Math::OfficeMath*>(node);
    std::string out = Enum::GetName(math->MathObjectType()).ToUtf8();
    if (!math->HasChildNodes())
        return out;
    out += "(";
    for (Tarnel::Node* child = math->FirstChild(); child; child = child->NextSibling())
        out += (child == math->FirstChild() ? "" : ",") + MathTree(child);
    return out + ")";
}

}  // namespace Quiren::Testing
