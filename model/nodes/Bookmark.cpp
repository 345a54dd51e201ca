#include "model/nodes/Bookmark.h"

#include "base/core/Exceptions.h"
#include "model/nodes/BookmarkFinder.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

Bookmark::Bookmark(Tarnel::BookmarkStart* bookmarkStart) : start_(bookmarkStart) {
    if (!bookmarkStart)
        throw ArgumentNullException(u"bookmarkStart");
}

Bookmark::Bookmark(Tarnel::BookmarkStart* bookmarkStart, Tarnel::BookmarkEnd* bookmarkEnd)
    : start_(bookmarkStart), end_(bookmarkEnd) {
    if (!bookmarkStart)
        throw ArgumentNullException(u"bookmarkStart");
    if (!bookmarkEnd)
        throw ArgumentNullException(u"bookmarkEnd");
}

Tarnel::BookmarkEnd* Bookmark::BookmarkEnd() {
    if (!end_) {
        end_ = BookmarkFinder::FetchBookmarkEnd(start_->GetTopmostAncestor(), start_->Name(), start_.Get());
    }
    return end_.Get();
}

void Bookmark::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    BookmarkEnd()->SetName(value);
    start_->SetName(value);
}

void Bookmark::Remove() {
    Ref<Tarnel::BookmarkEnd> end(BookmarkEnd());
    end->Remove();
    start_->Remove();
}

// The markers' own members, beside the facade they hand out.
BookmarkStart::BookmarkStart(DocumentBase* document, const String& name) : BookmarkStart(document, name, 0) {}

BookmarkStart::BookmarkStart(DocumentBase* document, const String& name, int32_t flags)
    : LeafNodeOf(document), name_(name), flags_(flags) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
}

void BookmarkStart::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"name");
    name_ = value;
}

Ref<Tarnel::Bookmark> BookmarkStart::Bookmark() {
    return MakeRef<Tarnel::Bookmark>(this);
}

BookmarkEnd::BookmarkEnd(DocumentBase* document, const String& name) : LeafNodeOf(document), name_(name) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
}

void BookmarkEnd::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"name");
    name_ = value;
}

}  // namespace Quiren::Tarnel
