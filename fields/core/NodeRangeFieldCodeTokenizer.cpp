#include "fields/core/NodeRangeFieldCodeTokenizer.h"

#include "base/core/StringBuilder.h"
#include "fields/core/Field.h"
#include "fields/core/FieldArgument.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FieldUtil.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

namespace {

// A field not being updated tells nobody of its nested fields and reads no quotes.
// FIXME: the update context's quote flag and child-field notifications, with the update engine.
class FieldInteractionStrategy final : public IExternalObjectInteractionStrategy {
public:
    void NotifyChildFieldEncountered(IFieldCodeTokenizer&) override {}
    [[nodiscard]] bool IsInDoubleQuotes() const override { return false; }
};

class FieldArgumentInteractionStrategy final : public IExternalObjectInteractionStrategy {
public:
    explicit FieldArgumentInteractionStrategy(bool inDoubleQuotes) : inDoubleQuotes_(inDoubleQuotes) {}
    void NotifyChildFieldEncountered(IFieldCodeTokenizer&) override {}
    [[nodiscard]] bool IsInDoubleQuotes() const override { return inDoubleQuotes_; }

private:
    bool inDoubleQuotes_;
};

bool IsHiddenOrDeletedInline(const Node* node) {
    const auto* inlineNode = dynamic_cast<const Inline*>(node);
    return inlineNode && inlineNode->IsHiddenOrDeleted();
}

// Nodes the walk passes without a position of their own.
bool IsSkipped(NodeType type) noexcept {
    switch (type) {
        case NodeType::BookmarkStart:
        case NodeType::BookmarkEnd:
        case NodeType::MoveFromRangeStart:
        case NodeType::MoveFromRangeEnd:
        case NodeType::MoveToRangeStart:
        case NodeType::MoveToRangeEnd:
        case NodeType::FormField:
        case NodeType::SmartTag:
        case NodeType::StructuredDocumentTag:
        case NodeType::StructuredDocumentTagRangeStart:
        case NodeType::StructuredDocumentTagRangeEnd:
        case NodeType::CommentRangeStart:
        case NodeType::CommentRangeEnd:
        case NodeType::Body:
            return true;
        default:
            return false;
    }
}

bool IsFieldChar(NodeType type) noexcept {
    return type == NodeType::FieldStart || type == NodeType::FieldSeparator || type == NodeType::FieldEnd;
}

Inline* AsInline(Node* node) {
    return dynamic_cast<Inline*>(node);
}

}  // namespace

NodeRangeFieldCodeTokenizer::NodeRangeFieldCodeTokenizer(Field& field, bool moveToFirst)
    : strategy_(std::make_unique<FieldInteractionStrategy>()) {
    Init(field.GetFieldCodeRange(), field.Start(), moveToFirst);
}

NodeRangeFieldCodeTokenizer::NodeRangeFieldCodeTokenizer(FieldArgument& argument, bool moveToFirst)
    : strategy_(std::make_unique<FieldArgumentInteractionStrategy>(argument.IsInDoubleQuotes())) {
    Field* field = argument.GetField();
    Init(argument.Range(), field ? static_cast<Node*>(field->Start()) : argument.Range().Start().Node(),
         false);
    if (moveToFirst)
        MoveToNextToken();
    // The range is a nested field's result whose start lies outside it: fields inside are plain
    // result text of that field.
    if (argument.IsSingleFieldResult())
        ++depth_;
}

NodeRangeFieldCodeTokenizer::NodeRangeFieldCodeTokenizer(Node* startNode, Node* endNode, bool moveToFirst) {
    Init(startNode && endNode ? NodeRange(startNode, false, endNode, false) : NodeRange(), startNode,
         moveToFirst);
}

void NodeRangeFieldCodeTokenizer::Init(const NodeRange& range, Node* rangeStartNode, bool moveToFirst) {
    if (range.IsVoid()) {
        eof_ = true;
        return;
    }
    rangeStart_ = range.Start();
    rangeEnd_ = range.End();
    rangeHidden_ = rangeStartNode && IsHiddenOrDeletedInline(rangeStartNode);
    if (moveToFirst)
        MoveToNextToken();
}

bool NodeRangeFieldCodeTokenizer::IsEnterable(const Node* node) const {
    switch (node->NodeType()) {
        case NodeType::Shape:
        case NodeType::GroupShape:
        case NodeType::Comment:
        case NodeType::Footnote:
        case NodeType::OfficeMath:
            return false;
        case NodeType::Table:
            return IsInQuotes();
        default:
            return node->IsComposite();
    }
}

bool NodeRangeFieldCodeTokenizer::IsAtRangeEnd() const {
    if (node_.Get() != rangeEnd_.Node())
        return false;
    return offset_ >= rangeEnd_.Offset();
}

bool NodeRangeFieldCodeTokenizer::Step() {
    if (!started_) {
        started_ = true;
        node_ = rangeStart_.Node();
        offset_ = rangeStart_.Offset();
        if (!node_)
            return false;
        // A start after a leaf or at a run's end moves on to what follows; a start at a
        // composite's end leaves it.
        if (node_->NodeType() == NodeType::Run) {
            if (offset_ < static_cast<Run*>(node_.Get())->GetTextLength())
                return !IsAtRangeEnd();
        } else if (offset_ == 0) {
            return !IsAtRangeEnd();
        }
    } else if (node_->NodeType() == NodeType::Run) {
        const int32_t length = static_cast<Run*>(node_.Get())->GetTextLength();
        if (offset_ < length - 1) {
            ++offset_;
            return !IsAtRangeEnd();
        }
    } else if (offset_ == 0 && node_->IsComposite() &&
               (IsEnterable(node_.Get()) || node_->NodeType() == NodeType::Table)) {
        // A table outside quotes is stepped over: its start, then its end.
        Node* child =
            IsEnterable(node_.Get()) ? static_cast<CompositeNode*>(node_.Get())->FirstChild() : nullptr;
        if (child)
            node_ = child;
        else
            offset_ = 1;
        return !IsAtRangeEnd();
    }
    // Leaving the node: a range ending after it ends here.
    if (node_.Get() == rangeEnd_.Node())
        return false;
    if (Node* next = node_->NextSibling()) {
        node_ = next;
        offset_ = 0;
    } else {
        Node* parent = node_->ParentNode();
        if (!parent)
            return false;
        node_ = parent;
        offset_ = 1;
    }
    return !IsAtRangeEnd();
}

bool NodeRangeFieldCodeTokenizer::MoveToNextToken() {
    if (eof_)
        return false;
    // A nested field without a visible result: its end gives the result, then the end.
    if (depth_ == 0 && kind_ == FieldCodeTokenKind::ChildFieldResult && node_ &&
        node_->NodeType() == NodeType::FieldEnd) {
        kind_ = FieldCodeTokenKind::ChildFieldEnd;
        return true;
    }
    for (;;) {
        if (!Step()) {
            eof_ = true;
            return false;
        }
        if (Classify())
            return true;
    }
}

bool NodeRangeFieldCodeTokenizer::Classify() {
    Node* node = node_.Get();
    const NodeType type = node->NodeType();
    if (IsFieldChar(type))
        return ClassifyFieldChar();
    if (!rangeHidden_ && IsCurrentNodeHidden())
        return false;
    if (lockCount_ > 0 || IsSkipped(type))
        return false;
    switch (type) {
        case NodeType::Run:
            if (static_cast<Run*>(node)->GetTextLength() == 0)
                return false;
            kind_ = FieldCodeTokenKind::TextChar;
            return true;
        case NodeType::Paragraph:
            kind_ = FieldCodeTokenKind::ParagraphBreak;
            return true;
        case NodeType::Section:
            kind_ = FieldCodeTokenKind::SectionBreak;
            return true;
        default:
            kind_ = FieldCodeTokenKind::OtherNode;
            return true;
    }
}

bool NodeRangeFieldCodeTokenizer::IsCurrentNodeHidden() {
    // Resolving the hidden attribute walks styles: once per node, not per character.
    if (hiddenNode_ != node_.Get()) {
        hiddenNode_ = node_.Get();
        hidden_ = IsHiddenOrDeletedInline(hiddenNode_);
    }
    return hidden_;
}

bool NodeRangeFieldCodeTokenizer::ClassifyFieldChar() {
    Node* node = node_.Get();
    switch (node->NodeType()) {
        case NodeType::FieldStart: {
            auto* start = static_cast<FieldStart*>(node);
            ++lockCount_;
            ++depth_;
            OpenField open;
            open.start = Ref<FieldStart>(start);
            open.hiddenRevision = IsHiddenOrDeletedInline(start);
            open.dead = FieldUtil::IsDead(start->FieldType());
            stack_.push_back(std::move(open));
            if (depth_ != 1)
                return false;
            childStart_ = Ref<FieldStart>(start);
            childSeparator_ = nullptr;
            kind_ = FieldCodeTokenKind::ChildFieldStart;
            return !stack_.back().dead;
        }
        case NodeType::FieldSeparator: {
            if (stack_.empty())
                return false;  // a stray separator of no field opened in the range
            auto* separator = static_cast<FieldSeparator*>(node);
            OpenField& open = stack_.back();
            if (depth_ == 1)
                childSeparator_ = Ref<FieldSeparator>(separator);
            if (open.released || FieldUtil::IsFieldResultInvisible(separator) || open.hiddenRevision)
                return false;
            open.released = true;
            --lockCount_;
            if (depth_ != 1)
                return false;
            kind_ = FieldCodeTokenKind::ChildFieldResult;
            return !open.dead;
        }
        default: {
            if (stack_.empty())
                return false;  // a stray end
            if (depth_ == 1 && strategy_)
                strategy_->NotifyChildFieldEncountered(*this);
            const OpenField open = stack_.back();
            stack_.pop_back();
            --depth_;
            if (!open.released)
                --lockCount_;
            if (depth_ == 0) {
                childStart_ = nullptr;
                childSeparator_ = nullptr;
            }
            if (depth_ != 0 || open.dead)
                return false;
            kind_ = open.released ? FieldCodeTokenKind::ChildFieldEnd : FieldCodeTokenKind::ChildFieldResult;
            return true;
        }
    }
}

DocumentPosition NodeRangeFieldCodeTokenizer::GetCurrentPosition() const {
    if (eof_ || !node_)
        return rangeEnd_;
    switch (kind_) {
        case FieldCodeTokenKind::ChildFieldStart:
        case FieldCodeTokenKind::ChildFieldEnd:
            return DocumentPosition::CreatePositionBefore(node_.Get());
        case FieldCodeTokenKind::ChildFieldResult:
            return DocumentPosition::CreatePositionAfter(node_.Get());
        default:
            break;
    }
    if (node_->NodeType() == NodeType::Run)
        return DocumentPosition(node_.Get(), offset_);
    return offset_ == 0 ? DocumentPosition::CreatePositionBefore(node_.Get())
                        : DocumentPosition::CreatePositionAfter(node_.Get());
}

bool NodeRangeFieldCodeTokenizer::IsEndOfToken() const {
    if (!node_ || node_->NodeType() != NodeType::Run)
        return offset_ > 0;
    return offset_ >= static_cast<Run*>(node_.Get())->GetTextLength();
}

char16_t NodeRangeFieldCodeTokenizer::CurrentChar() const {
    if (!node_ || node_->NodeType() != NodeType::Run)
        return u'\0';
    const String& text = static_cast<Run*>(node_.Get())->Text();
    return offset_ >= 0 && offset_ < text.Length() ? text[offset_] : u'\0';
}

int32_t NodeRangeFieldCodeTokenizer::CurrentLocaleId() const {
    Inline* node = AsInline(node_.Get());
    return node ? node->Font()->LocaleId() : 1024;
}

int32_t NodeRangeFieldCodeTokenizer::CurrentLocaleIdFarEast() const {
    Inline* node = AsInline(node_.Get());
    return node ? node->Font()->LocaleIdFarEast() : 1024;
}

int32_t NodeRangeFieldCodeTokenizer::CurrentLocaleIdBi() const {
    Inline* node = AsInline(node_.Get());
    return node ? node->Font()->LocaleIdBi() : 1024;
}

bool NodeRangeFieldCodeTokenizer::CurrentBidi() const {
    Inline* node = AsInline(node_.Get());
    return node && node->Font()->Bidi();
}

String NodeRangeFieldCodeTokenizer::CurrentFontName() const {
    Inline* node = AsInline(node_.Get());
    return node ? node->Font()->Name() : String();
}

String NodeRangeFieldCodeTokenizer::GetCodeAsString(Field& field) {
    NodeRangeFieldCodeTokenizer tokenizer(field, true);
    StringBuilder text;
    while (!tokenizer.IsEof()) {
        if (tokenizer.CurrentToken() == FieldCodeTokenKind::TextChar && !tokenizer.IsEndOfToken())
            text.Append(tokenizer.CurrentChar());
        tokenizer.MoveToNextToken();
    }
    return text.ToString();
}

}  // namespace Quiren::Tarnel::Fields
