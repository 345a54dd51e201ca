// The visible changes that revisions form when neighbouring records of one author and type are
// shown as one.
//
// FIXME: stand-ins until revision groups are built: no revision belongs to a group, and the
// collection of a document's groups is empty.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Revisions {

class RevisionGroup : public Object {};

class RevisionGroupCollection : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return 0; }
};

}  // namespace Quiren::Tarnel::Revisions
