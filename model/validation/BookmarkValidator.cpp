#include "model/validation/BookmarkValidator.h"

#include <unordered_set>

#include "base/core/Format.h"
#include "drawing/shapes/Shape.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/DocumentBase.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {
namespace {

std::u16string UpperKey(const String& key) {
    String upper = key.ToUpperInvariant();
    return std::u16string(upper.View());
}

const Node* EnclosingComment(const Node& node) {
    return node.GetAncestor(NodeType::Comment);
}

const String& NameOf(const Node& node) {
    return node.NodeType() == NodeType::BookmarkStart ? static_cast<const BookmarkStart&>(node).Name()
                                                      : static_cast<const BookmarkEnd&>(node).Name();
}

// Whether the node still hangs under a document.
bool InDocument(const Node& node) {
    const Node* top = &node;
    while (top->ParentNode())
        top = top->ParentNode();
    return top != &node &&
           (top->NodeType() == NodeType::Document || top->NodeType() == NodeType::GlossaryDocument);
}

}  // namespace

BookmarkValidatorItem::BookmarkValidatorItem(BookmarkStart* start, StoryType storyType)
    : start_(start), storyType_(storyType) {}
BookmarkValidatorItem::~BookmarkValidatorItem() = default;
BookmarkValidatorItem::BookmarkValidatorItem(const BookmarkValidatorItem&) = default;
BookmarkValidatorItem& BookmarkValidatorItem::operator=(const BookmarkValidatorItem&) = default;

void BookmarkValidatorItem::SetEnd(BookmarkEnd* end) {
    end_ = Ref<BookmarkEnd>(end);
}

BookmarkValidator::~BookmarkValidator() = default;

bool BookmarkValidatorItem::HasStartOnly() const noexcept {
    return !end_ && start_->ParentNode() != nullptr;
}

String BookmarkValidatorItem::GetKey(const Node& node, const String& name, BuildingBlockNumbers& numbers) {
    const DocumentBase* document = node.Document();
    if (!document || document->NodeType() != NodeType::GlossaryDocument)
        return name;
    const Node* block = node.GetAncestor(NodeType::BuildingBlock);
    if (!block)
        return name;
    auto [it, added] = numbers.emplace(block, static_cast<int32_t>(numbers.size()));
    (void)added;
    return Format(u"{0};{1}", it->second, name);
}

void BookmarkValidator::Warn(WarningType type, WarningSource source, const String& text) const {
    WarningUtil::Warn(callback_, type, source, text);
}

template <typename Marker>
bool BookmarkValidator::CutLongName(Marker& marker) const {
    if (!cutLongNames_ || marker.Name().Length() <= kMaxNameLength)
        return false;
    marker.SetName(marker.Name().Substring(0, kMaxNameLength));
    return true;
}

void BookmarkValidator::CutName(BookmarkStart& start) {
    if (CutLongName(start))
        Warn(WarningType::UnexpectedContent, WarningSource::Unknown,
             u"Bookmark name exceeded maximum allowed length was truncated.");
}

void BookmarkValidator::CutName(BookmarkEnd& end) {
    if (CutLongName(end))
        Warn(WarningType::DataLoss, WarningSource::Validator,
             u"Bookmark name exceeded maximum allowed length was truncated.");
}

bool BookmarkValidator::Postpone(Node& node) {
    if (shapeStack_.empty())
        return false;
    const Node* shape = shapeStack_.back();
    DmlBookmarks& bookmarks = shapes_[shapeIndex_.at(shape)].second;
    bool inFallback = bookmarks.fallback && node.IsAncestorNode(bookmarks.fallback);
    (inFallback ? bookmarks.inFallback : bookmarks.dml).push_back(Ref<Node>(&node));
    return inFallback;
}

void BookmarkValidator::VisitBookmarkStart(BookmarkStart& start, StoryType storyType) {
    if (!Postpone(start))
        OnBookmarkStart(start, storyType);
}

void BookmarkValidator::VisitBookmarkEnd(BookmarkEnd& end, StoryType storyType) {
    if (!Postpone(end))
        OnBookmarkEnd(end, storyType);
}

void BookmarkValidator::VisitDrawingMLStart(const Node& shape, const Node* fallback) {
    if (!fallback)
        return;
    shapeStack_.push_back(&shape);
    if (shapeIndex_.emplace(&shape, shapes_.size()).second)
        shapes_.push_back({&shape, DmlBookmarks{fallback, {}, {}}});
}

void BookmarkValidator::VisitDrawingMLEnd(const Node& shape) {
    if (!shapeStack_.empty() && shapeStack_.back() == &shape)
        shapeStack_.pop_back();
}

void BookmarkValidator::VisitDrawingMLStart(Drawing::Shape& shape) {
    VisitDrawingMLStart(shape, nullptr);
}

void BookmarkValidator::VisitDrawingMLEnd(Drawing::Shape& shape) {
    VisitDrawingMLEnd(static_cast<const Node&>(shape));
}

void BookmarkValidator::OnBookmarkStart(BookmarkStart& start, StoryType storyType) {
    CutName(start);
    String key = BookmarkValidatorItem::GetKey(start, start.Name(), blockNumbers_);
    auto [it, added] = itemIndex_.emplace(UpperKey(key), items_.size());
    if (added) {
        items_.emplace_back(&start, storyType);
        keys_.push_back(key);
        return;
    }
    BookmarkValidatorItem& earlier = items_[it->second];
    if (earlier.HasStartOnly()) {
        start.Remove();
    } else {
        // The later bookmark stays.
        if (earlier.Start()->ParentNode())
            earlier.Start()->Remove();
        if (earlier.End() && earlier.End()->ParentNode())
            earlier.End()->Remove();
        earlier = BookmarkValidatorItem(&start, storyType);
        keys_[it->second] = key;
    }
    WarningUtil::Warn(callback_, WarningType::DataLoss, WarningSource::Validator,
                      u"Bookmark with duplicated name '{0}' was removed.", start.Name());
}

void BookmarkValidator::OnBookmarkEnd(BookmarkEnd& end, StoryType storyType) {
    CutName(end);
    String key = BookmarkValidatorItem::GetKey(end, end.Name(), blockNumbers_);
    auto it = itemIndex_.find(UpperKey(key));
    BookmarkValidatorItem* item = it == itemIndex_.end() ? nullptr : &items_[it->second];
    bool valid =
        item && item->HasStartOnly() && item->GetStoryType() == storyType &&
        (storyType != StoryType::Comments || EnclosingComment(end) == EnclosingComment(*item->Start()));
    if (valid) {
        item->SetEnd(&end);
        return;
    }
    end.Remove();
    WarningUtil::Warn(callback_, WarningType::DataLoss, WarningSource::Validator,
                      u"Bookmark '{0}' without corresponding BookmarkStart was removed.", end.Name());
}

void BookmarkValidator::OnDocumentEnd() {
    for (BookmarkValidatorItem& item : items_) {
        if (!item.HasStartOnly())
            continue;
        WarningUtil::Warn(callback_, WarningType::DataLoss, WarningSource::Validator,
                          u"Bookmark '{0}' without corresponding BookmarkEnd was removed.",
                          item.Start()->Name());
        item.Start()->Remove();
    }
}

void BookmarkValidator::VisitDocumentEnd() {
    OnDocumentEnd();
    for (auto& [shape, bookmarks] : shapes_) {
        BookmarkValidator fallbackValidator(callback_, cutLongNames_);
        std::unordered_set<std::u16string> preserved;
        for (const Ref<Node>& node : bookmarks.dml)
            if (InDocument(*node))
                preserved.insert(UpperKey(NameOf(*node)));
        for (const Ref<Node>& node : bookmarks.inFallback) {
            if (!preserved.contains(UpperKey(NameOf(*node)))) {
                node->Remove();
                continue;
            }
            if (node->NodeType() == NodeType::BookmarkStart)
                fallbackValidator.OnBookmarkStart(static_cast<BookmarkStart&>(*node.Get()),
                                                  StoryType::MainText);
            else
                fallbackValidator.OnBookmarkEnd(static_cast<BookmarkEnd&>(*node.Get()), StoryType::MainText);
        }
        fallbackValidator.OnDocumentEnd();
    }
}

std::set<String> BookmarkValidator::GetBookmarkNames() const {
    return std::set<String>(keys_.begin(), keys_.end());
}

}  // namespace Quiren::Tarnel
