#include "fields/core/FieldBundle.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "fields/core/Field.h"
#include "fields/core/FieldUtil.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

namespace {

[[noreturn]] void ThrowInvalidModel() {
    throw InvalidOperationException(u"Invalid document model. Operation can not be completed.");
}

bool IsHidden(const FieldChar& fieldChar) {
    return InlineHelper::GetBool(&fieldChar, RunPr::kHidden);
}

// Fields whose result is never shown count as part of the code around them.
bool HasNoResultOfItsOwn(const Node* node) {
    const auto* fieldChar = dynamic_cast<const FieldChar*>(node);
    return fieldChar && FieldUtil::IsDead(fieldChar->FieldType());
}

// The nesting level of a one-way walk: the field being filled is the one at the top level.
class NestingLevel {
public:
    NestingLevel(bool forward, bool fromSeparator)
        : forward_(forward), level_(fromSeparator ? TopValue() : 0) {}
    [[nodiscard]] bool AcceptFieldStart() noexcept { return ++level_ == (forward_ ? 1 : 0); }
    [[nodiscard]] bool AcceptFieldEnd() noexcept { return --level_ == (forward_ ? 0 : -1); }
    [[nodiscard]] bool IsTop() const noexcept { return level_ == TopValue(); }

private:
    [[nodiscard]] int32_t TopValue() const noexcept { return forward_ ? 1 : -1; }

    bool forward_;
    int32_t level_;
};

void ValidateFieldChar(const FieldChar& found, const FieldChar& origin) {
    if (found.FieldType() != origin.FieldType())
        ThrowInvalidModel();
}

}  // namespace

FieldChar* FieldBundle::FieldCodeEnd() const noexcept {
    if (separator_)
        return separator_.Get();
    return end_.Get();
}

FieldType FieldBundle::FieldType() const noexcept {
    return start_ ? start_->FieldType() : FieldType::FieldNone;
}

void FieldBundle::SetFieldType(Fields::FieldType value) noexcept {
    ForEachChar([value](FieldChar& fieldChar) { fieldChar.SetFieldType(value); });
}

void FieldBundle::SetIsLocked(bool value) noexcept {
    ForEachChar([value](FieldChar& fieldChar) { fieldChar.SetIsLocked(value); });
}

void FieldBundle::SetIsDirty(bool value) noexcept {
    ForEachChar([value](FieldChar& fieldChar) { fieldChar.SetIsDirty(value); });
}

String FieldBundle::GetFieldCode(bool includeChildFieldCodes) const {
    FieldChar* codeEnd = FieldCodeEnd();
    if (!start_ || !codeEnd)
        return u"";
    const bool startHidden = IsHidden(*start_);
    NodeTextCollectorOptions options;
    options.SetIsFieldResultMode(!includeChildFieldCodes);
    options.SetAllowHiddenText(startHidden);
    options.SetAllowDeletedText(startHidden);
    return NodeTextCollector::GetText(start_.Get(), false, codeEnd, false, options);
}

String FieldBundle::GetFieldCodeLimited(bool isStartHiddenOrDeleted) const {
    StringBuilder text;
    if (!start_)
        return u"";
    const Node* codeEnd = FieldCodeEnd();
    const bool passNestedFields = start_->FieldType() == FieldType::FieldIncludePicture;
    int32_t depth = 0;
    for (Node* node = start_->NextSibling(); node && node != codeEnd; node = node->NextSibling()) {
        switch (node->NodeType()) {
            case NodeType::Run: {
                const auto* run = static_cast<const Run*>(node);
                if (depth == 0 && (isStartHiddenOrDeleted || !run->IsHiddenOrDeleted()))
                    text.Append(run->Text());
                break;
            }
            case NodeType::FieldStart:
                if (HasNoResultOfItsOwn(node))
                    ++depth;
                else if (depth == 0 && !passNestedFields)
                    return text.ToString();
                break;
            case NodeType::FieldEnd:
                if (HasNoResultOfItsOwn(node))
                    --depth;
                break;
            default:
                break;
        }
    }
    return text.ToString();
}

FieldType FieldBundle::ParseFieldType() const {
    const FieldChar* codeEnd = FieldCodeEnd();
    if (!start_ || !codeEnd)
        return FieldType::FieldNone;
    if (start_->ParentNode() != codeEnd->ParentNode())
        return FieldUtil::GetFieldType(GetFieldCode());
    return FieldUtil::GetFieldType(GetFieldCodeLimited(start_->IsHiddenOrDeleted()));
}

void FieldBundle::DetermineFieldType() {
    SetFieldType(ParseFieldType());
}

void FieldBundle::RemoveFieldNodes() {
    ForEachChar([](FieldChar& fieldChar) {
        if (fieldChar.ParentNode())
            fieldChar.Remove();
    });
}

void FieldBundle::UpdateDirtyLocked() noexcept {
    bool dirty = false;
    bool locked = false;
    ForEachChar([&](FieldChar& fieldChar) {
        dirty = dirty || fieldChar.IsDirty();
        locked = locked || fieldChar.IsLocked();
    });
    SetIsDirty(dirty);
    SetIsLocked(locked);
}

Ref<Field> FieldBundle::GetField() const {
    return MakeRef<Field>(*this);
}

FieldBundle FieldBundle::GetFieldBundle(FieldChar& fieldChar) {
    FieldBundle bundle = GetFieldBundleNoSeparatorCheck(fieldChar);
    if (bundle.end_->HasSeparator() != bundle.HasSeparator())
        ThrowInvalidModel();
    return bundle;
}

FieldBundle FieldBundle::GetFieldBundleNoSeparatorCheck(FieldChar& fieldChar) {
    FieldBundle bundle;
    switch (fieldChar.NodeType()) {
        case NodeType::FieldStart:
            FillFieldBundleOneWay(bundle, fieldChar, Direction::Forward);
            break;
        case NodeType::FieldEnd:
            FillFieldBundleOneWay(bundle, fieldChar, Direction::Backward);
            break;
        case NodeType::FieldSeparator:
            FillFieldBundleOneWay(bundle, fieldChar, Direction::Forward);
            FillFieldBundleOneWay(bundle, fieldChar, Direction::Backward);
            break;
        default:
            ThrowInvalidModel();
    }
    return bundle;
}

void FieldBundle::FillFieldBundleOneWay(FieldBundle& bundle, FieldChar& origin, Direction direction) {
    const bool forward = direction == Direction::Forward;
    const bool fromSeparator = origin.NodeType() == NodeType::FieldSeparator;
    NestingLevel level(forward, fromSeparator);
    if (fromSeparator)
        bundle.separator_ = nullptr;
    // Linear in the nodes between the characters: each step is one move in document order.
    for (Node* node = &origin; node;
         node = forward ? node->NextPreOrder(nullptr) : node->PreviousPreOrder(nullptr)) {
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                if (level.AcceptFieldStart()) {
                    ValidateFieldChar(*static_cast<FieldChar*>(node), origin);
                    bundle.start_ = Ref<FieldStart>(static_cast<FieldStart*>(node));
                    if (!forward)
                        return;
                }
                break;
            case NodeType::FieldSeparator:
                if (level.IsTop()) {
                    ValidateFieldChar(*static_cast<FieldChar*>(node), origin);
                    if (bundle.separator_)
                        ThrowInvalidModel();
                    bundle.separator_ = Ref<FieldSeparator>(static_cast<FieldSeparator*>(node));
                }
                break;
            case NodeType::FieldEnd:
                if (level.AcceptFieldEnd()) {
                    ValidateFieldChar(*static_cast<FieldChar*>(node), origin);
                    bundle.end_ = Ref<FieldEnd>(static_cast<FieldEnd*>(node));
                    if (forward)
                        return;
                }
                break;
            default:
                break;
        }
    }
    ThrowInvalidModel();
}

}  // namespace Quiren::Tarnel::Fields
