#include "fields/core/Field.h"

#include "model/nodes/NodeRemover.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Fields {

FieldSeparator* Field::Separator() {
    FieldEnd* end = bundle_.End();
    if (end && bundle_.HasSeparator() != end->HasSeparator()) {
        if (end->HasSeparator())
            bundle_.SetSeparator(Ref<FieldSeparator>(
                FieldBundle::GetFieldBundleNoSeparatorCheck(*bundle_.Start()).Separator()));
        else
            bundle_.SetSeparator(nullptr);
    }
    return bundle_.Separator();
}

FieldChar* Field::FieldCodeEnd() {
    if (FieldSeparator* separator = Separator())
        return separator;
    return End();
}

String Field::GetFieldCode(bool includeChildFieldCodes) {
    (void)Separator();
    return bundle_.GetFieldCode(includeChildFieldCodes);
}

bool Field::IsRemoved() const {
    const FieldStart* start = Start();
    const FieldEnd* end = End();
    if (!start || !end || !start->ParentNode() || !end->ParentNode())
        return true;
    const auto topmost = [](const Node* node) {
        while (node->ParentNode())
            node = node->ParentNode();
        return node;
    };
    return topmost(start) != topmost(end);
}

NodeRange Field::GetFieldCodeRange() {
    if (IsRemoved())
        return NodeRange();
    return NodeRange(Start(), false, FieldCodeEnd(), false);
}

// Declared with the field characters, which know the field only by name.
Ref<Field> FieldChar::GetField() {
    return FieldBundle::GetFieldBundle(*this).GetField();
}

Node* Field::Remove() {
    if (IsRemoved())
        return nullptr;
    FieldEnd* end = End();
    Node* after = end->NextSibling();
    Node* result = after ? after : static_cast<Node*>(end->GetAncestor(NodeType::Paragraph));
    Ref<Node> keep(result);
    NodeRemover::Remove(Start(), true, end, true, NodeRemover::kJoinNone);
    return result;
}

}  // namespace Quiren::Tarnel::Fields
