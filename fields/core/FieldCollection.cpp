#include "fields/core/FieldCollection.h"

#include <unordered_set>
#include <vector>

#include "base/core/Exceptions.h"
#include "fields/core/FieldExtractor.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeRemover.h"
#include "model/nodes/Range.h"

namespace Quiren::Tarnel::Fields {

namespace {

// Admits the starts of the fields wholly inside a range. The list is rebuilt when the document's
// tree-change count moved, so repeated questions over an unchanged tree cost a set lookup each.
class FieldMatcher : public NodeMatcher {
public:
    explicit FieldMatcher(const NodeRange& range) : range_(range) {}

    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override {
        if (!node || node->NodeType() != NodeType::FieldStart)
            return false;
        const_cast<FieldMatcher*>(this)->RefreshIfChanged();
        return !isRemoved_ && starts_.count(node) != 0;
    }
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return true; }

private:
    void RefreshIfChanged() {
        DocumentBase* document = range_.Document();
        const int32_t count = document ? document->TreeChangeCount() : 0;
        if (isBuilt_ && count == changeCount_)
            return;
        isBuilt_ = true;
        changeCount_ = count;
        starts_.clear();
        kept_.clear();
        isRemoved_ = range_.IsVoid() || range_.IsEmpty() || !range_.Start().Node() || !range_.End().Node() ||
                     range_.Start().Node()->IsRemoved() || range_.End().Node()->IsRemoved();
        if (isRemoved_)
            return;
        for (Ref<Field>& field : FieldExtractor::ExtractToCollection(range_)) {
            starts_.insert(field->Start());
            kept_.emplace_back(field->Start());
        }
    }

    NodeRange range_;
    std::unordered_set<const Node*> starts_;
    std::vector<Ref<FieldStart>> kept_;
    int32_t changeCount_ = 0;
    bool isBuilt_ = false;
    bool isRemoved_ = false;
};

Ref<NodeCollection> StartsBelow(Node* node) {
    if (!node || !node->IsComposite())
        return NodeCollection::CreateEmpty();
    return MakeRef<NodeCollection>(static_cast<CompositeNode*>(node), NodeType::FieldStart, true);
}

Ref<NodeCollection> StartsInRange(const NodeRange& range) {
    DocumentBase* document = range.Document();
    if (!document)
        return NodeCollection::CreateEmpty();
    return MakeRef<NodeCollection>(document, Ref<NodeMatcher>(MakeRef<FieldMatcher>(range)), true);
}

}  // namespace

FieldCollection::FieldCollection(Node* node) : starts_(StartsBelow(node)) {}

FieldCollection::FieldCollection(const NodeRange& range) : starts_(StartsInRange(range)) {}

Ref<Field> FieldCollection::Item(int32_t index) {
    Node* start = starts_->Item(index);
    return start ? static_cast<FieldStart*>(start)->GetField() : nullptr;
}

void FieldCollection::Remove(Field* field) {
    if (!field)
        throw ArgumentNullException(u"field");
    field->Remove();
}

void FieldCollection::RemoveAt(int32_t index) {
    Node* start = starts_->Item(index);
    if (!start)
        throw ArgumentOutOfRangeException(u"index");
    FieldBundle bundle = FieldBundle::GetFieldBundle(*static_cast<FieldStart*>(start));
    NodeRemover::Remove(bundle.Start(), true, bundle.End(), true, NodeRemover::kJoinToPrevious);
}

void FieldCollection::Clear() {
    while (starts_->Item(0))
        RemoveAt(0);
}

Ref<Field> FieldCollection::Enumerator::Current() const {
    Node* start = valid_ ? inner_.Current() : nullptr;
    return start ? static_cast<FieldStart*>(start)->GetField() : nullptr;
}

}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel {

// Declared with the range, which knows the field collection only by name.
Fields::FieldCollection* Range::Fields() {
    using Collection = ::Quiren::Tarnel::Fields::FieldCollection;
    if (!fields_)
        fields_ = MakeRef<Collection>(node_.Get());
    return static_cast<Collection*>(fields_.Get());
}

}  // namespace Quiren::Tarnel
