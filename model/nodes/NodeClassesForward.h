// Forward declarations of every node class, for headers that name them without needing them.
#pragma once

namespace Quiren::Tarnel {
class AbsolutePositionTab;
class Body;
class BookmarkEnd;
class BookmarkStart;
class Comment;
class CommentRangeEnd;
class CommentRangeStart;
class Document;
class EditableRangeEnd;
class EditableRangeStart;
class HeaderFooter;
class MoveFromRangeEnd;
class MoveFromRangeStart;
class MoveToRangeEnd;
class MoveToRangeStart;
class Paragraph;
class Run;
class Section;
class SpecialChar;
class SubDocument;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {
class TableCollection;
class Cell;
class Row;
class Table;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Drawing {
class GroupShape;
class Shape;
}  // namespace Quiren::Tarnel::Drawing

namespace Quiren::Tarnel::Notes {
class Footnote;
}  // namespace Quiren::Tarnel::Notes

namespace Quiren::Tarnel::Fields {
class FieldEnd;
class FieldSeparator;
class FieldStart;
class FormField;
}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel::Math {
class OfficeMath;
}  // namespace Quiren::Tarnel::Math

namespace Quiren::Tarnel::Markup {
class SmartTag;
class StructuredDocumentTag;
class StructuredDocumentTagRangeEnd;
class StructuredDocumentTagRangeStart;
}  // namespace Quiren::Tarnel::Markup

namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace Quiren::Tarnel::BuildingBlocks
