// The public view of one bookmark, made on demand from its start marker; the end is found by name
// on first use and kept, even if the tree changes afterwards. Two facades of one bookmark are
// different objects. The facade keeps its markers (and so their document) alive.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/RangeBound.h"

namespace Quiren::Tarnel {

class RunPr;

class Bookmark : public Object {
public:
    // ArgumentNullException ("bookmarkStart") for null.
    explicit Bookmark(Tarnel::BookmarkStart* bookmarkStart);
    // The end is taken as given. ArgumentNullException ("bookmarkStart"/"bookmarkEnd") for null.
    Bookmark(Tarnel::BookmarkStart* bookmarkStart, Tarnel::BookmarkEnd* bookmarkEnd);

    [[nodiscard]] const String& Name() const noexcept { return start_->Name(); }
    // Renames the end (found by the old name), then the start; no other check, so two bookmarks
    // may share a name. ArgumentNullException ("value") for null; InvalidOperationException
    // "Cannot find bookmark '{0}' in the document." when the end is missing.
    void SetName(const String& value);

    [[nodiscard]] Tarnel::BookmarkStart* BookmarkStart() const noexcept { return start_.Get(); }
    // Found on first use: InvalidOperationException "Cannot find bookmark '{0}' in the
    // document." when there is none.
    [[nodiscard]] Tarnel::BookmarkEnd* BookmarkEnd();

    [[nodiscard]] bool IsColumn() const noexcept { return start_->IsColumn(); }
    [[nodiscard]] int32_t FirstColumn() const noexcept { return start_->FirstColumn(); }
    [[nodiscard]] int32_t LastColumn() const noexcept { return start_->LastColumn(); }

    // Removes the end marker, then the start; the text between stays. Fails like BookmarkEnd.
    void Remove();

    // Content (every member that needs the end fails like BookmarkEnd).
    // The text between the markers; "" when a bound cannot be found. A column bookmark reads from
    // its start cell to its end cell in document order, intermediate rows' other cells included.
    [[nodiscard]] String Text() { return GetText(false); }
    [[nodiscard]] String GetText(bool isFieldResultMode);
    // Replaces the content between the markers by `value` (CR, LF or CR LF start a new paragraph),
    // in the formatting of the first run after the start without revisions. A column bookmark
    // writes into its first cell of the start row, without cell marks (7). ArgumentNullException
    // ("value") for null; InvalidOperationException "There is no paragraph next to the specified
    // node." when the end stands between blocks with no paragraph to hold the text, raised before
    // anything changes.
    void SetText(const String& value);
    // The bookmarked content as a node range: it begins at a field's start when the bookmark
    // starts inside that field's code; void when a displaced marker's control cannot be found.
    [[nodiscard]] NodeRange GetNodeRange();
    // GetNodeRange widened over directly neighbouring bookmark starts and ends.
    [[nodiscard]] NodeRange GetMostWideNodeRange();
    [[nodiscard]] static NodeRange GetNodeRange(Tarnel::BookmarkStart* start, Tarnel::BookmarkEnd* end);

private:
    [[nodiscard]] Ref<RangeBound> GetRangeBound(bool isStart);
    [[nodiscard]] Node* GetBookmarkStartCell() const;
    [[nodiscard]] Node* GetBookmarkEndCell();
    void SetTextInternal(const String& text);
    void SetColumnBookmarkText(const String& text);
    void UntangleStart();
    void UntangleEnd();
    [[nodiscard]] Ref<RunPr> GetSourceRunPr() const;
    [[nodiscard]] bool HasTextInsertPosition();
    void RestoreRemovedStartEnd(const RangeBound& startBound, const RangeBound& endBound);
    [[nodiscard]] Node* PrepareTextInsertPosition();

    Ref<Tarnel::BookmarkStart> start_;
    Ref<Tarnel::BookmarkEnd> end_;
};

}  // namespace Quiren::Tarnel
