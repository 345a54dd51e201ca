// Indexes the text of a subtree (or of several subtrees one after another): concatenates what each
// node contributes into one text and records the offset at which each contribution starts, so that
// find-and-replace and comparison can map a text offset back to its node. Subclasses decide what a
// node contributes through OnNode, GetText, GetEndText and Add.
//
// One-shot: made over its roots, built by Update, queried, dropped. Queries before Update, or on an
// index without entries, fail (see NodeIndex and ChunkedString). The walk is a loop with an explicit
// stack, so deep nesting costs memory, not the call stack.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/Object.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/ChunkedString.h"
#include "model/nodes/NodeIndex.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel {

class NodeIndexer {
public:
    // What OnNode asks for a node.
    static constexpr int32_t kIndex = 0;
    static constexpr int32_t kSkip = 1;
    static constexpr int32_t kChildrenOnly = 2;
    static constexpr int32_t kWholeText = 3;

    explicit NodeIndexer(Node* rootNode) : rootNode_(rootNode) {}
    explicit NodeIndexer(std::vector<Ref<Node>> roots) : roots_(std::move(roots)) {}
    // Indexes a range instead of a subtree; with a root, the walk starts at the root and keeps
    // inside it, ending at the range end.
    explicit NodeIndexer(NodeRange range) : range_(std::make_unique<NodeRange>(std::move(range))) {}
    NodeIndexer(NodeRange range, Node* rootNode)
        : rootNode_(rootNode), range_(std::make_unique<NodeRange>(std::move(range))) {}
    virtual ~NodeIndexer() = default;
    NodeIndexer(const NodeIndexer&) = delete;
    NodeIndexer& operator=(const NodeIndexer&) = delete;

    // Rebuilds the index and the text from scratch.
    void Update();
    // The indexed text, made on first request after Update and then kept.
    [[nodiscard]] ChunkedString& Text();
    [[nodiscard]] NodeIndex& Positions() noexcept { return *positions_; }
    [[nodiscard]] Node* RootNode() const noexcept { return rootNode_.Get(); }
    void SetRootNode(Node* value) { rootNode_ = Ref<Node>(value); }

    // The node of the entry holding `offset`, and that entry's start offset; an offset before the
    // first entry answers the first entry. IndexOutOfRange/ArgumentOutOfRange on an empty index.
    [[nodiscard]] Node* GetNodeByPosition(int32_t offset);
    [[nodiscard]] int32_t GetNodeStartByPosition(int32_t offset);

    // Adds an entry without text. ArgumentException "duplicate" when `offset` has one.
    void Add(int32_t offset, Node* node);
    // See NodeIndex::Replace.
    void Replace(int32_t offset, int32_t newOffset, Node* node);
    // Shifts the entry starting exactly at `offset` and all later ones by the text's length, adds
    // (offset, node) and inserts the text into Text, which must have been requested.
    void InsertAndUpdate(int32_t offset, Node* node, std::u16string_view text);
    void InvalidateCache() noexcept { cachedPosition_ = -1, cachedEntry_ = -1; }

protected:
    // One of the four actions above; kIndex by default.
    virtual int32_t OnNode(Node* node);
    virtual String GetText(Node* node);
    virtual String GetEndText(CompositeNode* node);
    // Appends the text and records (offset, node).
    virtual void Add(int32_t offset, Node* node, const String& text);

private:
    int32_t BuildIndex(Node* node, int32_t offset);
    void BuildRangeIndex();
    int32_t GetIndexFromPosition(int32_t offset) const;
    int32_t GetCachedIndexFromPosition(int32_t offset);

    Ref<Node> rootNode_;
    Ref<NodeIndex> positions_ = MakeRef<NodeIndex>();
    StringBuilder builder_;
    std::unique_ptr<ChunkedString> text_;
    std::vector<Ref<Node>> roots_;
    std::unique_ptr<NodeRange> range_;
    int32_t cachedPosition_ = -1;
    int32_t cachedEntry_ = -1;
};

}  // namespace Quiren::Tarnel
