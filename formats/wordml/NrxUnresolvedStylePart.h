// The based-on, next and linked style references of the styles read, kept as written until every
// style is known.
#pragma once

#include <deque>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel::WordML {

class INrxStyleIdToIstd;

class NrxUnresolvedStylePart {
public:
    explicit NrxUnresolvedStylePart(Ref<Tarnel::Style> style);

    [[nodiscard]] Tarnel::Style* GetStyle() const noexcept { return style_.Get(); }
    // Null when the markup has no such reference.
    String BasedOnId;
    String NextId;
    String LinkId;

private:
    Ref<Tarnel::Style> style_;
};

class NrxUnresolvedStylePartCollection {
public:
    NrxUnresolvedStylePart& Add(Ref<Tarnel::Style> style) { return parts_.emplace_back(std::move(style)); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(parts_.size()); }

    // Sets the based-on, next and linked indexes of every style, in reading order. Normal never
    // gets a base; an unknown base or link gives no style, an unknown next style the style itself.
    void ResolveStyleLinks(const INrxStyleIdToIstd& resolver) const;

private:
    // A deque keeps the parts handed out by Add in place while more are added.
    std::deque<NrxUnresolvedStylePart> parts_;
};

}  // namespace Quiren::Tarnel::WordML
