#include "formats/wordml/NrxFieldsWriter.h"

#include "base/core/Exceptions.h"
#include "drawing/shapes/ShapeBase.h"
#include "fields/core/Field.h"
#include "fields/reference/FieldCodeHyperlink.h"
#include "model/nodes/Inline.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::WordML {

using Fields::Field;
using Fields::FieldChar;
using Fields::FieldType;

namespace {

bool IsFieldChar(const Node& node) noexcept {
    const NodeType type = node.NodeType();
    return type == NodeType::FieldStart || type == NodeType::FieldSeparator || type == NodeType::FieldEnd;
}

// Calls `test` with each node of the field's code, in document order, until it answers true.
template <typename Test>
bool AnyCodeNode(Field& field, Test test) {
    if (field.IsRemoved())
        return false;
    const Node* codeEnd = field.FieldCodeEnd();
    for (Node* node = field.Start()->NextPreOrder(nullptr); node && node != codeEnd;
         node = node->NextPreOrder(nullptr)) {
        if (test(*node))
            return true;
    }
    return false;
}

}  // namespace

void NrxFieldsWriter::WriteFldChar(Node& node) {
    if (!IsFieldChar(node))
        throw InvalidOperationException(u"Field delimiter expected.");
    auto& fieldChar = static_cast<FieldChar&>(node);
    if (SkipThisInline()) {
        Ref<Field> field = FindField(fieldChar);
        if (!field || field->Start() != TopFieldChar())
            return;
    }
    String token;
    // A separator or end of a field whose start was never handed over changes no stack.
    bool tracked = true;
    switch (node.NodeType()) {
        case NodeType::FieldStart:
            fieldChars_.push_back({Ref<FieldChar>(&fieldChar)});
            SetFieldStartCount(FieldStartCount() + 1);
            token = u"begin";
            break;
        case NodeType::FieldSeparator:
            tracked = !fieldChars_.empty();
            if (tracked) {
                fieldChars_.pop_back();
                fieldChars_.push_back({Ref<FieldChar>(&fieldChar)});
                SetFieldStartCount(FieldStartCount() - 1);
            }
            token = u"separate";
            break;
        default:
            tracked = !fieldChars_.empty();
            if (tracked) {
                const bool withoutSeparator =
                    fieldChars_.back().fieldChar->NodeType() == NodeType::FieldStart;
                fieldChars_.pop_back();
                if (withoutSeparator)
                    SetFieldStartCount(FieldStartCount() - 1);
            }
            token = u"end";
            break;
    }
    if (tracked && IsHyperlink(fieldChar) && CanWriteAsHyperlink(fieldChar)) {
        Ref<Field> field = FindField(fieldChar);
        // A picture alone in the result carries the link itself.
        if (!IsSingleShapeResult(*field))
            WriteHyperlink(fieldChar);
        return;
    }
    WriteField(fieldChar, token);
}

void NrxFieldsWriter::WriteHyperlinkStart(const Drawing::ShapeBase& shape) {
    WriteHyperlinkStart(shape.HyperlinkAddress(), shape.HyperlinkSubAddress(), shape.Target(),
                        shape.ScreenTip(), String(), true);
}

void NrxFieldsWriter::PopFieldStartCounter() {
    if (!fieldStartCounters_.empty())
        fieldStartCounters_.pop_back();
}

int32_t NrxFieldsWriter::FieldStartCount() const noexcept {
    return fieldStartCounters_.empty() ? 0 : fieldStartCounters_.back();
}

void NrxFieldsWriter::SetFieldStartCount(int32_t value) {
    if (!fieldStartCounters_.empty())
        fieldStartCounters_.pop_back();
    fieldStartCounters_.push_back(value);
}

FieldChar* NrxFieldsWriter::TopFieldChar() const noexcept {
    return fieldChars_.empty() ? nullptr : fieldChars_.back().fieldChar.Get();
}

bool NrxFieldsWriter::SkipThisInline() {
    FieldChar* top = TopFieldChar();
    return IsInsideFieldCode() && top && IsHyperlink(*top) && top->NodeType() == NodeType::FieldStart &&
           TopCanWriteAsHyperlink();
}

bool NrxFieldsWriter::TopCanWriteAsHyperlink() {
    OpenChar& top = fieldChars_.back();
    if (top.canWriteAsHyperlink < 0)
        top.canWriteAsHyperlink = CanWriteAsHyperlink(*top.fieldChar) ? 1 : 0;
    return top.canWriteAsHyperlink == 1;
}

bool NrxFieldsWriter::IsHyperlink(const FieldChar& fieldChar) noexcept {
    return fieldChar.FieldType() == FieldType::FieldHyperlink;
}

bool NrxFieldsWriter::IsSingleShapeResult(Field& field) {
    const Node* beforeEnd = field.End() ? field.End()->PreviousSibling() : nullptr;
    return beforeEnd && dynamic_cast<const Drawing::ShapeBase*>(beforeEnd) &&
           beforeEnd->PreviousSibling() != nullptr && beforeEnd->PreviousSibling() == field.Separator();
}

bool NrxFieldsWriter::HasNestedField(Field& field) {
    return AnyCodeNode(field,
                       [](const Node& node) { return dynamic_cast<const SpecialChar*>(&node) != nullptr; });
}

bool NrxFieldsWriter::HasFieldCodeRevision(Field& field) {
    return AnyCodeNode(field, [](const Node& node) {
        const auto* tracked = dynamic_cast<const Revisions::ITrackableNode*>(&node);
        return tracked && (tracked->InsertRevision() != nullptr || tracked->DeleteRevision() != nullptr);
    });
}

bool NrxFieldsWriter::CanWriteAsHyperlink(FieldChar& fieldChar) {
    Ref<Field> field = FindField(fieldChar);
    if (!field)
        return false;
    const Node* start = field->Start();
    const Node* separator = field->Separator();
    if (!separator || start->ParentNode() != separator->ParentNode())
        return false;
    if (start->ParentNode() != field->End()->ParentNode())
        return false;
    if (field->Start()->RunPr()->HasRevisions())
        return false;
    if (Fields::FieldCodeHyperlink::Parse(field->GetFieldCode()).IsSubAddressOnly())
        return false;
    return !HasNestedField(*field) && !HasFieldCodeRevision(*field);
}

void NrxFieldsWriter::WriteHyperlink(FieldChar& fieldChar) {
    switch (fieldChar.NodeType()) {
        case NodeType::FieldStart: {
            Ref<Field> field = FindField(fieldChar);
            const auto code = Fields::FieldCodeHyperlink::Parse(field ? field->GetFieldCode() : String());
            WriteHyperlinkStart(code.Address(), code.SubAddress(), code.Target(), code.ScreenTip(),
                                code.DocLocation(), !code.NoHistory());
            break;
        }
        case NodeType::FieldSeparator:
            break;
        case NodeType::FieldEnd:
            WriteHyperlinkEnd();
            break;
        default:
            throw InvalidOperationException(u"Unknown field char occurred.");
    }
}

Ref<Field> NrxFieldsWriter::FindField(FieldChar& fieldChar) {
    Fields::FieldBundle bundle;
    if (!Fields::FieldBundle::TryGetFieldBundle(fieldChar, kMaxHyperlinkFieldNodes, bundle))
        return nullptr;
    return bundle.GetField();
}

}  // namespace Quiren::Tarnel::WordML
