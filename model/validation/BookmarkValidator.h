// Pairs the bookmark starts and ends of a document and makes their names valid.
// FIXME: a stand-in that changes nothing yet; it only collects the names of the starts it sees.
#pragma once

#include <set>

#include "base/core/String.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class BookmarkEnd;
class BookmarkStart;
class IWarningCallback;
namespace Drawing {
class Shape;
}

class BookmarkValidator final {
public:
    BookmarkValidator(IWarningCallback* callback, bool cutLongNames) noexcept
        : callback_(callback), cutLongNames_(cutLongNames) {}

    void VisitBookmarkStart(BookmarkStart& start, StoryType storyType);
    void VisitBookmarkEnd(BookmarkEnd& end, StoryType storyType);
    void VisitDrawingMLStart(Drawing::Shape& shape);
    void VisitDrawingMLEnd(Drawing::Shape& shape);
    void VisitDocumentEnd();

    [[nodiscard]] std::set<String> GetBookmarkNames() const { return names_; }

private:
    [[maybe_unused]] IWarningCallback* callback_;
    [[maybe_unused]] bool cutLongNames_;
    std::set<String> names_;
};

}  // namespace Quiren::Tarnel
