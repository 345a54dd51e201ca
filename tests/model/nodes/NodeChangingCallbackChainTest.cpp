#include "model/nodes/NodeChangingCallbackChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// Records each notification as "<name>:<action>", e.g. "user:Inserting".
class Recorder : public INodeChangingCallback {
public:
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void NodeInserting(NodeChangingArgs& args) override { Record("Inserting", args); }
    void NodeInserted(NodeChangingArgs& args) override { Record("Inserted", args); }
    void NodeRemoving(NodeChangingArgs& args) override { Record("Removing", args); }
    void NodeRemoved(NodeChangingArgs& args) override { Record("Removed", args); }

    std::function<void(const std::string&)> onCall;

private:
    void Record(const std::string& what, NodeChangingArgs& args) {
        // An insertion never names an old parent; a removal never names a new one.
        EXPECT_TRUE(args.Action() == NodeChangingAction::Insert ? !args.OldParent() : !args.NewParent());
        log_->push_back(name_ + ":" + what);
        if (onCall)
            onCall(what);
    }
    std::vector<std::string>* log_;
    std::string name_;
};

TEST(NodeChangingCallbackChainTest, AMoveIsARemovalThenAnInsertion) {
    SmallDocument d;
    std::vector<std::string> log;
    Tarnel::Run* run = d.AddRun(u"a");
    auto second = d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    d.doc->SetNodeChangingCallback(MakeRef<Recorder>(&log, "user"));
    int32_t before = d.doc->TreeChangeCount();
    second->AppendChild(static_cast<Node*>(run));
    EXPECT_EQ(log,
              (std::vector<std::string>{"user:Removing", "user:Removed", "user:Inserting", "user:Inserted"}));
    EXPECT_EQ(d.doc->TreeChangeCount(), before + 2);
    EXPECT_EQ(run->ParentNode(), second);
}

TEST(NodeChangingCallbackChainTest, CounterMovesForCheckedChangesOnly) {
    SmallDocument d;
    int32_t start = d.doc->TreeChangeCount();
    d.AddRun(u"a");  // AppendChildForLoad
    EXPECT_EQ(d.doc->TreeChangeCount(), start);
    d.paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b")));
    EXPECT_EQ(d.doc->TreeChangeCount(), start + 1);
    d.paragraph->FirstChild()->Remove();
    EXPECT_EQ(d.doc->TreeChangeCount(), start + 2);
    Ref<Node> copy = d.paragraph->Clone(true);
    EXPECT_EQ(d.doc->TreeChangeCount(), start + 2);
}

TEST(NodeChangingCallbackChainTest, InternalCallbacksRunFirstInTheirOrder) {
    SmallDocument d;
    std::vector<std::string> log;
    auto first = MakeRef<Recorder>(&log, "first");
    auto second = MakeRef<Recorder>(&log, "second");
    d.doc->SetNodeChangingCallback(MakeRef<Recorder>(&log, "user"));
    d.doc->AddInternalNodeChangingCallback(first);
    d.doc->AddInternalNodeChangingCallback(second);
    // The first one leaves during the first notification: it misses the second one.
    first->onCall = [&](const std::string&) { d.doc->RemoveInternalNodeChangingCallback(first.Get()); };
    d.paragraph->AppendChild(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x")));
    EXPECT_EQ(log, (std::vector<std::string>{"first:Inserting", "second:Inserting", "user:Inserting",
                                             "second:Inserted", "user:Inserted"}));
    EXPECT_FALSE(d.doc->RemoveInternalNodeChangingCallback(first.Get()));
}

TEST(NodeChangingCallbackChainTest, CallbackErrorsReachTheCaller) {
    SmallDocument d;
    std::vector<std::string> log;
    auto thrower = MakeRef<Recorder>(&log, "user");
    thrower->onCall = [](const std::string& what) {
        if (what == "Inserting")
            throw InvalidOperationException(u"no");
    };
    d.doc->SetNodeChangingCallback(thrower);
    auto run = MakeRef<Tarnel::Run>(d.doc.Get(), String(u"x"));
    EXPECT_THROW(d.paragraph->AppendChild(run), InvalidOperationException);
    EXPECT_EQ(run->ParentNode(), nullptr);
}

TEST(NodeChangingCallbackChainTest, RejectsUnknownCodesAndActions) {
    SmallDocument d;
    NodeChangingCallbackChain chain;
    NodeChangingArgs args(d.paragraph, nullptr, nullptr, NodeChangingAction::Insert);
    try {
        chain.NodeChanging(4, args);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"nodeState");
    }
    std::vector<std::string> log;
    d.doc->SetNodeChangingCallback(MakeRef<Recorder>(&log, "user"));
    NodeChangingArgs bad(d.paragraph, nullptr, nullptr, static_cast<NodeChangingAction>(5));
    try {
        d.doc->BeforeEvent(bad);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown node changed action.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
