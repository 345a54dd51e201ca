// The start of a bookmark: its name and, for a column bookmark, the table columns it covers.
// The start and end of one bookmark are paired by name (ordinal, ignoring case); nothing links
// them otherwise.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/ColumnFlags.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/IBookmarkNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Bookmark;

class BookmarkStart : public LeafNodeOf<BookmarkStart, DisplaceableNode, NodeType::BookmarkStart,
                                        &DocumentVisitor::VisitBookmarkStart>,
                      public IBookmarkNode {
public:
    // A start named "" (for readers).
    explicit BookmarkStart(DocumentBase* document) noexcept : LeafNodeOf(document) {}
    // ArgumentNullException ("name") for a null name.
    BookmarkStart(DocumentBase* document, const String& name);
    BookmarkStart(DocumentBase* document, const String& name, int32_t flags);

    // IBookmarkNode:
    [[nodiscard]] const String& Name() const noexcept override { return name_; }
    // Renames this marker only. ArgumentNullException ("name") for null.
    void SetName(const String& value);
    // A new facade over this start on every call.
    [[nodiscard]] Ref<Tarnel::Bookmark> Bookmark();

    [[nodiscard]] int32_t Flags() const noexcept { return flags_; }
    [[nodiscard]] bool IsColumn() const noexcept { return ColumnFlags::IsColumn(flags_); }
    // -1 unless a column bookmark.
    [[nodiscard]] int32_t FirstColumn() const noexcept {
        return IsColumn() ? ColumnFlags::FirstColumn(flags_) : -1;
    }
    [[nodiscard]] int32_t LastColumn() const noexcept {
        return IsColumn() ? ColumnFlags::LastColumn(flags_) : -1;
    }
    void SetFirstColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithFirstColumn(flags_, value); }
    void SetLastColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithLastColumn(flags_, value); }

protected:
    BookmarkStart(const BookmarkStart& other) = default;
    friend LeafNodeOf;

private:
    String name_ = String::Empty();  // never null
    int32_t flags_ = 0;
};

}  // namespace Quiren::Tarnel
