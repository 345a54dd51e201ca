#include "model/nodes/NodeCopier.h"

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

namespace {

// Levels of Node::NodeLevel.
constexpr int32_t kLevelBlock = 3;
constexpr int32_t kLevelInline = 6;
constexpr int32_t kLevelNone = 7;

bool NeedsEdgeCopy(const Node* node) {
    switch (node->NodeType()) {
        case NodeType::Table:
        case NodeType::Shape:
        case NodeType::OfficeMath:
            return true;
        default:
            return (NodeUtil::IsRowLevelNode(node) || NodeUtil::IsCellLevelNode(node)) &&
                   !NodeUtil::IsCrossStructureAnnotation(node);
    }
}

Section* SectionOf(const Node* node) {
    if (!node)
        return nullptr;
    if (node->NodeType() == NodeType::Section)
        return static_cast<Section*>(const_cast<Node*>(node));
    return static_cast<Section*>(node->GetAncestor(NodeType::Section));
}

// A body stands for its section while climbing.
Node* ClimbStep(Node* node) {
    return node->NodeType() == NodeType::Body && node->ParentNode() ? node->ParentNode() : node;
}

// Holds the traversal of one range until the first end-node ancestor, remembering the last
// start-node ancestor it left.
class TopStartNodeAncestorFinder : public NodeTraverser {
public:
    using NodeTraverser::NodeTraverser;
    Node* top = nullptr;  // a node of the walked range

protected:
    void OnStartNodeAncestor() override { top = CurrentNode(); }
    void OnEndNodeAncestor() override { StopTraverse(); }
};

}  // namespace

void NodeCopier::Copy(const NodeRange& range, Node* referenceNode) {
    Copy(range, referenceNode, kDefaultOptions, nullptr, nullptr);
}

void NodeCopier::Copy(const NodeRange& range, Node* referenceNode, int32_t options) {
    Copy(range, referenceNode, options, nullptr, nullptr);
}

void NodeCopier::Copy(const NodeRange& range, Node* referenceNode, int32_t options, INodeModifier* modifier,
                      INodeCloningListener* cloningListener) {
    if (!referenceNode)
        throw ArgumentNullException(u"referenceNode");
    if (range.IsVoid())
        return;
    NodeCopier copier(range, referenceNode, options, modifier, cloningListener);
    copier.Run();
}

NodeRange NodeCopier::CopyWithoutFields(const NodeRange&, Node*, int32_t) {
    // FIXME: the field remover replaces the copied fields by their results; until it exists the
    // filtered copy cannot be made.
    throw NotSupportedException(u"Copying without fields is not supported yet.");
}

NodeCopier::NodeCopier(NodeRange range, Node* referenceNode, int32_t options, INodeModifier* modifier,
                       INodeCloningListener* cloningListener)
    : NodeTraverser(std::move(range)),
      referenceNode_(referenceNode),
      options_(options),
      modifier_(modifier),
      cloningListener_(cloningListener),
      cursor_(referenceNode->Document()),
      currentReference_(referenceNode->PreviousSibling()) {
    Node* start = Range().Start().Node();
    blockAnnotationInline_ = Has(kProcessBoundBlockAnnotationAsInline) &&
                             referenceNode->NodeLevel() == kLevelInline &&
                             start->NodeLevel() == kLevelBlock && NodeUtil::IsCrossStructureAnnotation(start);
    Ref<ParaPr> frame = FetchFrameAttrs(referenceNode->NodeType() == NodeType::Paragraph
                                            ? static_cast<Paragraph*>(referenceNode)
                                            : referenceNode->GetAncestorOf<Paragraph>());
    if (frame->ContainsAnyKey(ParaPr::kFrameKeys) || IsRangeWithinSingleFrame())
        frameAttrs_ = std::move(frame);
}

void NodeCopier::Run() {
    CopyStartNodeAncestors();
    Traverse();
    for (auto& [copy, source] : moves_) {
        CompositeNode* parent = copy->ParentNode();
        if (!parent)
            continue;
        parent->InsertBefore(source.Get(), copy.Get());
        copy->Remove();
    }
}

// Extraction and insertion.

bool NodeCopier::NeedSkipRangeNodeExtract(Node* node) {
    return Has(kSkipCrossStructureAnnotations) && NodeUtil::IsCrossStructureAnnotation(node);
}

Ref<Node> NodeCopier::Extract(Node* node, bool whole) {
    Ref<Node> copy = ExtractCopy(node, whole);
    if (copy && frameAttrs_ && copy->NodeType() == NodeType::Paragraph)
        MirrorFrameAttrs(*frameAttrs_, *static_cast<Paragraph*>(copy.Get())->ParaPr());
    return copy;
}

Ref<Node> NodeCopier::ExtractCopy(Node* node, bool whole) {
    if (Has(kCloneNode))
        return ExtractRangeNode(node, modifier_, cloningListener_, true, whole);
    // Moving: a stand-in copy keeps the walk in the source; a whole node replaces it at the end.
    Ref<Node> copy = ExtractRangeNode(node, modifier_, nullptr, true, whole);
    bool cut = node->NodeType() == NodeType::Run && copy && copy->GetTextLength() != node->GetTextLength();
    bool wholeNode = whole || !node->IsComposite();
    if (copy && wholeNode && !cut)
        moves_.emplace_back(copy, Ref<Node>(node));
    return copy;
}

void NodeCopier::CopyAndInsert(Node* node, bool whole) {
    if (pageBreakSeparated_ && node->NodeType() == NodeType::Paragraph &&
        static_cast<Paragraph*>(node)->IsSectionBreakParagraph())
        return;
    if (Ref<Node> copy = Extract(node, whole))
        Insert(node, copy.Get());
}

void NodeCopier::Insert(Node* source, Node* copy) {
    copies_.insert(copy);
    if (currentReferenceParent_) {
        currentReferenceParent_->AppendChild(copy);
        return;
    }
    const bool hadReference = static_cast<bool>(currentReference_);
    Node* reference = FindValidReference(source);
    if (!reference || !reference->ParentNode())
        throw InvalidOperationException(u"There is no node to insert the copy before.");
    if (!hadReference || insertBeforeMode_) {
        reference->ParentNode()->InsertBefore(copy, reference);
        if (!hadReference)
            currentReference_ = Ref<Node>(copy);
        return;
    }
    reference->ParentNode()->InsertAfter(copy, reference);
    currentReference_ = Ref<Node>(copy);
}

void NodeCopier::CopyEdgeAncestor(Node* node) {
    Ref<Node> copy =
        ExtractRangeNode(node, modifier_, Has(kCloneNode) ? cloningListener_ : nullptr, true, false);
    if (!copy)
        return;
    PrepareAncestorInsertion(node);
    Insert(node, copy.Get());
    if (copy->IsComposite())
        currentReferenceParent_ = Ref<CompositeNode>(static_cast<CompositeNode*>(copy.Get()));
}

Node* NodeCopier::ClimbToLevel(Node* from, Node* node) const {
    const int32_t level = node->NodeLevel();
    for (Node* climb = from; climb; climb = climb->ParentNode()) {
        Node* candidate = ClimbStep(climb);
        if (level != kLevelNone ? candidate->NodeLevel() == level
                                : candidate->ParentNode() && candidate->ParentNode()->CanInsert(node))
            return candidate;
        climb = candidate;
    }
    return nullptr;
}

Node* NodeCopier::DescendToLevel(Node* from, Node* node) const {
    const int32_t level = node->NodeLevel();
    Node* current = from;
    while (current && current->IsComposite() && current->NodeLevel() != level) {
        Node* child = static_cast<CompositeNode*>(current)->LastChild();
        if (!child)
            return nullptr;
        current = GetValidChild(child);
    }
    return current && current->NodeLevel() == level ? current : nullptr;
}

Node* NodeCopier::FindValidReference(Node* node) {
    if (!currentReference_)
        currentReference_ = referenceNode_;
    const int32_t level = node->NodeLevel();
    const int32_t referenceLevel = currentReference_->NodeLevel();
    if (level == referenceLevel || (blockAnnotationInline_ && NodeUtil::IsCrossStructureAnnotation(node) &&
                                    level == kLevelBlock && referenceLevel == kLevelInline))
        return currentReference_.Get();
    if (insertBeforeMode_)
        return ClimbToLevel(referenceNode_.Get(), node);
    if (Node* found = ClimbToLevel(currentReference_.Get(), node))
        return found;
    return DescendToLevel(currentReference_.Get(), node);
}

// Start-node ancestors.

Node* NodeCopier::FindTopStartNodeAncestor() {
    TopStartNodeAncestorFinder finder(Range());
    finder.Traverse();
    return finder.top;
}

void NodeCopier::CopyStartNodeAncestors() {
    Node* start = Range().Start().Node();
    bool any = false;
    for (Node* node = start; node && !any; node = node->ParentNode())
        any = NeedsEdgeCopy(node);
    if (!any)
        return;
    Node* top = FindTopStartNodeAncestor();
    if (!top || !NodeUtil::IsAncestorOrSelf(start, top))
        return;
    // The path from the top ancestor down to the start node, the start excluded.
    std::vector<Node*> path;
    for (Node* node = start->ParentNode(); node; node = node->ParentNode()) {
        path.push_back(node);
        if (node == top)
            break;
    }
    if (path.empty() || path.back() != top)
        return;
    auto first = path.rbegin();
    while (first != path.rend() && !NeedsEdgeCopy(*first))
        ++first;
    if (first == path.rend())
        return;
    Node* widened = *first;
    auto needsWidening = [this](const Node* node) {
        return (NodeUtil::IsRowLevelNode(node) && !NodeUtil::IsRowLevelNode(referenceNode_.Get())) ||
               (NodeUtil::IsCellLevelNode(node) && !NodeUtil::IsCellLevelNode(referenceNode_.Get())) ||
               (node->NodeType() == NodeType::OfficeMath &&
                !static_cast<const Math::OfficeMath*>(node)->IsTopLevel());
    };
    while (needsWidening(widened) && widened->ParentNode() && widened != top)
        widened = widened->ParentNode();
    topCopiedAncestor_ = widened;
    auto from = std::find(path.rbegin(), path.rend(), widened);
    for (auto it = from; it != path.rend(); ++it) {
        if (!IsRangeNodeValid(*it))
            break;
        CopyEdgeAncestor(*it);
    }
}

// Traversal events.

void NodeCopier::OnStartNodeAncestor() {
    Node* node = CurrentNode();
    if (!IsRangeNodeValid(node) || IsOwnCopy(node))
        return;
    if (currentReferenceParent_) {
        currentReference_ = currentReferenceParent_;
        CompositeNode* up = currentReferenceParent_->ParentNode();
        currentReferenceParent_ = node == topCopiedAncestor_ ? nullptr : Ref<CompositeNode>(up);
        return;
    }
    Node* end = Range().End().Node();
    if (Has(kProcessBoundBlockAnnotationAsInline) && NodeUtil::IsCrossStructureAnnotation(end) &&
        end->PreviousNonAnnotationSibling() == node)
        SplitAt(node);
}

void NodeCopier::OnMiddleNodeAncestor() {
    Node* node = CurrentNode();
    if (!IsRangeNodeValid(node) || IsOwnCopy(node))
        return;
    Node* reference = currentReference_ ? currentReference_.Get() : referenceNode_.Get();
    if (blockAnnotationInline_ && node->NodeLevel() == kLevelBlock &&
        reference->NodeLevel() == kLevelInline) {
        blockAnnotationInline_ = false;
        for (Node* child = static_cast<CompositeNode*>(node)->FirstChild(); child;
             child = child->NextSibling()) {
            if (child->IsComposite())
                PrepareAncestorInsertion(child);
            CopyAndInsert(child, child->IsComposite());
        }
        SplitAt(node);
        return;
    }
    PrepareAncestorInsertion(node);
    CopyAndInsert(node, true);
}

void NodeCopier::OnEndNodeAncestor() {
    Node* node = CurrentNode();
    if (IsOwnCopy(node))
        return;
    if (!IsRangeNodeValid(node)) {
        StopTraverse();
        return;
    }
    // A range ending right after a container is copied as if it ended before the next node: the
    // container is wholly covered, and nothing of the range follows it.
    if (node == Range().End().Node() && Range().End().IsEnd()) {
        OnMiddleNodeAncestor();
        StopTraverse();
        return;
    }
    // A container of the reference node's own level cannot be split around the reference node, so
    // its covered part is copied into a new container of that kind, as an edge ancestor.
    if (currentReferenceParent_ || NeedsEdgeCopy(node) || node->NodeLevel() == referenceNode_->NodeLevel()) {
        CopyEdgeAncestor(node);
        return;
    }
    Node* start = Range().Start().Node();
    if (Has(kProcessBoundBlockAnnotationAsInline) && NodeUtil::IsCrossStructureAnnotation(start) &&
        start->NodeLevel() == kLevelBlock && start->NextNonAnnotationSibling() == node)
        return;
    SplitAt(node);
}

void NodeCopier::OnNonCompositeNode() {
    if (!IsOwnCopy(CurrentNode()))
        CopyAndInsert(CurrentNode(), false);
}

void NodeCopier::OnMoved(PositionMoveKind kind) {
    if (kind != PositionMoveKind::Above && kind != PositionMoveKind::Below)
        return;
    // Without a reference yet, the first copy must still go before the reference node.
    if (currentReferenceParent_ || !currentReference_ || !CurrentNode())
        return;
    if (Node* found = FindValidReference(CurrentNode()))
        currentReference_ = Ref<Node>(found);
}

// Splitting the destination.

void NodeCopier::PrepareAncestorInsertion(Node* node) {
    if (currentReferenceParent_)
        return;
    switch (node->NodeType()) {
        case NodeType::Section:
            SplitSection();
            return;
        case NodeType::Table:
        case NodeType::Paragraph:
        case NodeType::StructuredDocumentTag:
            if (SectionOf(Range().Start().Node()) == SectionOf(Range().End().Node())) {
                SplitParagraph(node);
                return;
            }
            if (node->NextNonAnnotationSibling() || !referenceNode_->IsComposite())
                SplitSection();
            return;
        default:
            return;
    }
}

void NodeCopier::SplitParagraph(Node* node) {
    Node* reference = referenceNode_.Get();
    if (separated_ || reference->NodeLevel() == node->NodeLevel())
        return;
    if (reference->NodeType() == NodeType::Run && reference->ParentNode() &&
        reference->ParentNode()->NodeType() == NodeType::Paragraph &&
        reference->ParentNode()->FirstChild() == reference)
        return;
    cursor_.MoveTo(reference);
    Paragraph* current = cursor_.CurrentParagraph();
    Ref<RunPr> breakPr = AttrCollection::Clone(*current->ParagraphBreakRunPr());
    Paragraph* first = cursor_.InsertParagraph();
    current->SetParagraphBreakRunPr(breakPr);
    ApplyStartParagraphFormatting(first);
    separated_ = true;
}

void NodeCopier::SplitSection() {
    Node* reference = referenceNode_.Get();
    if (!reference->GetAncestor(NodeType::Body))
        return;
    if (reference->GetAncestor(NodeType::Footnote)) {
        SplitWithPageBreak(true);
        return;
    }
    if (reference->GetAncestor(NodeType::Shape)) {
        SplitWithPageBreak(false);
        return;
    }
    if (separated_)
        return;
    Section* endSection = SectionOf(Range().End().Node());
    SectionStart start = endSection ? endSection->SectPr()->SectionStart() : SectionStart::NewPage;
    // FIXME: carrying headers and footers over (kProlongRangeStartSectionHeadersFooters) waits for
    // the document builder's section handling.
    if (reference->NodeType() == NodeType::Paragraph)
        cursor_.MoveToParagraphStart(static_cast<Paragraph*>(reference));
    else
        cursor_.MoveTo(reference);
    cursor_.InsertSectionBreak(start);
    Section* current = SectionOf(cursor_.CurrentParagraph());
    if (current && current->PreviousSibling() && current->PreviousSibling()->NodeType() == NodeType::Section)
        ApplyStartSectionFormatting(static_cast<Section*>(current->PreviousSibling()));
    separated_ = true;
}

void NodeCopier::SplitWithPageBreak(bool withParagraph) {
    if (separated_)
        return;
    cursor_.MoveTo(referenceNode_.Get());
    cursor_.InsertPageBreak(withParagraph);
    separated_ = true;
    pageBreakSeparated_ = true;
}

void NodeCopier::SplitAt(Node* node) {
    if (node->NodeType() == NodeType::Section)
        SplitSection();
    else if (node->NodeType() == NodeType::Paragraph)
        SplitParagraph(node);
    currentReference_ = referenceNode_;
    // Without a valid reference the reference node itself stays the current reference: a source
    // node must never become a place to insert at.
    if (Node* found = FindValidReference(CurrentNode() ? CurrentNode() : node))
        currentReference_ = Ref<Node>(found);
    insertBeforeMode_ = true;
}

void NodeCopier::ApplyStartParagraphFormatting(Paragraph* target) {
    if (!Has(kUseSourceStartAncestorPr) || !target)
        return;
    Node* start = Range().Start().Node();
    Paragraph* source = nullptr;
    if (NodeUtil::IsCrossStructureAnnotation(start) && start->NodeLevel() != kLevelInline)
        source = NodeUtil::FindNextParagraph(start);
    else if (start->NodeType() == NodeType::Paragraph)
        source = static_cast<Paragraph*>(start);
    else
        source = start->GetAncestorOf<Paragraph>();
    if (!source)
        return;
    Ref<ParaPr> frame = frameAttrs_ ? FetchFrameAttrs(target) : nullptr;
    target->SetParaPr(AttrCollection::Clone(*source->ParaPr()));
    if (frame)
        MirrorFrameAttrs(*frame, *target->ParaPr());
    target->SetParagraphBreakRunPr(AttrCollection::Clone(*source->ParagraphBreakRunPr()));
}

// Frame attributes.

Ref<ParaPr> NodeCopier::FetchFrameAttrs(const Paragraph* paragraph) {
    Ref<ParaPr> frame = ParaPr::Create();
    if (!paragraph)
        return frame;
    auto copyKeys = [&](std::span<const int32_t> keys) {
        for (int32_t key : keys) {
            AttrValue direct = paragraph->ParaPr()->GetDirectAttr(key);
            if (direct) {
                frame->SetAttr(key, direct);
                continue;
            }
            AttrValue inherited = paragraph->FetchParaAttr(key);
            if (inherited && !(inherited == ParaPr::FetchDefaultAttr(key)))
                frame->SetAttr(key, inherited);
        }
    };
    copyKeys(ParaPr::kFrameKeys);
    copyKeys(ParaPr::kBorderKeys);
    return frame;
}

void NodeCopier::MirrorFrameAttrs(const ParaPr& frame, ParaPr& target) {
    if (frame.ContainsAnyKey(ParaPr::kFrameKeys) || target.ContainsAnyKey(ParaPr::kFrameKeys))
        frame.MirrorTo(target, ParaPr::kBorderKeys);
    frame.MirrorTo(target, ParaPr::kFrameKeys);
}

bool NodeCopier::IsRangeWithinSingleFrame() const {
    Node* start = Range().Start().Node();
    Node* end = Range().End().Node();
    std::vector<Ref<Node>> paragraphs = NodeFinder::FindNodes(Range(), {NodeType::Paragraph});
    if (auto* enclosing = start->GetAncestorOf<Paragraph>())
        paragraphs.insert(paragraphs.begin(), Ref<Node>(enclosing));
    if (!paragraphs.empty()) {
        auto* last = static_cast<CompositeNode*>(paragraphs.back().Get());
        if (end && NodeUtil::IsAncestorOrSelf(end, last) && last->FirstChild() == end &&
            end->GetTextLength() > 0)
            paragraphs.pop_back();
    }
    if (paragraphs.empty())
        return false;
    Ref<ParaPr> first;
    for (const Ref<Node>& node : paragraphs) {
        Ref<ParaPr> frame = FetchFrameAttrs(static_cast<Paragraph*>(node.Get()));
        if (!frame->ContainsAnyKey(ParaPr::kFrameKeys))
            return false;
        if (!first)
            first = frame;
        else if (!first->Equals(frame.Get()))
            return false;
    }
    return true;
}

void NodeCopier::ApplyStartSectionFormatting(Section* section) {
    if (!Has(kUseSourceStartAncestorPr))
        return;
    if (Section* source = SectionOf(Range().Start().Node()))
        section->SetSectPr(AttrCollection::Clone(*source->SectPr()));
    Body* body = section->Body();
    Node* last = body ? body->LastChild() : nullptr;
    while (last && NodeUtil::IsCrossStructureAnnotation(last))
        last = last->PreviousSibling();
    if (last && last->NodeType() == NodeType::Paragraph)
        ApplyStartParagraphFormatting(static_cast<Paragraph*>(last));
}

}  // namespace Quiren::Tarnel
