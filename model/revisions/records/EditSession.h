// The author and time that the tracked changes of one editing session are recorded with.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Revisions {

class EditSession : public Object {
public:
    EditSession(const String& author, Quiren::DateTime dateTime) : author_(author), dateTime_(dateTime) {}

    [[nodiscard]] const String& Author() const noexcept { return author_; }
    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }

private:
    String author_;
    Quiren::DateTime dateTime_;
};

}  // namespace Quiren::Tarnel::Revisions
