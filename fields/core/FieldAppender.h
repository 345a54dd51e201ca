// Writes a field's nodes into a parent: the start, a run holding the code, for types that carry a
// result a separator with an optional result run, and the end. Every node takes its own copy of
// the given run properties. Nodes go after a reference node (appended without one), or before it
// (before the parent's last child without one); a field's nodes keep their order either way.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/core/FieldType.h"

namespace Quiren::Tarnel {
class CompositeNode;
class Node;
class Run;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class Field;
class FieldEnd;
class FieldSeparator;
class FieldStart;

class FieldAppender {
public:
    // Where the next node goes. A placement after a reference moves on to each node it places, so
    // that a run of calls writes the nodes in call order.
    struct Placement {
        CompositeNode* parent = nullptr;
        Node* reference = nullptr;
        bool isAfter = true;
    };

    FieldAppender() = delete;

    // Code " KEYWORD " (InvalidOperationException "Field type '{0}' is invalid or not supported."
    // for a type without a keyword); updated when `updateField` is true.
    static Ref<Field> InsertField(FieldType fieldType, bool updateField, const RunPr& runPr, Placement& at);
    // The type is the one the code names; always updated.
    static Ref<Field> InsertField(const String& fieldCode, const RunPr& runPr, Placement& at);
    // A result run holding `fieldValue` (even when empty; none when null) for types that carry a
    // result; never updated.
    static Ref<Field> InsertField(const String& fieldCode, const String& fieldValue, const RunPr& runPr,
                                  Placement& at);

    static FieldStart* InsertFieldStart(FieldType fieldType, const RunPr& runPr, Placement& at);
    static Run* InsertFieldCode(const String& fieldCode, const RunPr& runPr, Placement& at);
    static FieldSeparator* InsertFieldSeparator(FieldType fieldType, const RunPr& runPr, Placement& at);
    static FieldEnd* InsertFieldEnd(FieldType fieldType, bool hasSeparator, const RunPr& runPr,
                                    Placement& at);

private:
    static Ref<Field> InsertFieldCore(FieldType fieldType, const String& fieldCode, const String& fieldValue,
                                      const RunPr& runPr, Placement& at);
    static void Place(Node* node, Placement& at);
};

}  // namespace Quiren::Tarnel::Fields
