// The owner of a shading (a font, a paragraph format, a cell format, a table or conditional
// style) as an inherited Shading reads it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"

#include "model/formatting/AttrValue.h"

namespace Quiren::Tarnel {

class Shading;

class IShadingAttrSource {
public:
    IShadingAttrSource();
    IShadingAttrSource(const IShadingAttrSource&) = delete;
    IShadingAttrSource& operator=(const IShadingAttrSource&) = delete;
    // Shadings still inheriting through the source stop inheriting (they then read as cleared
    // shadings) instead of reaching a source that has gone. Defined with Shading.
    virtual ~IShadingAttrSource();
    // The shading the owner inherits for the key (from styles or defaults).
    [[nodiscard]] virtual AttrValue FetchInheritedShadingAttr(int32_t key) const = 0;

private:
    friend class Shading;

    // The shadings linked to this source (see IBorderAttrSource); inherited shadings take a
    // const source.
    mutable std::vector<Ref<Shading>> linkedShadings_;
};

}  // namespace Quiren::Tarnel
