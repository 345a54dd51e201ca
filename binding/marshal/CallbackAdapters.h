// Callback-interface operations as JavaScript calls them. The library operations take their
// arguments by reference; from JavaScript an argument may be null, which no implementation can
// be handed: ArgumentNullException naming "args".
#pragma once

#include "base/core/Exceptions.h"
#include "model/nodes/INodeChangingCallback.h"
#include "model/nodes/NodeChangingArgs.h"

namespace Quiren::Tarnel {

inline NodeChangingArgs& NodeChangingArgsOrThrow(NodeChangingArgs* args) {
    if (args == nullptr)
        throw ArgumentNullException(u"args");
    return *args;
}

inline void NodeChangingCallbackNodeInserting(INodeChangingCallback& callback, NodeChangingArgs* args) {
    callback.NodeInserting(NodeChangingArgsOrThrow(args));
}

inline void NodeChangingCallbackNodeInserted(INodeChangingCallback& callback, NodeChangingArgs* args) {
    callback.NodeInserted(NodeChangingArgsOrThrow(args));
}

inline void NodeChangingCallbackNodeRemoving(INodeChangingCallback& callback, NodeChangingArgs* args) {
    callback.NodeRemoving(NodeChangingArgsOrThrow(args));
}

inline void NodeChangingCallbackNodeRemoved(INodeChangingCallback& callback, NodeChangingArgs* args) {
    callback.NodeRemoved(NodeChangingArgsOrThrow(args));
}

}  // namespace Quiren::Tarnel
