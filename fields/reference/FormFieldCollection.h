// The form fields of a range, live, in document order: by position or by name (ignoring case),
// with removal of their fields.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "fields/reference/FormField.h"
#include "model/nodes/NodeCollection.h"

namespace Quiren::Tarnel {
class NodeRange;
}

namespace Quiren::Tarnel::Fields {

class FormFieldCollection : public Object {
public:
    // The form fields below a composite node; empty for any other node.
    explicit FormFieldCollection(Node* node);
    // The form fields inside the range; searched again only after the tree changed.
    explicit FormFieldCollection(const NodeRange& range);

    [[nodiscard]] int32_t Count() { return nodes_->Count(); }
    // Null when no form field stands there (a negative index counts from the end).
    [[nodiscard]] FormField* Item(int32_t index);
    // The first whose name equals `bookmarkName` ignoring case, or null. ArgumentException "The
    // argument cannot be null or empty string." ("bookmarkName") for null or empty.
    [[nodiscard]] FormField* Item(const String& bookmarkName);
    // RemoveField on the form field of that name. ArgumentException as above ("formField"), and
    // ArgumentNullException ("formField") when no form field has the name.
    void Remove(const String& formField);
    // RemoveField on the form field at the index. ArgumentOutOfRangeException ("index") for none.
    void RemoveAt(int32_t index);
    // Removes the form field at position 0 as many times as there were form fields.
    void Clear();

    [[nodiscard]] TypedNodeEnumerator<FormField> GetEnumerator() {
        return nodes_->GetNodeEnumerator<FormField>();
    }

private:
    Ref<NodeCollection> nodes_;
};

}  // namespace Quiren::Tarnel::Fields
