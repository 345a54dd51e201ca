#include "model/nodes/BookmarkFinder.h"

#include "base/collections/HashCodeProviderPal.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/StringUtil.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel {

namespace {

struct IgnoreCaseHash {
    size_t operator()(const String& s) const noexcept {
        return static_cast<size_t>(
            static_cast<uint32_t>(Collections::HashCodeProviderPal::GetHashCodeOrdinalIgnoreCase(s)));
    }
};

struct IgnoreCaseEqual {
    bool operator()(const String& a, const String& b) const noexcept {
        return StringUtil::EqualsOrdinalIgnoreCase(a, b);
    }
};

// The markers of one name in document order.
struct NameMarkers {
    std::vector<BookmarkStart*> starts;
    std::vector<size_t> endsBeforeStart;  // ends of the name seen before each start
    std::vector<BookmarkEnd*> ends;
};

class MarkerCollector : public DocumentVisitor {
public:
    VisitorAction VisitBookmarkStart(BookmarkStart* node) override {
        NameMarkers& markers = byName[node->Name()];
        markers.starts.push_back(node);
        markers.endsBeforeStart.push_back(markers.ends.size());
        return VisitorAction::Continue;
    }
    VisitorAction VisitBookmarkEnd(BookmarkEnd* node) override {
        byName[node->Name()].ends.push_back(node);
        return VisitorAction::Continue;
    }
    std::unordered_map<String, NameMarkers, IgnoreCaseHash, IgnoreCaseEqual> byName;
};

}  // namespace

bool BookmarkFinder::IsWanted(const String& name) const noexcept {
    return StringUtil::EqualsOrdinalIgnoreCase(name, name_);
}

BookmarkStart* BookmarkFinder::FindBookmarkStart(Node* root, const String& name) {
    return FindBookmarkStart(root, name, nullptr);
}

BookmarkStart* BookmarkFinder::FindBookmarkStart(Node* root, const String& name, BookmarkEnd* end) {
    if (!root)
        return nullptr;
    BookmarkFinder finder(name, Mode::FindStart);
    finder.endToMatch_ = end;
    static_cast<void>(root->Accept(finder));
    return finder.foundStart_;
}

BookmarkEnd* BookmarkFinder::FindBookmarkEnd(Node* root, const String& name, BookmarkStart* start) {
    if (!root)
        throw ArgumentNullException(u"node");
    BookmarkFinder finder(name, Mode::FindEnd);
    finder.pendingStart_ = start;
    static_cast<void>(root->Accept(finder));
    return finder.foundEnd_;
}

BookmarkEnd* BookmarkFinder::FetchBookmarkEnd(Node* root, const String& name, BookmarkStart* start) {
    BookmarkEnd* end = FindBookmarkEnd(root, name, start);
    if (!end)
        throw InvalidOperationException(Format(u"Cannot find bookmark '{0}' in the document.", name));
    return end;
}

VisitorAction BookmarkFinder::VisitBookmarkStart(BookmarkStart* node) {
    if (!IsWanted(node->Name()))
        return VisitorAction::Continue;
    if (mode_ == Mode::FindStart) {
        if (!endToMatch_) {
            foundStart_ = node;
            return VisitorAction::Stop;
        }
        openStarts_.push_back(node);
        return VisitorAction::Continue;
    }
    if (pendingStart_)
        ++counter_;
    if (node == pendingStart_)
        pendingStart_ = nullptr;
    return VisitorAction::Continue;
}

VisitorAction BookmarkFinder::VisitBookmarkEnd(BookmarkEnd* node) {
    if (!IsWanted(node->Name()))
        return VisitorAction::Continue;
    if (mode_ == Mode::FindStart) {
        if (!endToMatch_)
            return VisitorAction::Continue;
        if (node == endToMatch_) {
            foundStart_ = openStarts_.empty() ? nullptr : openStarts_.back();
            return VisitorAction::Stop;
        }
        if (!openStarts_.empty())
            openStarts_.pop_back();
        return VisitorAction::Continue;
    }
    foundEnd_ = node;
    --counter_;
    return !pendingStart_ && counter_ <= 0 ? VisitorAction::Stop : VisitorAction::Continue;
}

// For the k-th start of a name (1-based) with e ends before it, the end search's counter reads
// k - e on reaching the start and falls by one per later end: the k-th end when it follows the
// start, else the first end after the start, else the last end of the name.
std::unordered_map<const BookmarkStart*, BookmarkEnd*> BookmarkFinder::PairAll(Node* root) {
    std::unordered_map<const BookmarkStart*, BookmarkEnd*> pairs;
    if (!root)
        return pairs;
    MarkerCollector collector;
    static_cast<void>(root->Accept(collector));
    for (auto& [name, markers] : collector.byName) {
        for (size_t i = 0; i < markers.starts.size(); ++i) {
            const size_t endsBefore = markers.endsBeforeStart[i];
            BookmarkEnd* end = nullptr;
            const size_t wanted = i >= endsBefore ? i : endsBefore;
            if (wanted < markers.ends.size())
                end = markers.ends[wanted];
            else if (!markers.ends.empty())
                end = markers.ends.back();
            pairs.emplace(markers.starts[i], end);
        }
    }
    return pairs;
}

}  // namespace Quiren::Tarnel
