#include "fields/reference/FormFieldCollection.h"

#include <unordered_set>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Range.h"

namespace Quiren::Tarnel::Fields {

namespace {

// Admits the form fields inside a range; the set is rebuilt when the tree-change count moved.
class FormFieldMatcher : public NodeMatcher {
public:
    explicit FormFieldMatcher(const NodeRange& range) : range_(range) {}

    // NodeMatcher:
    [[nodiscard]] bool IsMatch(const Node* node) const override {
        if (!node || node->NodeType() != NodeType::FormField)
            return false;
        const_cast<FormFieldMatcher*>(this)->RefreshIfChanged();
        return !isInvalid_ && nodes_.count(node) != 0;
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
        nodes_.clear();
        kept_.clear();
        isInvalid_ = range_.IsVoid() || range_.IsEmpty() || !range_.Start().Node() || !range_.End().Node() ||
                     range_.Start().Node()->IsRemoved() || range_.End().Node()->IsRemoved();
        if (isInvalid_)
            return;
        for (Ref<Node>& node : NodeFinder::FindNodes(range_, {NodeType::FormField})) {
            nodes_.insert(node.Get());
            kept_.push_back(std::move(node));
        }
    }

    NodeRange range_;
    std::unordered_set<const Node*> nodes_;
    std::vector<Ref<Node>> kept_;
    int32_t changeCount_ = 0;
    bool isBuilt_ = false;
    bool isInvalid_ = false;
};

void CheckName(const String& name, const String& paramName) {
    if (name.IsNull() || name.IsEmpty())
        throw ArgumentException(u"The argument cannot be null or empty string.", paramName);
}

}  // namespace

FormFieldCollection::FormFieldCollection(Node* node)
    : nodes_(node && node->IsComposite()
                 ? MakeRef<NodeCollection>(static_cast<CompositeNode*>(node), NodeType::FormField, true)
                 : NodeCollection::CreateEmpty()) {}

FormFieldCollection::FormFieldCollection(const NodeRange& range)
    : nodes_(range.Document()
                 ? MakeRef<NodeCollection>(range.Document(),
                                           Ref<NodeMatcher>(MakeRef<FormFieldMatcher>(range)), true)
                 : NodeCollection::CreateEmpty()) {}

FormField* FormFieldCollection::Item(int32_t index) {
    return static_cast<FormField*>(nodes_->Item(index));
}

FormField* FormFieldCollection::Item(const String& bookmarkName) {
    CheckName(bookmarkName, u"bookmarkName");
    for (Ref<Node>& node : nodes_->ToNodeList()) {
        auto* formField = static_cast<FormField*>(node.Get());
        if (formField->Name().EqualsIgnoreCase(bookmarkName))
            return formField;
    }
    return nullptr;
}

void FormFieldCollection::Remove(const String& formField) {
    CheckName(formField, u"formField");
    Ref<FormField> found(Item(formField));
    if (!found)
        throw ArgumentNullException(u"formField");
    found->RemoveField();
}

void FormFieldCollection::RemoveAt(int32_t index) {
    Ref<FormField> found(Item(index));
    if (!found)
        throw ArgumentOutOfRangeException(u"index");
    found->RemoveField();
}

void FormFieldCollection::Clear() {
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        Ref<FormField> first(Item(0));
        if (!first)
            return;
        first->RemoveField();
    }
}

}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel {

// Declared with the range, which knows the form-field collection only by name.
Fields::FormFieldCollection* Range::FormFields() {
    using Collection = ::Quiren::Tarnel::Fields::FormFieldCollection;
    if (!formFields_)
        formFields_ = MakeRef<Collection>(node_.Get());
    return static_cast<Collection*>(formFields_.Get());
}

}  // namespace Quiren::Tarnel
