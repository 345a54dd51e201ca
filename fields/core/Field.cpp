#include "fields/core/Field.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/CultureTable.h"
#include "fields/core/FieldCharCounter.h"
#include "fields/core/FieldFactory.h"
#include "fields/core/FieldFormat.h"
#include "fields/core/FieldUpdateAction.h"
#include "fields/core/FieldUtil.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeRemover.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Fields {

namespace {

// A result is replaceable text for these types only.
bool IsUnlinkableType(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldIndexEntry:
        case FieldType::FieldTOCEntry:
        case FieldType::FieldRefDoc:
        case FieldType::FieldEquation:
        case FieldType::FieldSymbol:
        case FieldType::FieldBarcode:
        case FieldType::FieldFormCheckBox:
        case FieldType::FieldTOAEntry:
        case FieldType::FieldPrivate:
        case FieldType::FieldAdvance:
        case FieldType::FieldBidiOutline:
            return false;
        default:
            return true;
    }
}

}  // namespace

Field::~Field() = default;

void Field::Initialize(FieldStart* start, FieldSeparator* separator, FieldEnd* end) {
    bundle_ = FieldBundle(Ref<FieldStart>(start), Ref<FieldSeparator>(separator), Ref<FieldEnd>(end));
}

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

String Field::GetResult(bool resultMode) {
    FieldSeparator* separator = Separator();
    if (!separator || IsRemoved())
        return u"";
    NodeTextCollectorOptions options;
    options.SetIsFieldResultMode(resultMode);
    return NodeTextCollector::GetText(separator, false, End(), false, options);
}

String Field::DisplayResult() {
    NodeRange fake = GetFakeResult();
    if (!fake.IsVoid()) {
        NodeTextCollectorOptions options;
        options.SetIsFieldResultMode(true);
        return NodeTextCollector::GetText(fake, options);
    }
    return GetResult(true);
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

DocumentBase* Field::Document() const noexcept {
    return Start() ? Start()->Document() : nullptr;
}

bool Field::IsInHeaderFooter() const noexcept {
    return Start() && Start()->GetAncestor(NodeType::HeaderFooter) != nullptr;
}

NodeRange Field::GetFieldRange() {
    if (IsRemoved())
        return NodeRange();
    return NodeRange(Start(), true, End(), true);
}

NodeRange Field::GetFieldCodeRange() {
    if (IsRemoved())
        return NodeRange();
    return NodeRange(Start(), false, FieldCodeEnd(), false);
}

NodeRange Field::GetFieldResultRange() {
    FieldSeparator* separator = Separator();
    if (!separator || IsRemoved())
        return NodeRange();
    return NodeRange(separator, false, End(), false);
}

bool Field::HasResult() {
    FieldSeparator* separator = Separator();
    if (!separator || IsRemoved())
        return false;
    for (Node* node = separator->NextPreOrder(nullptr); node && node != End();
         node = node->NextPreOrder(nullptr)) {
        if (!node->IsComposite() && node->GetText().Length() > 0)
            return true;
    }
    return false;
}

void Field::RemoveFieldCode() {
    if (IsRemoved())
        return;
    FieldChar* codeEnd = FieldCodeEnd();
    if (Start()->NextSibling() == codeEnd)
        return;
    NodeRemover::Remove(Start(), false, codeEnd, false, NodeRemover::kJoinToPrevious);
}

void Field::RemoveFieldResult() {
    FieldSeparator* separator = Separator();
    if (!separator || IsRemoved() || separator->NextSibling() == End())
        return;
    NodeRemover::Remove(separator, false, End(), false, FieldUtil::GetFieldResultRemovalNodeJoinMode(*this));
}

bool Field::IsUnlinkable() const {
    return IsUnlinkableType(Type()) && !IsRemoved();
}

void Field::Update(bool) {
    if (IsUpdating())
        throw InvalidOperationException(u"The field is being updated already.");
    // FIXME: the single-field update of the update engine (MERGEFORMAT set aside and put back
    // around it when asked); nothing changes until it exists.
}

bool Field::Unlink() {
    if (!IsUnlinkable())
        return false;
    // FIXME: the field unlinker replaces the field by its result once it exists.
    return true;
}

Node* Field::Remove() {
    if (IsRemoved())
        return nullptr;
    FieldEnd* end = End();
    Node* after = end->NextSibling();
    Node* result = after ? after : static_cast<Node*>(Start()->GetAncestor(NodeType::Paragraph));
    Ref<Node> keep(result);
    NodeRemover::Remove(Start(), true, end, true, NodeRemover::kJoinToPrevious);
    return result;
}

void Field::EnsureSeparator(bool force) {
    if (Separator())
        return;
    if (!force && FieldUtil::GetSeparatorPresence(Type()) == 0)
        throw InvalidOperationException(u"Cannot set result of a field that does not have a separator.");
    FieldEnd* end = End();
    if (!end || !end->ParentNode())
        throw InvalidOperationException(u"Invalid document model. Operation can not be completed.");
    auto separator = MakeRef<FieldSeparator>(end->Document(), RunPr::Create(), Start()->FieldType());
    end->ParentNode()->InsertBefore(separator, end);
    bundle_.SetSeparator(separator);
    end->SetHasSeparator(true);
}

int32_t Field::LocaleId() {
    FieldCode* code = FieldCodeCache();
    return code->Bidi() ? code->LanguageIdBi() : code->LanguageId();
}

void Field::SetLocaleId(int32_t value) {
    if (value == 0 || !CultureTable::FindByLcid(value))
        throw ArgumentException(::Quiren::Format(u"Not a valid LCID: {0}", value));
    // Arabic and Hebrew, whatever the region.
    constexpr int32_t kPrimaryLanguageMask = 0x3FF;
    const int32_t primary = value & kPrimaryLanguageMask;
    const bool rightToLeft = primary == 0x01 || primary == 0x0D;
    FieldCode* code = FieldCodeCache();
    if (rightToLeft)
        code->SetLanguageIdBi(value);
    else
        code->SetLanguageId(value);
    code->SetBidi(rightToLeft);
}

bool Field::IsTopmostField() {
    if (IsRemoved())
        return true;
    // The walk goes on past each enclosing field whose result holds this one, so that the answer
    // for deep nesting costs one pass and no recursion.
    FieldCharCounter counter;
    for (Node* node = End()->NextPreOrder(nullptr); node; node = node->NextPreOrder(nullptr)) {
        if (!FieldCharCounter::IsValidFieldChar(node))
            continue;
        if (node->NodeType() == NodeType::FieldSeparator && !counter.IsInFieldCode())
            return false;
        if (node->NodeType() == NodeType::FieldEnd && !counter.IsInField()) {
            if (!static_cast<FieldEnd*>(node)->HasSeparator())
                return false;
            // In the enclosing field's result: that field's own answer decides; go on from its end.
            continue;
        }
        counter.VisitNode(node);
    }
    return true;
}

bool Field::GetBidiEmbeddingLevel() {
    FieldStart* start = Start();
    if (!start)
        return false;
    const FieldType type = Type();
    if (type == FieldType::FieldNumPages || type == FieldType::FieldPage || type == FieldType::FieldPageRef) {
        // FIXME: in a header or footer PAGE and NUMPAGES follow the start's font and the stored old
        // result under MERGEFORMAT, once the update engine stores old results.
        auto* paragraph = static_cast<Paragraph*>(start->GetAncestor(NodeType::Paragraph));
        return paragraph && paragraph->ParagraphFormat()->Bidi();
    }
    return InlineHelper::GetBool(start, RunPr::kBidi);
}

FieldUpdateStage Field::GetUpdateStage() {
    return FieldUtil::RequiresLayoutDocumentOnUpdate(Type()) ? FieldUpdateStage::DeferredUpdateLayout
                                                             : FieldUpdateStage::MainLoop;
}

Ref<FieldUpdateAction> Field::UpdateCore() {
    // FIXME: the update session's data providers are asked for a value once they exist.
    return nullptr;
}

bool Field::NeedStoreOldResultNodes() {
    if (FieldUtil::GetSeparatorPresence(Type()) == 0)
        return false;
    FieldCode* code = FieldCodeCache();
    if (code->HasParseError())
        return false;
    for (const String& format : code->GetSwitchArgumentsAsStrings(u"\\*")) {
        if (format.EqualsIgnoreCase(u"MERGEFORMAT"))
            return true;
    }
    return false;
}

}  // namespace Quiren::Tarnel::Fields
