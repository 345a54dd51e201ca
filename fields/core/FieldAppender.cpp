#include "fields/core/FieldAppender.h"

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldFactory.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FieldUtil.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

void FieldAppender::Place(Node* node, Placement& at) {
    if (!at.parent)
        throw ArgumentNullException(u"parent");
    if (at.isAfter) {
        if (at.reference)
            at.parent->InsertAfter(node, at.reference);
        else
            at.parent->AppendChild(node);
        at.reference = node;
    } else {
        at.parent->InsertBefore(node, at.reference ? at.reference : at.parent->LastChild());
    }
}

FieldStart* FieldAppender::InsertFieldStart(FieldType fieldType, const RunPr& runPr, Placement& at) {
    auto start = MakeRef<FieldStart>(at.parent->Document(), AttrCollection::Clone(runPr), fieldType);
    Place(start.Get(), at);
    return start.Get();
}

Run* FieldAppender::InsertFieldCode(const String& fieldCode, const RunPr& runPr, Placement& at) {
    auto run = MakeRef<Run>(at.parent->Document(), fieldCode, AttrCollection::Clone(runPr));
    Place(run.Get(), at);
    return run.Get();
}

FieldSeparator* FieldAppender::InsertFieldSeparator(FieldType fieldType, const RunPr& runPr, Placement& at) {
    auto separator = MakeRef<FieldSeparator>(at.parent->Document(), AttrCollection::Clone(runPr), fieldType);
    Place(separator.Get(), at);
    return separator.Get();
}

FieldEnd* FieldAppender::InsertFieldEnd(FieldType fieldType, bool hasSeparator, const RunPr& runPr,
                                        Placement& at) {
    auto end =
        MakeRef<FieldEnd>(at.parent->Document(), AttrCollection::Clone(runPr), fieldType, hasSeparator);
    Place(end.Get(), at);
    return end.Get();
}

Ref<Field> FieldAppender::InsertFieldCore(FieldType fieldType, const String& fieldCode,
                                          const String& fieldValue, const RunPr& runPr, Placement& at) {
    if (fieldCode.IsNull())
        throw ArgumentNullException(u"fieldCode");
    if (!at.parent)
        throw ArgumentNullException(u"parent");
    FieldStart* start = InsertFieldStart(fieldType, runPr, at);
    InsertFieldCode(fieldCode, runPr, at);
    FieldSeparator* separator = nullptr;
    const bool hasSeparator = FieldUtil::GetSeparatorPresence(fieldType) == 2;
    if (hasSeparator) {
        separator = InsertFieldSeparator(fieldType, runPr, at);
        if (!fieldValue.IsNull())
            InsertFieldCode(fieldValue, runPr, at);
    }
    FieldEnd* end = InsertFieldEnd(fieldType, hasSeparator, runPr, at);
    return FieldFactory::CreateField(start, separator, end);
}

Ref<Field> FieldAppender::InsertField(FieldType fieldType, bool updateField, const RunPr& runPr,
                                      Placement& at) {
    String code = String(u" ") + FieldUtil::FetchFieldCode(fieldType) + String(u" ");
    Ref<Field> field = InsertFieldCore(fieldType, code, String(), runPr, at);
    if (updateField)
        field->Update();
    return field;
}

Ref<Field> FieldAppender::InsertField(const String& fieldCode, const RunPr& runPr, Placement& at) {
    if (fieldCode.IsNull())
        throw ArgumentNullException(u"fieldCode");
    Ref<Field> field = InsertFieldCore(FieldUtil::GetFieldType(fieldCode), fieldCode, String(), runPr, at);
    field->Update();
    return field;
}

Ref<Field> FieldAppender::InsertField(const String& fieldCode, const String& fieldValue, const RunPr& runPr,
                                      Placement& at) {
    if (fieldCode.IsNull())
        throw ArgumentNullException(u"fieldCode");
    return InsertFieldCore(FieldUtil::GetFieldType(fieldCode), fieldCode, fieldValue, runPr, at);
}

}  // namespace Quiren::Tarnel::Fields
