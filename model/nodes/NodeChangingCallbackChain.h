// The node-changing callbacks of one document: any number of internal callbacks, called first in
// the order they were added, then the caller's callback.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/Object.h"
#include "model/nodes/INodeChangingCallback.h"

namespace Quiren::Tarnel {

class NodeChangingCallbackChain {
public:
    NodeChangingCallbackChain() = default;
    NodeChangingCallbackChain(const NodeChangingCallbackChain&) = delete;
    NodeChangingCallbackChain& operator=(const NodeChangingCallbackChain&) = delete;
    ~NodeChangingCallbackChain();

    [[nodiscard]] INodeChangingCallback* UserCallback() const noexcept { return userCallback_.Get(); }
    void SetUserCallback(Ref<INodeChangingCallback> callback) noexcept {
        userCallback_ = std::move(callback);
    }
    [[nodiscard]] bool IsEmpty() const noexcept { return !userCallback_ && !first_; }

    // Appends; the same callback added twice is called twice.
    void AddInternalCallback(Ref<INodeChangingCallback> callback);
    // Unlinks the first item holding `callback`; false when none does.
    bool RemoveInternalCallback(const INodeChangingCallback* callback) noexcept;

    // Calls every member with the operation of `code` (0 NodeInserting, 1 NodeInserted,
    // 2 NodeRemoving, 3 NodeRemoved); another code raises ArgumentOutOfRangeException
    // ("nodeState"). A callback may remove itself while it is being called. An exception from a
    // callback stops the dispatch and reaches the caller.
    void NodeChanging(int32_t code, NodeChangingArgs& args);

private:
    // Items are shared so that the item being called survives its own removal.
    struct ChainItem {
        Ref<INodeChangingCallback> callback;
        std::shared_ptr<ChainItem> next;
    };
    static void Dispatch(INodeChangingCallback& callback, int32_t code, NodeChangingArgs& args);

    Ref<INodeChangingCallback> userCallback_;
    std::shared_ptr<ChainItem> first_;
};

}  // namespace Quiren::Tarnel
