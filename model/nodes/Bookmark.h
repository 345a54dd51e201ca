// The public view of one bookmark, made on demand from its start marker; the end is found by name
// on first use and kept, even if the tree changes afterwards. Two facades of one bookmark are
// different objects. The facade keeps its markers (and so their document) alive.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"

namespace Quiren::Tarnel {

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

private:
    Ref<Tarnel::BookmarkStart> start_;
    Ref<Tarnel::BookmarkEnd> end_;
};

}  // namespace Quiren::Tarnel
