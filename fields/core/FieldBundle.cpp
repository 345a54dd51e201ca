#include "fields/core/FieldBundle.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "fields/core/Field.h"
#include "fields/core/FieldFactory.h"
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
    return CodeText(codeEnd, includeChildFieldCodes);
}

String FieldBundle::CodeText(Node* end, bool includeChildFieldCodes) const {
    const bool startHidden = IsHidden(*start_);
    NodeTextCollectorOptions options;
    options.SetIsFieldResultMode(!includeChildFieldCodes);
    options.SetAllowHiddenText(startHidden);
    options.SetAllowDeletedText(startHidden);
    return NodeTextCollector::GetText(start_.Get(), false, end, false, options);
}

String FieldBundle::GetFieldCodeLimited(bool isStartHiddenOrDeleted) const {
    StringBuilder text;
    if (!start_)
        return u"";
    const Node* codeEnd = FieldCodeEnd();
    const bool passNestedFields = start_->FieldType() == FieldType::FieldIncludePicture;
    int32_t depth = 0;
    int32_t visited = 0;
    for (Node* node = start_->NextSibling(); node && node != codeEnd && visited++ < kMaxTypeWordNodes;
         node = node->NextSibling()) {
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

String FieldBundle::GetFieldCodeHead() const {
    Node* limit = start_.Get();
    const Node* codeEnd = FieldCodeEnd();
    for (int32_t i = 0; i < kMaxTypeWordNodes && limit && limit != codeEnd; ++i)
        limit = limit->NextPreOrder(nullptr);
    if (!limit || limit == codeEnd)
        return GetFieldCode();
    return CodeText(limit, true);
}

FieldType FieldBundle::ParseFieldType() const {
    const FieldChar* codeEnd = FieldCodeEnd();
    if (!start_ || !codeEnd)
        return FieldType::FieldNone;
    if (start_->ParentNode() != codeEnd->ParentNode())
        return FieldUtil::GetFieldType(GetFieldCodeHead());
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
    return FieldFactory::CreateField(*this);
}

// Declared with the field characters, which know the field only by name.
Ref<Field> FieldChar::GetField() {
    return FieldBundle::GetFieldBundle(*this).GetField();
}

FieldBundle FieldBundle::GetFieldBundle(FieldChar& fieldChar) {
    FieldBundle bundle = GetFieldBundleNoSeparatorCheck(fieldChar);
    if (bundle.end_->HasSeparator() != bundle.HasSeparator())
        ThrowInvalidModel();
    return bundle;
}

FieldBundle FieldBundle::GetFieldBundleNoSeparatorCheck(FieldChar& fieldChar) {
    FieldBundle bundle;
    if (Search(bundle, fieldChar, kUnlimitedNodes) != SearchResult::Found)
        ThrowInvalidModel();
    return bundle;
}

bool FieldBundle::TryGetFieldBundle(FieldChar& fieldChar, int32_t maxNodes, FieldBundle& result) {
    FieldBundle bundle;
    if (Search(bundle, fieldChar, maxNodes) != SearchResult::Found)
        return false;
    if (bundle.end_->HasSeparator() != bundle.HasSeparator())
        return false;
    result = bundle;
    return true;
}

FieldBundle::SearchResult FieldBundle::Search(FieldBundle& bundle, FieldChar& fieldChar, int32_t maxNodes) {
    switch (fieldChar.NodeType()) {
        case NodeType::FieldStart:
            return FillFieldBundleOneWay(bundle, fieldChar, Direction::Forward, maxNodes);
        case NodeType::FieldEnd:
            return FillFieldBundleOneWay(bundle, fieldChar, Direction::Backward, maxNodes);
        case NodeType::FieldSeparator: {
            SearchResult forward = FillFieldBundleOneWay(bundle, fieldChar, Direction::Forward, maxNodes);
            if (forward != SearchResult::Found)
                return forward;
            return FillFieldBundleOneWay(bundle, fieldChar, Direction::Backward, maxNodes);
        }
        default:
            return SearchResult::Broken;
    }
}

FieldBundle::SearchResult FieldBundle::FillFieldBundleOneWay(FieldBundle& bundle, FieldChar& origin,
                                                             Direction direction, int32_t maxNodes) {
    const bool forward = direction == Direction::Forward;
    const bool fromSeparator = origin.NodeType() == NodeType::FieldSeparator;
    NestingLevel level(forward, fromSeparator);
    if (fromSeparator)
        bundle.separator_ = nullptr;
    // Linear in the nodes between the characters: each step is one move in document order.
    int32_t visited = 0;
    for (Node* node = &origin; node;
         node = forward ? node->NextPreOrder(nullptr) : node->PreviousPreOrder(nullptr)) {
        if (maxNodes != kUnlimitedNodes && visited++ >= maxNodes)
            return SearchResult::TooFar;
        const bool isFieldChar = node->NodeType() == NodeType::FieldStart ||
                                 node->NodeType() == NodeType::FieldSeparator ||
                                 node->NodeType() == NodeType::FieldEnd;
        if (!isFieldChar)
            continue;
        auto* found = static_cast<FieldChar*>(node);
        bool accepted = false;
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                accepted = level.AcceptFieldStart();
                break;
            case NodeType::FieldSeparator:
                accepted = level.IsTop();
                break;
            default:
                accepted = level.AcceptFieldEnd();
                break;
        }
        if (!accepted)
            continue;
        if (found->FieldType() != origin.FieldType())
            return SearchResult::Broken;
        switch (node->NodeType()) {
            case NodeType::FieldStart:
                bundle.start_ = Ref<FieldStart>(static_cast<FieldStart*>(node));
                if (!forward)
                    return SearchResult::Found;
                break;
            case NodeType::FieldSeparator:
                if (bundle.separator_)
                    return SearchResult::Broken;
                bundle.separator_ = Ref<FieldSeparator>(static_cast<FieldSeparator*>(node));
                break;
            default:
                bundle.end_ = Ref<FieldEnd>(static_cast<FieldEnd*>(node));
                if (forward)
                    return SearchResult::Found;
                break;
        }
    }
    return SearchResult::Broken;
}

}  // namespace Quiren::Tarnel::Fields
