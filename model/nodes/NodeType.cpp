#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel {

String NodeTypeToString(NodeType nodeType) {
    String name = Enum::GetName(nodeType);
    return name.IsNull() ? String(u"Unknown node type.") : name;
}

}  // namespace Quiren::Tarnel
