#include "binding/marshal/CallbackAdapters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quiren::Tarnel {
namespace {

class RecordingNodeChangingCallback final : public INodeChangingCallback {
public:
    void NodeInserting(NodeChangingArgs& args) override { Record("inserting", args); }
    void NodeInserted(NodeChangingArgs& args) override { Record("inserted", args); }
    void NodeRemoving(NodeChangingArgs& args) override { Record("removing", args); }
    void NodeRemoved(NodeChangingArgs& args) override { Record("removed", args); }

    std::vector<std::string> calls;
    std::vector<const NodeChangingArgs*> seen;

private:
    void Record(const char* name, NodeChangingArgs& args) {
        calls.emplace_back(name);
        seen.push_back(&args);
    }
};

using NodeChangingAdapter = void (*)(INodeChangingCallback&, NodeChangingArgs*);

TEST(CallbackAdaptersTest, EachNodeChangingOperationReachesItsOwnAndRefusesNull) {
    const struct {
        NodeChangingAdapter adapter;
        const char* operation;
    } rows[] = {{&NodeChangingCallbackNodeInserting, "inserting"},
                {&NodeChangingCallbackNodeInserted, "inserted"},
                {&NodeChangingCallbackNodeRemoving, "removing"},
                {&NodeChangingCallbackNodeRemoved, "removed"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        auto callback = MakeRef<RecordingNodeChangingCallback>();
        auto args = MakeRef<NodeChangingArgs>(nullptr, nullptr, nullptr, NodeChangingAction::Remove);
        row.adapter(*callback, args.Get());
        ASSERT_EQ(callback->calls, std::vector<std::string>{row.operation});
        EXPECT_EQ(callback->seen[0], args.Get());
        EXPECT_THROW(row.adapter(*callback, nullptr), ArgumentNullException);
        EXPECT_EQ(callback->calls.size(), 1u);  // the refused call reached no operation
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
