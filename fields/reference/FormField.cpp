#include "fields/reference/FormField.h"

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "base/util/MathUtil.h"
#include "base/util/StringUtil.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkFinder.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

namespace {

[[noreturn]] void ThrowUnknownType() {
    throw InvalidOperationException(u"Unknown form field type.");
}

CharCase CharCaseOfFormat(const String& format) {
    const String lower = format.ToLowerInvariant();
    if (lower == u"uppercase")
        return CharCase::Upper;
    if (lower == u"lowercase")
        return CharCase::Lower;
    if (lower == u"first capital")
        return CharCase::FirstCapital;
    if (lower == u"title case")
        return CharCase::Title;
    return CharCase::None;
}

}  // namespace

String FormFieldTypeHelper::ToUpperString(FormFieldType type) {
    switch (type) {
        case FormFieldType::TextInput:
            return u"TEXTINPUT";
        case FormFieldType::CheckBox:
            return u"CHECKBOX";
        case FormFieldType::DropDown:
            return u"DROPDOWN";
        default:
            throw ArgumentOutOfRangeException(
                u"enumValue",
                u"Unknown FormFieldType value, please update FormFieldTypeEnum.ToUpperString().");
    }
}

FormField::FormField(DocumentBase* document, Ref<Fields::FormFieldPr> formFieldPr, Ref<Tarnel::RunPr> runPr)
    : LeafNodeOf(document, 0x01, std::move(runPr)), formFieldPr_(std::move(formFieldPr)) {
    if (!formFieldPr_)
        throw ArgumentNullException(u"formFieldPr");
}

void FormField::SetFormFieldPr(Ref<Fields::FormFieldPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    formFieldPr_ = std::move(value);
}

FieldStart* FormField::FindFieldStart() {
    FieldStart* cached = fieldStart_.Get();
    if (cached && cached->ParentNode() && cached->Document() == Document())
        return cached;
    int32_t depth = 0;
    for (Node* node = PreviousPreOrder(nullptr); node; node = node->PreviousPreOrder(nullptr)) {
        if (node->NodeType() == NodeType::FieldEnd) {
            ++depth;
        } else if (node->NodeType() == NodeType::FieldStart) {
            if (depth == 0) {
                fieldStart_.Reset(static_cast<FieldStart*>(node));
                return fieldStart_.Get();
            }
            --depth;
        }
    }
    return nullptr;
}

Ref<Fields::Field> FormField::Field() {
    FieldStart* start = FindFieldStart();
    return start ? start->GetField() : nullptr;
}

FieldType FormField::Type() {
    FieldStart* start = FindFieldStart();
    return start ? start->FieldType() : FieldType::FieldNone;
}

FormFieldType FormField::FormFieldType() {
    switch (Type()) {
        case FieldType::FieldFormTextInput:
            return FormFieldType::TextInput;
        case FieldType::FieldFormCheckBox:
            return FormFieldType::CheckBox;
        case FieldType::FieldFormDropDown:
            return FormFieldType::DropDown;
        default:
            ThrowUnknownType();
    }
}

void FormField::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    formFieldPr_->SetName(value);
    Tarnel::BookmarkStart* start = BookmarkStart();
    if (!start)
        return;
    Node* root = start;
    while (root->ParentNode())
        root = root->ParentNode();
    if (BookmarkFinder::FindBookmarkEnd(root, start->Name(), start))
        start->Bookmark()->SetName(formFieldPr_->Name());
}

String FormField::Result() {
    switch (Type()) {
        case FieldType::FieldFormTextInput: {
            Ref<Fields::Field> field = Field();
            if (!field)
                return u"";
            String text = field->GetResult(false);
            return text == String(kTextInputPlaceholder) ? String(u"") : text;
        }
        case FieldType::FieldFormCheckBox:
            if (Checked())
                return u"1";
            return u"0";
        case FieldType::FieldFormDropDown:
            return DropDownValue();
        default:
            ThrowUnknownType();
    }
}

void FormField::SetResult(const String& value) {
    switch (Type()) {
        case FieldType::FieldFormTextInput:
            SetTextInputResult(value);
            return;
        case FieldType::FieldFormCheckBox: {
            if (value.IsNull())
                throw ArgumentNullException(u"value");
            SetChecked(Common::FormatterPal::ParseInt(value) != 0);
            return;
        }
        case FieldType::FieldFormDropDown:
            if (value.IsNull())
                throw ArgumentNullException(u"value");
            SetDropDownValue(value);
            return;
        default:
            ThrowUnknownType();
    }
}

void FormField::SetTextInputResult(const String& value) {
    Ref<Fields::Field> field = Field();
    if (!field)
        return;
    Ref<Inline> firstInline;
    NodeRange old = field->GetFieldResultRange();
    if (!old.IsVoid()) {
        for (Node* node = field->Separator()->NextSibling(); node && node != field->End();
             node = node->NextSibling()) {
            if (auto* inlineNode = dynamic_cast<Inline*>(node)) {
                firstInline = Ref<Inline>(inlineNode);
                break;
            }
        }
    }
    field->SetResult(value.IsNull() ? TextInputDefault() : value);
    if (!firstInline)
        return;
    SetRunPr(AttrCollection::Clone(*firstInline->RunPr()));
    for (Node* node = field->Separator()->NextSibling(); node && node != field->End();
         node = node->NextSibling()) {
        auto* inlineNode = dynamic_cast<Inline*>(node);
        if (inlineNode && node != this)
            inlineNode->SetRunPr(AttrCollection::Clone(*firstInline->RunPr()));
    }
}

void FormField::SetTextInputValue(const String& value) {
    if (Type() != FieldType::FieldFormTextInput)
        throw InvalidOperationException(u"The form field is not a text form field.");
    const TextFormFieldType inputType = TextInputType();
    switch (inputType) {
        case TextFormFieldType::CurrentDate:
        case TextFormFieldType::CurrentTime:
        case TextFormFieldType::Calculated:
            throw InvalidOperationException(u"Cannot set the form field value because it is calculated.");
        case TextFormFieldType::Regular:
        case TextFormFieldType::Number:
        case TextFormFieldType::Date:
            break;
        default:
            throw ArgumentOutOfRangeException();
    }
    if (value.IsNull()) {
        SetResult(String());
        return;
    }
    if (inputType == TextFormFieldType::Regular) {
        SetResult(StringUtil::FormatCharCase(value, CharCaseOfFormat(TextInputFormat())));
        return;
    }
    SetResult(value);
}

void FormField::SetTextInputDefault(const String& value) {
    formFieldPr_->SetTextInputDefault(value);
    if (TextInputType() == TextFormFieldType::Calculated && FindFieldStart())
        InsertCalculatedExpression(value);
}

int32_t FormField::DropDownSelectedIndex() const noexcept {
    return formFieldPr_->HasDropDownResult() ? formFieldPr_->DropDownResult()
                                             : formFieldPr_->DropDownDefault();
}

String FormField::DropDownValue() const {
    const int32_t index = DropDownSelectedIndex();
    const DropDownItemCollection& items = formFieldPr_->DropDownItems();
    if (index < 0 || index >= items.Count())
        return u"";
    return items.Item(index);
}

void FormField::SetDropDownValue(const String& value) {
    const DropDownItemCollection& items = formFieldPr_->DropDownItems();
    for (int32_t i = 0; i < items.Count(); ++i) {
        if (items.Item(i).EqualsIgnoreCase(value)) {
            SetDropDownSelectedIndex(i);
            return;
        }
    }
}

bool FormField::Checked() const noexcept {
    return formFieldPr_->HasCheckBoxChecked() ? formFieldPr_->CheckBoxChecked()
                                              : formFieldPr_->CheckBoxDefault();
}

void FormField::SetCheckBoxSize(double value) noexcept {
    formFieldPr_->SetCheckBoxSizeHalfPoints(MathUtil::RoundAwayFromZero(value * 2));
}

Tarnel::BookmarkStart* FormField::BookmarkStart() {
    FieldStart* start = FindFieldStart();
    if (!start)
        return nullptr;
    if (Node* next = start->NextSibling(); next && next->NodeType() == NodeType::BookmarkStart)
        return static_cast<Tarnel::BookmarkStart*>(next);
    if (Node* previous = start->PreviousSibling();
        previous && previous->NodeType() == NodeType::BookmarkStart)
        return static_cast<Tarnel::BookmarkStart*>(previous);
    if (start->ParentNode() && start->ParentNode()->FirstChild() == start) {
        Node* before = start->ParentNode()->PreviousSibling();
        if (before && before->NodeType() == NodeType::BookmarkStart)
            return static_cast<Tarnel::BookmarkStart*>(before);
    }
    return nullptr;
}

void FormField::RemoveField() {
    Ref<Fields::Field> field = Field();
    if (!field)
        return;
    FieldStart* start = field->Start();
    if (Node* next = start->NextSibling(); next && next->NodeType() == NodeType::BookmarkStart) {
        Ref<Node> bookmark(next);
        bookmark->Remove();
        CompositeNode* parent = start->ParentNode();
        Node* before = start;
        while (parent && NodeUtil::IsMarkupNode(parent)) {
            before = parent;
            parent = parent->ParentNode();
        }
        if (parent)
            parent->InsertBefore(bookmark, before);
    }
    Ref<FormField> keep(this);
    field->Remove();
    fieldStart_.Reset();
}

void FormField::InsertCalculatedExpression(const String& expression) {
    FieldStart* start = FindFieldStart();
    Node* keyword = start->NextSibling();
    while (keyword && keyword != this && keyword->NodeType() != NodeType::Run)
        keyword = keyword->NextSibling();
    CompositeNode* parent = ParentNode();
    if (keyword && keyword != this && keyword->ParentNode() == parent) {
        while (keyword->NextSibling() && keyword->NextSibling() != this)
            keyword->NextSibling()->Remove();
    }
    DocumentBase* document = Document();
    const auto runPr = [this] { return AttrCollection::Clone(*RunPr()); };
    parent->InsertBefore(MakeRef<FieldStart>(document, runPr(), FieldType::FieldFormula), this);
    parent->InsertBefore(MakeRef<Run>(document, expression, runPr()), this);
    parent->InsertBefore(MakeRef<FieldSeparator>(document, runPr(), FieldType::FieldFormula), this);
    parent->InsertBefore(MakeRef<FieldEnd>(document, runPr(), FieldType::FieldFormula, true), this);
    if (Ref<Fields::Field> field = Field())
        field->Update();
}

void FormField::SetRunAttr(int32_t key, AttrValue value) {
    Inline::SetRunAttr(key, value);
    FieldStart* start = FindFieldStart();
    if (!start)
        return;
    Ref<Fields::Field> field = start->GetField();
    FieldSeparator* separator = field->Separator();
    if (!separator)
        return;
    for (Node* node = separator->NextPreOrder(nullptr); node && node != field->End();
         node = node->NextPreOrder(nullptr)) {
        if (node == this)
            continue;
        if (auto* source = dynamic_cast<IRunAttrSource*>(node))
            source->SetRunAttr(key, value);
    }
}

// Declared with the field start, which knows the form field only by name: the form field of this
// field's own code, nested fields passed over.
FormField* FieldStart::FormField() const {
    int32_t depth = 0;
    int32_t budget = kMaxFormFieldSearchNodes;
    for (Node* node = NextPreOrder(nullptr); node && budget > 0;
         node = node->NextPreOrder(nullptr), --budget) {
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                ++depth;
                break;
            case NodeType::FieldSeparator:
                if (depth == 0)
                    return nullptr;
                break;
            case NodeType::FieldEnd:
                if (depth == 0)
                    return nullptr;
                --depth;
                break;
            case NodeType::FormField:
                if (depth == 0)
                    return static_cast<Fields::FormField*>(node);
                break;
            default:
                break;
        }
    }
    return nullptr;
}

}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel {

Fields::FormField* Node::AsFormField() {
    return As<Fields::FormField>(this);
}

}  // namespace Quiren::Tarnel
