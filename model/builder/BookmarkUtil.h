// The table a column bookmark marks and the cells at the corners of its block. A column bookmark
// carries a first and a last column; its start and end lie in (or at) the rows where the block
// begins and ends.
#pragma once

namespace Quiren::Tarnel {

class BookmarkEnd;
class BookmarkStart;
namespace Tables {
class Cell;
class Table;
}  // namespace Tables

class BookmarkUtil {
public:
    BookmarkUtil() = delete;

    // The outermost table around the start that still lies inside the common ancestor of both
    // ends, or the table whose row or table holds both; null when none.
    [[nodiscard]] static Tables::Table* GetColumnBookmarkTable(BookmarkStart* start, BookmarkEnd* end);
    // The cell of the first row at the smaller column, or null.
    [[nodiscard]] static Tables::Cell* GetColumnBookmarkFirstCell(BookmarkStart* start, BookmarkEnd* end);
    // The cell of the last row at the larger column (the table's last row when the end lies after
    // the table), or null.
    [[nodiscard]] static Tables::Cell* GetColumnBookmarkLastCell(BookmarkStart* start, BookmarkEnd* end);
};

}  // namespace Quiren::Tarnel
