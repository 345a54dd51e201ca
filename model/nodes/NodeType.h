// The kinds of node in a document tree. The values are public and appear in several file formats'
// internal mappings, so they never change.
#pragma once

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

#define QUIREN_NODE_TYPE(X)                \
    X(Any, 0)                              \
    X(Document, 1)                         \
    X(Section, 2)                          \
    X(Body, 3)                             \
    X(HeaderFooter, 4)                     \
    X(Table, 5)                            \
    X(Row, 6)                              \
    X(Cell, 7)                             \
    X(Paragraph, 8)                        \
    X(BookmarkStart, 9)                    \
    X(BookmarkEnd, 10)                     \
    X(EditableRangeStart, 11)              \
    X(EditableRangeEnd, 12)                \
    X(MoveFromRangeStart, 13)              \
    X(MoveFromRangeEnd, 14)                \
    X(MoveToRangeStart, 15)                \
    X(MoveToRangeEnd, 16)                  \
    X(GroupShape, 17)                      \
    X(Shape, 18)                           \
    X(Comment, 19)                         \
    X(Footnote, 20)                        \
    X(Run, 21)                             \
    X(FieldStart, 22)                      \
    X(FieldSeparator, 23)                  \
    X(FieldEnd, 24)                        \
    X(FormField, 25)                       \
    X(SpecialChar, 26)                     \
    X(SmartTag, 27)                        \
    X(StructuredDocumentTag, 28)           \
    X(StructuredDocumentTagRangeStart, 29) \
    X(StructuredDocumentTagRangeEnd, 30)   \
    X(GlossaryDocument, 31)                \
    X(BuildingBlock, 32)                   \
    X(CommentRangeStart, 33)               \
    X(CommentRangeEnd, 34)                 \
    X(OfficeMath, 35)                      \
    X(SubDocument, 36)                     \
    X(System, 37)                          \
    X(Null, 38)

QUIREN_ENUM(NodeType, QUIREN_NODE_TYPE)

// The member name of a node type, or "Unknown node type." for a value outside the table.
String NodeTypeToString(NodeType nodeType);

}  // namespace Quiren::Tarnel
