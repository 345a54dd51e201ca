// A revision that records the number a field (such as an automatic paragraph number) showed
// before a tracked change: who changed it, when, and the original number text.
//
// FIXME: a stand-in record until tracked revisions exist; it holds the values and nothing else.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Revisions {

class FieldNumberRevision : public Object {
public:
    // A null author or original text is kept as "".
    FieldNumberRevision(const String& author, Quiren::DateTime dateTime, const String& original)
        : author_(author.IsNull() ? String(u"") : author),
          dateTime_(dateTime),
          original_(original.IsNull() ? String(u"") : original) {}

    [[nodiscard]] const String& Author() const noexcept { return author_; }
    // The smallest date when unset.
    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }
    [[nodiscard]] const String& Original() const noexcept { return original_; }

private:
    String author_;
    Quiren::DateTime dateTime_;
    String original_;
};

}  // namespace Quiren::Tarnel::Revisions
