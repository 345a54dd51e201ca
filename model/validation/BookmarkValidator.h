// Pairs bookmark starts with their ends and removes what cannot be paired: repeated names (the
// later bookmark stays), ends without an open start, ends in another story (or another comment)
// than their start, starts never closed. Where the target limits names, longer names are cut to
// 40 characters first, so names that agree in those become repeats. Bookmarks of a DrawingML
// shape's fallback are checked apart, against the bookmarks its DrawingML content kept.
//
// Names compare ordinally ignoring case. Nodes handed in are the caller's document's.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Node.h"
#include "model/nodes/StoryType.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel::Drawing {
class Shape;
}

namespace Quiren::Tarnel {

class IWarningCallback;

// The number each building block of a glossary gets in bookmark keys, given on first sight.
using BuildingBlockNumbers = std::unordered_map<const Node*, int32_t>;

class BookmarkValidatorItem {
public:
    // The item keeps its nodes alive: the pass may drop them from the tree meanwhile.
    BookmarkValidatorItem(BookmarkStart* start, StoryType storyType);
    ~BookmarkValidatorItem();
    BookmarkValidatorItem(const BookmarkValidatorItem&);
    BookmarkValidatorItem& operator=(const BookmarkValidatorItem&);

    // A bookmark node's key: its name; in a glossary document, inside a building block, the
    // block's number, ";" and the name (so blocks do not clash).
    [[nodiscard]] static String GetKey(const Node& node, const String& name, BuildingBlockNumbers& numbers);

    [[nodiscard]] BookmarkStart* Start() const noexcept { return start_.Get(); }
    [[nodiscard]] BookmarkEnd* End() const noexcept { return end_.Get(); }
    void SetEnd(BookmarkEnd* end);
    [[nodiscard]] StoryType GetStoryType() const noexcept { return storyType_; }
    // No end yet, and the start still in the tree.
    [[nodiscard]] bool HasStartOnly() const noexcept;

private:
    Ref<BookmarkStart> start_;
    Ref<BookmarkEnd> end_;
    StoryType storyType_;
};

class BookmarkValidator {
public:
    static constexpr int32_t kMaxNameLength = 40;

    BookmarkValidator(IWarningCallback* callback, bool cutLongNames) noexcept
        : callback_(callback), cutLongNames_(cutLongNames) {}
    ~BookmarkValidator();
    BookmarkValidator(const BookmarkValidator&) = delete;
    BookmarkValidator& operator=(const BookmarkValidator&) = delete;

    void VisitBookmarkStart(BookmarkStart& start, StoryType storyType);
    void VisitBookmarkEnd(BookmarkEnd& end, StoryType storyType);
    // A DrawingML shape with a fallback shape is entered and left; bookmarks inside the fallback
    // wait for the end of the document. `fallback` null: the shape has none, nothing happens.
    void VisitDrawingMLStart(const Node& shape, const Node* fallback);
    void VisitDrawingMLEnd(const Node& shape);
    // The pass's form. FIXME: shapes keep no fallback shape yet, so these find none.
    void VisitDrawingMLStart(Drawing::Shape& shape);
    void VisitDrawingMLEnd(Drawing::Shape& shape);
    void VisitDocumentEnd();

    // The keys of every bookmark met, for the writers.
    [[nodiscard]] std::set<String> GetBookmarkNames() const;

private:
    struct DmlBookmarks {
        const Node* fallback = nullptr;
        std::vector<Ref<Node>> dml;
        std::vector<Ref<Node>> inFallback;
    };

    void OnBookmarkStart(BookmarkStart& start, StoryType storyType);
    void OnBookmarkEnd(BookmarkEnd& end, StoryType storyType);
    void OnDocumentEnd();
    // Whether the node waits (it lies in the fallback of the shape being visited).
    bool Postpone(Node& node);
    // Whether the name was cut to the longest allowed.
    template <typename Marker>
    bool CutLongName(Marker& marker) const;
    void CutName(BookmarkStart& start);
    void CutName(BookmarkEnd& end);
    void Warn(WarningType type, WarningSource source, const String& text) const;

    IWarningCallback* callback_;
    bool cutLongNames_;
    BuildingBlockNumbers blockNumbers_;
    // Items in the order first met; the map finds one by its upper-cased key.
    std::vector<BookmarkValidatorItem> items_;
    std::unordered_map<std::u16string, size_t> itemIndex_;
    std::vector<String> keys_;
    std::vector<std::pair<const Node*, DmlBookmarks>> shapes_;
    std::unordered_map<const Node*, size_t> shapeIndex_;
    std::vector<const Node*> shapeStack_;
};

}  // namespace Quiren::Tarnel
