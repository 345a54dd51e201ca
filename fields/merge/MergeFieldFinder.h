// Finds a MERGEFIELD by its field name, ignoring case. A field of another type starting inside a
// merge field's code makes the search pass that merge field over; deleted fields are not seen.
//
// FIXME: until the field classes exist the field name is the first argument of the field code, and
// the result a plain field.
#pragma once

#include "base/core/String.h"
#include "fields/core/Field.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel::Fields {

class MergeFieldFinder final : public DocumentVisitor {
public:
    // The first merge field of the name in the node's subtree, or null.
    [[nodiscard]] static Ref<Field> FindMergeField(Node* node, const String& name);
    // The first from the node onward (the node, its following siblings, then those of each
    // ancestor), then, when none and the node is not the document, from the document's start.
    [[nodiscard]] static Ref<Field> FindMergeFieldFromNode(Node* node, const String& name);

    // The first argument of a field code: the word after the field type, its quotes removed.
    [[nodiscard]] static String GetFieldName(const String& fieldCode);

    VisitorAction VisitFieldStart(FieldStart* start) override;
    VisitorAction VisitFieldSeparator(FieldSeparator* separator) override;
    VisitorAction VisitFieldEnd(FieldEnd* end) override;
    [[nodiscard]] bool VisitsDeletedNodes() const override { return false; }

private:
    explicit MergeFieldFinder(const String& name) : name_(name) {}

    String name_;
    bool inside_ = false;
    Ref<FieldStart> start_;
    Ref<FieldSeparator> separator_;
    Ref<Field> found_;
};

}  // namespace Quiren::Tarnel::Fields
