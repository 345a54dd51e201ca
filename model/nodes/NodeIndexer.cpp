#include "model/nodes/NodeIndexer.h"

#include <limits>

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

void NodeIndexer::Update() {
    builder_.Clear();
    text_.reset();
    positions_->Clear();
    InvalidateCache();
    if (range_) {
        BuildRangeIndex();
        return;
    }
    if (roots_.empty()) {
        BuildIndex(rootNode_.Get(), 0);
        return;
    }
    int32_t offset = 0;
    for (const Ref<Node>& root : roots_) {
        rootNode_ = root;
        offset += BuildIndex(root.Get(), offset);
    }
}

ChunkedString& NodeIndexer::Text() {
    if (!text_)
        text_ = std::make_unique<ChunkedString>(builder_.View());
    return *text_;
}

namespace {

// One composite being walked: where its text began and the child to visit next.
struct Frame {
    CompositeNode* node;
    Ref<Node> next;
    int32_t start;
};

}  // namespace

int32_t NodeIndexer::BuildIndex(Node* root, int32_t offset) {
    if (!root)
        return 0;
    const int32_t rootOffset = offset;
    // Handles a node on entry; returns true when a composite must be descended into.
    auto enter = [&](Node* node) {
        int32_t action = OnNode(node);
        if (action == kSkip)
            return false;
        if (action == kWholeText) {
            String text = GetText(node);
            Add(offset, node, text);
            offset += text.Length();
            return false;
        }
        if (node->IsComposite())
            return true;
        if (action == kChildrenOnly)
            return false;
        String text = GetText(node);
        if (!text.IsEmpty()) {
            Add(offset, node, text);
            offset += text.Length();
        }
        return false;
    };
    auto leave = [&](CompositeNode* node) {
        if (OnNode(node) == kChildrenOnly)
            return;
        String text = GetEndText(node);
        if (text.IsEmpty())
            return;
        Add(offset, node, text);
        offset += text.Length();
    };

    if (!enter(root))
        return offset - rootOffset;
    std::vector<Frame> stack;
    auto* composite = static_cast<CompositeNode*>(root);
    stack.push_back({composite, Ref<Node>(composite->FirstChild()), offset});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (!top.next) {
            CompositeNode* done = top.node;
            stack.pop_back();
            leave(done);
            continue;
        }
        // Held before calling out: a subclass may change the tree.
        Ref<Node> child = top.next;
        top.next = Ref<Node>(child->NextSibling());
        if (enter(child.Get())) {
            auto* inner = static_cast<CompositeNode*>(child.Get());
            stack.push_back({inner, Ref<Node>(inner->FirstChild()), offset});
        }
    }
    return offset - rootOffset;
}

void NodeIndexer::BuildRangeIndex() {
    if (range_->IsVoid())
        return;
    Node* root = rootNode_.Get();
    DocumentPosition cursor = root ? DocumentPosition(root, 0) : range_->Start();
    if (!root && !range_->IsStartIncluded())
        cursor.Move(nullptr, true, true, true, false, true);
    Node* endNode = range_->End().Node();
    Ref<Node> skipped;
    // The node the walk starts on is asked too, so that a node to skip at the range start is not
    // indexed (the first step would otherwise pass its start unasked).
    if (!cursor.IsVoid() && !cursor.IsEnd() && cursor.Node() != root) {
        int32_t action = OnNode(cursor.Node());
        if (action == kSkip || action == kWholeText)
            skipped = Ref<Node>(cursor.Node());
    }
    int32_t offset = 0;
    while (true) {
        if (cursor.Node() == endNode && (!range_->IsEndIncluded() || cursor.IsEnd()))
            return;
        if (!cursor.Move(root, true, true, true, false, true))
            return;
        Node* node = cursor.Node();
        if (root && !NodeUtil::IsAncestorOrSelf(node, root))
            return;
        if (skipped) {
            if (NodeUtil::IsAncestorOrSelf(node, skipped.Get()))
                continue;
            skipped = nullptr;
        }
        if (cursor.IsEnd()) {
            String text = node->IsComposite() ? GetEndText(static_cast<CompositeNode*>(node)) : GetText(node);
            if (!text.IsEmpty()) {
                Add(offset, node, text);
                offset += text.Length();
            }
            continue;
        }
        int32_t action = OnNode(node);
        // In a range walk a whole-text node contributes nothing: it is skipped like action 1.
        if (action == kSkip || action == kWholeText)
            skipped = Ref<Node>(node);
    }
}

int32_t NodeIndexer::OnNode(Node*) {
    return kIndex;
}

String NodeIndexer::GetText(Node* node) {
    return node->GetText();
}

String NodeIndexer::GetEndText(CompositeNode* node) {
    return node->GetEndText();
}

void NodeIndexer::Add(int32_t offset, Node* node, const String& text) {
    positions_->Add(offset, Ref<Node>(node));
    builder_.Append(text);
}

void NodeIndexer::Add(int32_t offset, Node* node) {
    positions_->Add(offset, Ref<Node>(node));
    InvalidateCache();
}

void NodeIndexer::Replace(int32_t offset, int32_t newOffset, Node* node) {
    positions_->Replace(offset, newOffset, node);
    InvalidateCache();
}

void NodeIndexer::InsertAndUpdate(int32_t offset, Node* node, std::u16string_view text) {
    ChunkedString& chunks = Text();
    positions_->Shift(offset, static_cast<int32_t>(text.size()));
    positions_->Add(offset, Ref<Node>(node));
    chunks.Insert(offset, text);
    InvalidateCache();
}

Node* NodeIndexer::GetNodeByPosition(int32_t offset) {
    return positions_->GetByIndex(GetCachedIndexFromPosition(offset)).Get();
}

int32_t NodeIndexer::GetNodeStartByPosition(int32_t offset) {
    return positions_->GetKey(GetCachedIndexFromPosition(offset));
}

int32_t NodeIndexer::GetIndexFromPosition(int32_t offset) const {
    const int32_t* keys = positions_->Keys().Data();
    int32_t low = 0;
    int32_t high = positions_->Count() - 1;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        int32_t next =
            middle + 1 < positions_->Count() ? keys[middle + 1] : std::numeric_limits<int32_t>::max();
        if (offset < keys[middle])
            high = middle - 1;
        else if (offset < next)
            return middle;
        else
            low = middle + 1;
    }
    return 0;
}

int32_t NodeIndexer::GetCachedIndexFromPosition(int32_t offset) {
    if (cachedEntry_ >= 0 && offset == cachedPosition_)
        return cachedEntry_;
    cachedEntry_ = GetIndexFromPosition(offset);
    cachedPosition_ = offset;
    return cachedEntry_;
}

}  // namespace Quiren::Tarnel
