// The common part of every tracked-change record (insertions, deletions, moves, format and number
// changes): who made the change and when. Records are shared by reference between the attribute
// collections that hold them and compare by identity; they never point back to their nodes.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Revisions {

class RevisionBase : public Object {
public:
    // Stored as given: neither argument is checked here, and the date keeps its kind. The
    // smallest date means that no date is known.
    RevisionBase(const String& author, Quiren::DateTime dateTime) : author_(author), dateTime_(dateTime) {}

    [[nodiscard]] const String& Author() const noexcept { return author_; }
    void SetAuthor(const String& value) { author_ = value; }
    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }
    void SetDateTime(Quiren::DateTime value) noexcept { dateTime_ = value; }

protected:
    RevisionBase(const RevisionBase& other) : Object(), author_(other.author_), dateTime_(other.dateTime_) {}

private:
    String author_;
    Quiren::DateTime dateTime_;
};

}  // namespace Quiren::Tarnel::Revisions
