#include "model/validation/BookmarkValidator.h"

#include "model/nodes/BookmarkStart.h"

namespace Quiren::Tarnel {

void BookmarkValidator::VisitBookmarkStart(BookmarkStart& start, StoryType) {
    names_.insert(start.Name());
}

void BookmarkValidator::VisitBookmarkEnd(BookmarkEnd&, StoryType) {}

void BookmarkValidator::VisitDrawingMLStart(Drawing::Shape&) {}

void BookmarkValidator::VisitDrawingMLEnd(Drawing::Shape&) {}

void BookmarkValidator::VisitDocumentEnd() {}

}  // namespace Quiren::Tarnel
