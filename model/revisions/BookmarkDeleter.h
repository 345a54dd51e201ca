// Bookmarks of the content that a bulk accept or reject is about to remove: bookmarks whose whole
// content goes are removed (the hidden "_GoBack" bookmark never is), and the remaining bookmark
// markers are moved out of the containers that go, so that they are not taken along. Works on a
// copy of the operation's context, completed with the cells, rows and tables that lose all their
// content. The walks over the document keep their own stacks instead of recursing.
#pragma once

namespace Quiren::Tarnel {
class DocumentBase;
}

namespace Quiren::Tarnel::Revisions {

class RevisionHandlingContext;

class BookmarkDeleter {
public:
    BookmarkDeleter() = delete;

    static void DeleteBookmarksFromDeletingNodes(DocumentBase* document,
                                                 const RevisionHandlingContext& context);
};

}  // namespace Quiren::Tarnel::Revisions
