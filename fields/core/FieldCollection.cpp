#include "fields/core/FieldCollection.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "fields/core/FieldExtractor.h"
#include "fields/core/RangeNodeSetMatcher.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeRemover.h"
#include "model/nodes/Range.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The starts of the fields wholly inside the range, nested ones included.
class FieldMatcher final : public RangeNodeSetMatcher {
public:
    explicit FieldMatcher(const NodeRange& range) : RangeNodeSetMatcher(range, NodeType::FieldStart) {}

protected:
    void Collect(const NodeRange& range, std::vector<Ref<Node>>& into) const override {
        for (Ref<Field>& field : FieldExtractor::ExtractToCollection(range))
            into.emplace_back(field->Start());
    }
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
