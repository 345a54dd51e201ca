#include "model/nodes/NodeChangingCallbackChain.h"

#include "base/core/Exceptions.h"
#include "model/nodes/NodeChangingArgs.h"

namespace Quiren::Tarnel {

NodeChangingCallbackChain::~NodeChangingCallbackChain() {
    // Unlink iteratively: a long chain must not free itself recursively.
    while (first_)
        first_ = std::move(first_->next);
}

void NodeChangingCallbackChain::AddInternalCallback(Ref<INodeChangingCallback> callback) {
    auto item = std::make_shared<ChainItem>();
    item->callback = std::move(callback);
    if (!first_) {
        first_ = std::move(item);
        return;
    }
    ChainItem* last = first_.get();
    while (last->next)
        last = last->next.get();
    last->next = std::move(item);
}

bool NodeChangingCallbackChain::RemoveInternalCallback(const INodeChangingCallback* callback) noexcept {
    std::shared_ptr<ChainItem>* link = &first_;
    while (*link) {
        if ((*link)->callback.Get() == callback) {
            std::shared_ptr<ChainItem> item = *link;
            *link = item->next;
            item->next = nullptr;
            return true;
        }
        link = &(*link)->next;
    }
    return false;
}

void NodeChangingCallbackChain::NodeChanging(int32_t code, NodeChangingArgs& args) {
    if (code < 0 || code > 3)
        throw ArgumentOutOfRangeException(u"nodeState");
    std::shared_ptr<ChainItem> item = first_;
    while (item) {
        // Read the next item first: the callback may unlink its own item.
        std::shared_ptr<ChainItem> next = item->next;
        Ref<INodeChangingCallback> callback = item->callback;
        Dispatch(*callback, code, args);
        item = std::move(next);
    }
    if (Ref<INodeChangingCallback> user = userCallback_)
        Dispatch(*user, code, args);
}

void NodeChangingCallbackChain::Dispatch(INodeChangingCallback& callback, int32_t code,
                                         NodeChangingArgs& args) {
    switch (code) {
        case 0:
            callback.NodeInserting(args);
            break;
        case 1:
            callback.NodeInserted(args);
            break;
        case 2:
            callback.NodeRemoving(args);
            break;
        default:
            callback.NodeRemoved(args);
            break;
    }
}

}  // namespace Quiren::Tarnel
