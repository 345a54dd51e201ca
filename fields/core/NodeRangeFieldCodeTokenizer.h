// The tokenizer over the nodes of a field code (or of one argument, or between two nodes). It walks
// the nodes in document order with an explicit position (never recursing), reports each character
// of a run, paragraph and section boundaries, other nodes, and the start, visible result and end
// of every nested field that sits directly in the code; the code of a nested field and anything
// nested deeper yield nothing.
//
// Passed over without a position: bookmark, move-range, comment-range and content-control range
// markers, form fields, and the bounds of smart tags and content controls (their children are
// read). Hidden or deleted inline nodes are passed over unless the owning field's start is itself
// hidden or deleted. Shapes, group shapes, comments, footnotes and equations are one OtherNode
// position each: their text is not part of the code. Outside double quotes a table shows only as
// OtherNode at its start and end; inside quotes its rows and cells are OtherNode and their text is
// read.
//
// Bad structure (a stray separator or end, an end before the start) ends nothing early and never
// loops: the walk stops at the range's end or at the top of the tree.
#pragma once

#include <memory>
#include <vector>

#include "fields/core/IFieldCodeTokenizer.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

class Field;
class FieldArgument;
class FieldEnd;
class FieldSeparator;
class FieldStart;

class NodeRangeFieldCodeTokenizer final : public IFieldCodeTokenizer {
public:
    // Over the field's code (after its start, before its separator or end).
    NodeRangeFieldCodeTokenizer(Field& field, bool moveToFirst);
    // Over the argument's range; a nested field's result is read as plain result text.
    NodeRangeFieldCodeTokenizer(FieldArgument& argument, bool moveToFirst);
    // Over the nodes strictly between the two.
    NodeRangeFieldCodeTokenizer(Node* startNode, Node* endNode, bool moveToFirst);
    NodeRangeFieldCodeTokenizer(const NodeRangeFieldCodeTokenizer&) = delete;
    NodeRangeFieldCodeTokenizer& operator=(const NodeRangeFieldCodeTokenizer&) = delete;

    // The text of the field's code as the parser sees it: the characters of the code's runs, with
    // nested fields contributing their visible results.
    [[nodiscard]] static String GetCodeAsString(Field& field);

    // The nested field being passed (null outside a field directly in the code).
    [[nodiscard]] FieldStart* CurrentChildFieldStart() const noexcept { return childStart_.Get(); }
    [[nodiscard]] FieldSeparator* CurrentChildFieldSeparator() const noexcept {
        return childSeparator_.Get();
    }

    // IFieldCodeTokenizer:
    bool MoveToNextToken() override;
    [[nodiscard]] DocumentPosition GetCurrentPosition() const override;
    [[nodiscard]] FieldCodeTokenKind CurrentToken() const override { return kind_; }
    [[nodiscard]] bool IsEndOfToken() const override;
    [[nodiscard]] char16_t CurrentChar() const override;
    [[nodiscard]] Node* CurrentNode() const override { return node_.Get(); }
    [[nodiscard]] bool IsEof() const override { return eof_; }
    [[nodiscard]] int32_t CurrentLocaleId() const override;
    [[nodiscard]] int32_t CurrentLocaleIdFarEast() const override;
    [[nodiscard]] int32_t CurrentLocaleIdBi() const override;
    [[nodiscard]] bool CurrentBidi() const override;
    [[nodiscard]] String CurrentFontName() const override;

private:
    struct OpenField {
        Ref<FieldStart> start;
        bool released = false;  // its separator unlocked its result
        bool hiddenRevision = false;
        bool dead = false;
    };

    void Init(const NodeRange& range, Node* rangeStartNode, bool moveToFirst);
    // One raw step in document order; false at the range's end or the top of the tree.
    bool Step();
    bool IsAtRangeEnd() const;
    // Whether the position yields a token; sets kind_.
    bool Classify();
    bool ClassifyFieldChar();
    bool IsCurrentNodeHidden();
    bool IsEnterable(const Node* node) const;
    [[nodiscard]] bool IsInQuotes() const { return strategy_ && strategy_->IsInDoubleQuotes(); }

    std::unique_ptr<IExternalObjectInteractionStrategy> strategy_;
    DocumentPosition rangeStart_;
    DocumentPosition rangeEnd_;
    Ref<Node> node_;
    int32_t offset_ = 0;  // runs: the character; other nodes: 0 at the start, 1 at the end
    bool started_ = false;
    Ref<FieldStart> childStart_;
    Ref<FieldSeparator> childSeparator_;
    std::vector<OpenField> stack_;
    FieldCodeTokenKind kind_ = FieldCodeTokenKind::TextChar;
    int32_t lockCount_ = 0;
    int32_t depth_ = 0;
    bool eof_ = false;
    bool rangeHidden_ = false;
    const Node* hiddenNode_ = nullptr;  // not owned: only compared with the current node
    bool hidden_ = false;
};

}  // namespace Quiren::Tarnel::Fields
