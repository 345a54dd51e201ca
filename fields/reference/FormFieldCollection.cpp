#include "fields/reference/FormFieldCollection.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "fields/core/RangeNodeSetMatcher.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeFinder.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Range.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The form fields inside the range.
class FormFieldMatcher final : public RangeNodeSetMatcher {
public:
    explicit FormFieldMatcher(const NodeRange& range) : RangeNodeSetMatcher(range, NodeType::FormField) {}

protected:
    void Collect(const NodeRange& range, std::vector<Ref<Node>>& into) const override {
        into = NodeFinder::FindNodes(range, {NodeType::FormField});
    }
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
