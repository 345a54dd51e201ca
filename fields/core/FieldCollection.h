// The fields of a range, live: a node collection of their starts, so that the count and items
// always follow the tree. Each item is a new field object of the field's own class.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "fields/core/Field.h"
#include "model/nodes/NodeCollection.h"

namespace Quiren::Tarnel {
class NodeRange;
}

namespace Quiren::Tarnel::Fields {

class FieldCollection : public Object {
public:
    // The fields below a composite node, at any depth; empty for any other node.
    explicit FieldCollection(Node* node);
    // The fields wholly inside the range, nested ones included; the list is rebuilt on the first
    // question after the tree changed, and is empty once the range's bounds are removed.
    explicit FieldCollection(const NodeRange& range);

    [[nodiscard]] int32_t Count() { return starts_->Count(); }
    // A negative index counts from the end; null when no field stands there. A broken field raises
    // InvalidOperationException "Invalid document model. Operation can not be completed.".
    [[nodiscard]] Ref<Field> Item(int32_t index);
    // The field's own Remove. ArgumentNullException ("field") for null.
    void Remove(Field* field);
    // Removes the field's nodes from start to end. ArgumentOutOfRangeException ("index") when no
    // field stands there.
    void RemoveAt(int32_t index);
    // Removes every field, nested ones with their enclosing field.
    void Clear();

    // Over a fresh walk of the starts; Current is a new field object (null off the ends).
    class Enumerator {
    public:
        explicit Enumerator(Ref<NodeCollection> starts) : starts_(starts), inner_(starts_->GetEnumerator()) {}
        bool MoveNext() { return valid_ = inner_.MoveNext(); }
        [[nodiscard]] Ref<Field> Current() const;
        void Reset() {
            inner_ = starts_->GetEnumerator();
            valid_ = false;
        }

    private:
        Ref<NodeCollection> starts_;
        NodeCollectionEnumerator inner_;
        bool valid_ = false;
    };
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(starts_); }

private:
    Ref<NodeCollection> starts_;
};

}  // namespace Quiren::Tarnel::Fields
