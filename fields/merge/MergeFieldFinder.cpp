#include "fields/merge/MergeFieldFinder.h"

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Fields {

namespace {

bool IsFieldSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0';
}

}  // namespace

String MergeFieldFinder::GetFieldName(const String& fieldCode) {
    const int32_t length = fieldCode.Length();
    int32_t i = 0;
    for (int word = 0; word < 2; ++word) {
        while (i < length && IsFieldSpace(fieldCode[i]))
            ++i;
        if (i == length)
            return String::Empty();
        if (word == 1)
            break;
        while (i < length && !IsFieldSpace(fieldCode[i]))
            ++i;
    }
    int32_t start = i;
    if (fieldCode[i] == u'"') {
        start = ++i;
        while (i < length && fieldCode[i] != u'"')
            ++i;
    } else {
        while (i < length && !IsFieldSpace(fieldCode[i]))
            ++i;
    }
    return fieldCode.Substring(start, i - start);
}

VisitorAction MergeFieldFinder::VisitFieldStart(FieldStart* start) {
    inside_ = start->FieldType() == FieldType::FieldMergeField;
    if (inside_) {
        start_ = start;
        separator_ = nullptr;
    }
    return VisitorAction::Continue;
}

VisitorAction MergeFieldFinder::VisitFieldSeparator(FieldSeparator* separator) {
    if (inside_)
        separator_ = separator;
    return VisitorAction::Continue;
}

VisitorAction MergeFieldFinder::VisitFieldEnd(FieldEnd* end) {
    if (!inside_)
        return VisitorAction::Continue;
    inside_ = false;
    auto field = MakeRef<Field>(FieldBundle(start_, separator_, Ref<FieldEnd>(end)));
    if (!GetFieldName(field->GetFieldCode()).EqualsIgnoreCase(name_))
        return VisitorAction::Continue;
    found_ = std::move(field);
    return VisitorAction::Stop;
}

Ref<Field> MergeFieldFinder::FindMergeField(Node* node, const String& name) {
    MergeFieldFinder finder(name);
    node->Accept(finder);
    return finder.found_;
}

Ref<Field> MergeFieldFinder::FindMergeFieldFromNode(Node* node, const String& name) {
    MergeFieldFinder finder(name);
    bool stopped = false;
    for (Node* from = node; from && !stopped; from = from->ParentNode()) {
        for (Node* sibling = from == node ? node : from->NextSibling(); sibling && !stopped;
             sibling = sibling->NextSibling())
            stopped = !sibling->Accept(finder);
    }
    if (!finder.found_ && node->NodeType() != NodeType::Document && node->Document())
        return FindMergeField(node->Document(), name);
    return finder.found_;
}

}  // namespace Quiren::Tarnel::Fields
