// The starts of the two ranges of a tracked move (source and destination). Paired with their
// ends by id; the move-from and move-to starts of one move share their name, author and date.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "model/nodes/ColumnFlags.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/INodeWithAnnotationId.h"

namespace Quiren::Tarnel {

class MoveRangeStart : public DisplaceableNode, public AnnotationIdMarker {
public:
    // No argument is checked: a null author or name is kept as null.
    [[nodiscard]] const String& Author() const noexcept { return author_; }
    void SetAuthor(const String& value) { author_ = value; }
    [[nodiscard]] Quiren::DateTime Date() const noexcept { return date_; }
    void SetDate(Quiren::DateTime value) noexcept { date_ = value; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(const String& value) { name_ = value; }

    // Column information, the getters regardless of IsColumn.
    [[nodiscard]] int32_t Flags() const noexcept { return flags_; }
    void SetFlags(int32_t value) noexcept { flags_ = value; }
    [[nodiscard]] bool IsColumn() const noexcept { return ColumnFlags::IsColumn(flags_); }
    [[nodiscard]] int32_t FirstColumn() const noexcept { return ColumnFlags::FirstColumn(flags_); }
    [[nodiscard]] int32_t LastColumn() const noexcept { return ColumnFlags::LastColumn(flags_); }
    void SetFirstColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithFirstColumn(flags_, value); }
    void SetLastColumn(int32_t value) noexcept { flags_ = ColumnFlags::WithLastColumn(flags_, value); }

protected:
    MoveRangeStart(DocumentBase* document, int32_t id, const String& author, const String& name,
                   Quiren::DateTime date, DisplacedByType displacedBy)
        : DisplaceableNode(document, displacedBy),
          AnnotationIdMarker(id),
          author_(author),
          date_(date),
          name_(name) {}
    MoveRangeStart(const MoveRangeStart& other) = default;

private:
    String author_;
    Quiren::DateTime date_;
    String name_;
    int32_t flags_ = 0;
};

}  // namespace Quiren::Tarnel
