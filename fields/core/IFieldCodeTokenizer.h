// The stream of characters and events that a field code presents to the field code parser: one
// position at a time, what lies there (a character of a run, a paragraph or section boundary, an
// inline object, the start, result or end of a nested field) and where in the document it lies.
// The node tokenizer walks document nodes, the text tokenizer a plain string.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/String.h"
#include "model/nodes/DocumentPosition.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Fields {

#define QUIREN_FIELD_CODE_TOKEN_KIND(X)                                                                  \
    X(TextChar, 0)                                                                                       \
    X(OtherNode, 1) X(ParagraphBreak, 2) X(SectionBreak, 3) X(ChildFieldStart, 4) X(ChildFieldResult, 5) \
        X(ChildFieldEnd, 6)
QUIREN_ENUM(FieldCodeTokenKind, QUIREN_FIELD_CODE_TOKEN_KIND)

class IFieldCodeTokenizer {
public:
    virtual ~IFieldCodeTokenizer() = default;

    // Advances to the next position; false at the end of the code.
    virtual bool MoveToNextToken() = 0;
    [[nodiscard]] virtual DocumentPosition GetCurrentPosition() const = 0;
    [[nodiscard]] virtual FieldCodeTokenKind CurrentToken() const = 0;
    // The position is the end of its node (after a run's last character).
    [[nodiscard]] virtual bool IsEndOfToken() const = 0;
    // Meaningful only at a TextChar position that is not at a run's end.
    [[nodiscard]] virtual char16_t CurrentChar() const = 0;
    [[nodiscard]] virtual Node* CurrentNode() const = 0;
    [[nodiscard]] virtual bool IsEof() const = 0;
    // The current node's font: languages (1024 when there is no inline node), direction, name.
    [[nodiscard]] virtual int32_t CurrentLocaleId() const = 0;
    [[nodiscard]] virtual int32_t CurrentLocaleIdFarEast() const = 0;
    [[nodiscard]] virtual int32_t CurrentLocaleIdBi() const = 0;
    [[nodiscard]] virtual bool CurrentBidi() const = 0;
    [[nodiscard]] virtual String CurrentFontName() const = 0;
};

// The owner's view of a node walk: told when a nested field directly in the code has been passed,
// and asked whether the text being read is inside double quotes (tables are then entered).
class IExternalObjectInteractionStrategy {
public:
    virtual ~IExternalObjectInteractionStrategy() = default;
    virtual void NotifyChildFieldEncountered(IFieldCodeTokenizer& tokenizer) = 0;
    [[nodiscard]] virtual bool IsInDoubleQuotes() const = 0;
};

}  // namespace Quiren::Tarnel::Fields
