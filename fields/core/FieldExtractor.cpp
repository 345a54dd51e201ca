#include "fields/core/FieldExtractor.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "fields/core/FieldFactory.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The story a node belongs to; null outside one.
const Node* StoryOf(const Node* node) {
    const Node* story = node;
    while (story && !dynamic_cast<const Story*>(story))
        story = story->ParentNode();
    return story ? story : node->GetAncestor(NodeType::Footnote);
}

const Node* ContainerOf(const Node* node) {
    // A footnote or comment is a story of its own within the body's story.
    for (const Node* at = node->ParentNode(); at; at = at->ParentNode()) {
        switch (at->NodeType()) {
            case NodeType::Footnote:
            case NodeType::Comment:
            case NodeType::Shape:
            case NodeType::GroupShape:
                return at;
            default:
                break;
        }
    }
    return StoryOf(node);
}

}  // namespace

std::vector<Ref<Field>> FieldExtractor::ExtractToCollection(Node* node, bool keepNested,
                                                            std::vector<FieldType> typeFilter) {
    FieldExtractorToCollection extractor(keepNested, std::move(typeFilter));
    extractor.Extract(node);
    return std::move(extractor.Fields());
}

std::vector<Ref<Field>> FieldExtractor::ExtractToCollection(const NodeRange& range, bool keepNested,
                                                            std::vector<FieldType> typeFilter) {
    FieldExtractorToCollection extractor(keepNested, std::move(typeFilter));
    extractor.Extract(range);
    return std::move(extractor.Fields());
}

std::unordered_map<const Node*, Ref<Field>> FieldExtractor::ExtractToHashtable(Node* node) {
    FieldExtractorToHashtable extractor;
    extractor.Extract(node);
    return std::move(extractor.Fields());
}

void FieldExtractor::Extract(Node* node) {
    if (node)
        node->Accept(*this);
}

void FieldExtractor::Extract(const NodeRange& range) {
    if (range.IsVoid())
        return;
    for (Ref<Node>& node :
         NodeFinder::FindNodes(range, {NodeType::FieldStart, NodeType::FieldSeparator, NodeType::FieldEnd})) {
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                VisitFieldStart(static_cast<FieldStart*>(node.Get()));
                break;
            case NodeType::FieldSeparator:
                VisitFieldSeparator(static_cast<FieldSeparator*>(node.Get()));
                break;
            default:
                VisitFieldEnd(static_cast<FieldEnd*>(node.Get()));
                break;
        }
    }
}

VisitorAction FieldExtractor::VisitHeaderFooterStart(HeaderFooter*) {
    saved_.push_back(Saved{std::move(open_)});
    open_.clear();
    return VisitorAction::Continue;
}

VisitorAction FieldExtractor::VisitHeaderFooterEnd(HeaderFooter*) {
    if (!saved_.empty()) {
        open_ = std::move(saved_.back().open);
        saved_.pop_back();
    }
    return VisitorAction::Continue;
}

VisitorAction FieldExtractor::VisitFieldStart(FieldStart* fieldStart) {
    open_.emplace_back(fieldStart);
    return VisitorAction::Continue;
}

VisitorAction FieldExtractor::VisitFieldSeparator(FieldSeparator* fieldSeparator) {
    open_.emplace_back(fieldSeparator);
    return VisitorAction::Continue;
}

VisitorAction FieldExtractor::VisitFieldEnd(FieldEnd* fieldEnd) {
    Ref<FieldSeparator> separator;
    if (!open_.empty() && open_.back()->NodeType() == NodeType::FieldSeparator) {
        separator = Ref<FieldSeparator>(static_cast<FieldSeparator*>(open_.back().Get()));
        open_.pop_back();
        if (separator->IsDeleteRevision())
            separator = nullptr;
    }
    if (open_.empty() || open_.back()->NodeType() != NodeType::FieldStart)
        return VisitorAction::Continue;
    Ref<FieldStart> start(static_cast<FieldStart*>(open_.back().Get()));
    open_.pop_back();
    if (start->IsDeleteRevision() || fieldEnd->IsDeleteRevision())
        return VisitorAction::Continue;
    const Node* story = ContainerOf(start.Get());
    if (story != ContainerOf(fieldEnd) || (separator && story != ContainerOf(separator.Get())))
        return VisitorAction::Continue;
    if (!typeFilter_.empty() &&
        std::find(typeFilter_.begin(), typeFilter_.end(), start->FieldType()) == typeFilter_.end())
        return VisitorAction::Continue;
    currentStart_ = std::move(start);
    currentSeparator_ = std::move(separator);
    currentEnd_ = Ref<FieldEnd>(fieldEnd);
    currentField_ = nullptr;
    OnFieldExtracted();
    currentStart_ = nullptr;
    currentSeparator_ = nullptr;
    currentEnd_ = nullptr;
    currentField_ = nullptr;
    return VisitorAction::Continue;
}

Ref<Field> FieldExtractor::CurrentField() {
    if (!currentField_ && currentStart_)
        currentField_ =
            FieldFactory::CreateField(currentStart_.Get(), currentSeparator_.Get(), currentEnd_.Get());
    return currentField_;
}

void FieldExtractorToCollection::OnFieldExtracted() {
    if (!keepNested_ && IsInField())
        return;
    fields_.push_back(CurrentField());
}

void FieldExtractorToHashtable::OnFieldExtracted() {
    Ref<Field> field = CurrentField();
    const Node* key = nullptr;
    switch (keyNodeType_) {
        case NodeType::FieldStart:
            key = field->Start();
            break;
        case NodeType::FieldSeparator:
            key = field->Bundle().Separator();
            if (!key)
                return;
            break;
        case NodeType::FieldEnd:
            key = field->End();
            break;
        default:
            throw ArgumentOutOfRangeException(u"keyNodeType");
    }
    fields_[key] = field;
}

}  // namespace Quiren::Tarnel::Fields
