#include "formats/wordml/NrxFldCharReaderBase.h"

#include "base/util/StringUtil.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCodeIncludePicture.h"
#include "fields/core/FieldUtil.h"
#include "fields/reference/FormField.h"
#include "fields/reference/FormFieldPr.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/formatting/AttrCollection.h"
#include "model/nodes/BookmarkStart.h"

namespace Quiren::Tarnel::WordML {

using Fields::FieldBundle;
using Fields::FieldChar;
using Fields::FieldEnd;
using Fields::FieldSeparator;
using Fields::FieldStart;
using Fields::FieldType;

namespace {

// The size of the picture made for an INCLUDEPICTURE field without result, in points: a
// placeholder until the field is updated.
constexpr double kPlaceholderPictureSize = 1;

Ref<RunPr> Copy(const RunPr& runPr) {
    return AttrCollection::Clone(runPr);
}

FieldChar* Top(NrxXmlReader& xml) {
    auto& stack = xml.FieldNodesStack();
    return stack.empty() ? nullptr : stack.back().Get();
}

template <typename T>
Ref<T> Pop(NrxXmlReader& xml) {
    Ref<FieldChar> top = xml.FieldNodesStack().back();
    xml.FieldNodesStack().pop_back();
    return Ref<T>(static_cast<T*>(top.Get()));
}

bool IsFormField(FieldType type) noexcept {
    return type == FieldType::FieldFormTextInput || type == FieldType::FieldFormCheckBox ||
           type == FieldType::FieldFormDropDown;
}

bool IsShape(const Node* node) noexcept {
    return node && (node->NodeType() == NodeType::Shape || node->NodeType() == NodeType::GroupShape);
}

}  // namespace

void NrxFldCharReaderBase::Read(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    bool isEnd = false;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"fldCharType") {
            const String type = xml.Value();
            if (type == u"begin")
                ReadFieldStart(reader, *runPr);
            else if (type == u"separate")
                ReadFieldSeparator(reader, *runPr);
            else if (type == u"end")
                isEnd = true;
        } else if (local == u"dirty") {
            // The flags land on the innermost open field character when they are read.
            if (FieldChar* top = Top(xml))
                top->SetIsDirty(xml.ValueAsBool());
        } else if (local == u"fldLock") {
            if (FieldChar* top = Top(xml))
                top->SetIsLocked(xml.ValueAsBool());
        }
    }
    xml.MoveToElement();
    const bool fieldCompleted = isEnd && ReadFieldEnd(reader, *runPr) != nullptr;
    ReadChildren(reader, runPr, fieldCompleted);
}

void NrxFldCharReaderBase::ReadChildren(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr,
                                        bool fieldCompleted) {
    NrxXmlReader& xml = reader.XmlReader();
    const String elementName = xml.LocalName();
    NrxDocumentReaderBase::NestingGuard guard(reader);
    while (xml.ReadChild(elementName)) {
        const String local = xml.LocalName();
        if (local == u"fldData") {
            const String text = xml.ReadString();
            if (!reader.IsDocx()) {
                xml.SetPendingFieldData(text);
            } else if (auto* start = dynamic_cast<FieldStart*>(Top(xml))) {
                start->SetFieldData(StringUtil::ConvertFromBase64String(text));
            }
        } else if (local == u"numberingChange" || local == u"annotation") {
            // FIXME: a completed field's end takes a field-number revision (author, date, original
            // numbering) once the annotation record and the revision exist; passed over until then.
            (void)fieldCompleted;
            xml.IgnoreElementNoWarn();
        } else if (!ReadFormatSpecificAttribute(local, reader, runPr)) {
            xml.IgnoreElement();
        }
    }
}

void NrxFldCharReaderBase::ReadFieldStart(NrxDocumentReaderBase& reader, const RunPr& runPr) {
    Ref<FieldStart> start = MakeRef<FieldStart>(reader.Document(), Copy(runPr), FieldType::FieldNone);
    reader.AddChild(start);
    reader.XmlReader().FieldNodesStack().push_back(start);
}

void NrxFldCharReaderBase::ReadFieldSeparator(NrxDocumentReaderBase& reader, const RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    // A repeated "separate" is dropped.
    if (dynamic_cast<FieldSeparator*>(Top(xml)))
        return;
    Ref<FieldSeparator> separator =
        MakeRef<FieldSeparator>(reader.Document(), Copy(runPr), FieldType::FieldNone);
    reader.AddChild(separator);
    xml.FieldNodesStack().push_back(separator);
}

Ref<FieldEnd> NrxFldCharReaderBase::ReadFieldEnd(NrxDocumentReaderBase& reader, const RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Ref<FieldEnd> end = MakeRef<FieldEnd>(reader.Document(), Copy(runPr), FieldType::FieldNone, false);
    reader.AddChild(end);
    if (xml.FieldNodesStack().empty())
        return nullptr;
    FieldBundle bundle(nullptr, nullptr, end);
    if (dynamic_cast<FieldSeparator*>(Top(xml)))
        bundle.SetSeparator(Pop<FieldSeparator>(xml));
    if (xml.FieldNodesStack().empty()) {
        // A separator without a start.
        bundle.RemoveFieldNodes();
        return nullptr;
    }
    bundle.SetStart(Pop<FieldStart>(xml));
    bundle.DetermineFieldType();
    if (!bundle.HasSeparator() && Fields::FieldUtil::GetSeparatorPresence(bundle.FieldType()) == 2) {
        Ref<FieldSeparator> separator =
            MakeRef<FieldSeparator>(reader.Document(), Copy(runPr), bundle.FieldType());
        reader.InsertChildBefore(*reader.CurContainer(), separator, end.Get());
        bundle.SetSeparator(separator);
    }
    end->SetHasSeparator(bundle.HasSeparator());
    bundle.UpdateDirtyLocked();
    const FieldType type = bundle.FieldType();
    TransformField(reader, bundle);
    // Data of a form field belongs to that field alone: once a form field, or the outermost field,
    // is complete, a later field must not take it.
    if (IsFormField(type) || xml.FieldNodesStack().empty())
        xml.SetPendingFieldData(String());
    return end;
}

void NrxFldCharReaderBase::TransformField(NrxDocumentReaderBase& reader, FieldBundle& bundle) {
    switch (bundle.FieldType()) {
        case FieldType::FieldEquation:
            // FIXME: an EQ field that encodes ruby text becomes a ruby run once ruby conversion
            // exists; until then the field stays.
            break;
        case FieldType::FieldImport:
        case FieldType::FieldIncludePicture:
            if (!reader.LoadOptions().PreserveIncludePictureField())
                TransformIncludePictureField(reader, bundle);
            break;
        case FieldType::FieldFormTextInput:
        case FieldType::FieldFormCheckBox:
        case FieldType::FieldFormDropDown:
            TransformFormField(reader, bundle);
            break;
        default:
            break;
    }
}

void NrxFldCharReaderBase::TransformFormField(NrxDocumentReaderBase& reader, FieldBundle& bundle) {
    NrxXmlReader& xml = reader.XmlReader();
    // FIXME: a WordprocessingML 2003 form field takes its properties from the pending field data
    // (the binary form-field record) once that record can be read; until then it stays a plain
    // field.
    if (!reader.IsDocx())
        return;
    Fields::FormFieldPr* formFieldPr = xml.CurrentFormFieldPr();
    if (!formFieldPr)
        return;
    FieldChar* codeEnd = bundle.FieldCodeEnd();
    Ref<Fields::FormField> formField = MakeRef<Fields::FormField>(
        reader.Document(), Ref<Fields::FormFieldPr>(formFieldPr), Copy(*bundle.Start()->RunPr()));
    reader.InsertChildBefore(*codeEnd->ParentNode(), formField, codeEnd);
    xml.PopFormFieldPr();
}

void NrxFldCharReaderBase::TransformIncludePictureField(NrxDocumentReaderBase& reader, FieldBundle& bundle) {
    FieldSeparator* separator = bundle.Separator();
    if (!separator)
        return;
    Node* next = separator->NextSibling();
    Ref<Drawing::ShapeBase> shape;
    if (!next || next == bundle.End()) {
        Ref<Drawing::Shape> picture = MakeRef<Drawing::Shape>(reader.Document(), Drawing::ShapeType::Image);
        picture->SetWidth(kPlaceholderPictureSize);
        picture->SetHeight(kPlaceholderPictureSize);
        picture->SetWrapType(Drawing::WrapType::Inline);
        reader.InsertChildAfter(*separator->ParentNode(), picture, separator);
        shape = picture;
    } else if (next->NodeType() == NodeType::Shape) {
        shape = Ref<Drawing::ShapeBase>(static_cast<Drawing::ShapeBase*>(next));
    } else if (next->NodeType() == NodeType::BookmarkStart) {
        Node* found = next->NextSiblingOfType(NodeType::Shape);
        // Our choice: without a picture after the bookmark the field stays as read.
        if (!found)
            return;
        Ref<Node> bookmark(next);
        reader.InsertChildBefore(*bundle.Start()->ParentNode(), bookmark, bundle.Start());
        shape = Ref<Drawing::ShapeBase>(static_cast<Drawing::ShapeBase*>(found));
    } else if (next->NodeType() == NodeType::GroupShape) {
        Node* after = next->NextSibling();
        // Our choice: without a picture after the group the field stays as read.
        if (!after || after->NodeType() != NodeType::Shape)
            return;
        shape = Ref<Drawing::ShapeBase>(static_cast<Drawing::ShapeBase*>(after));
    } else {
        return;
    }
    if (!shape->BehindText())
        shape->SetWrapType(Drawing::WrapType::Inline);
    if (auto* picture = dynamic_cast<Drawing::Shape*>(shape.Get());
        picture && !picture->ImageData()->IsLink())
        picture->ImageData()->SetSourceFullName(
            Fields::FieldCodeIncludePicture::Parse(bundle).SourceFullName());
    RemoveShapeField(bundle);
}

void NrxFldCharReaderBase::RemoveShapeField(FieldBundle& bundle) {
    Ref<Node> stop(bundle.End()->NextSibling());
    Ref<Node> node(bundle.Start());
    while (node && node != stop) {
        Ref<Node> next(node->NextSibling());
        if (!IsShape(node.Get()))
            node->Remove();
        node = next;
    }
    // A field that ran across paragraphs leaves characters the walk did not reach; they go too,
    // so that no half of the field stays behind.
    bundle.RemoveFieldNodes();
}

void NrxFldCharReaderBase::ReadFieldData(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    CompositeNode* container = reader.CurContainer();
    Node* found = container ? container->FirstChild() : nullptr;
    while (found && found->NodeType() != NodeType::FieldStart)
        found = found->NextSibling();
    if (!found) {
        xml.IgnoreElementNoWarn();
        return;
    }
    static_cast<FieldStart*>(found)->SetFieldData(StringUtil::ConvertFromBase64String(xml.ReadString()));
}

}  // namespace Quiren::Tarnel::WordML
