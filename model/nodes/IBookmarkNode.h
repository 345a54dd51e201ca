// The two bookmark markers, as code walking siblings asks for them: whether a node is a bookmark
// marker and of which bookmark.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class IBookmarkNode {
public:
    virtual ~IBookmarkNode() = default;
    [[nodiscard]] virtual const String& Name() const noexcept = 0;
};

}  // namespace Quiren::Tarnel
