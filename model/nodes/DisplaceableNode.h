// The annotation markers that a neighbouring custom-markup node (a content control) may displace:
// bookmark, comment-range, editable-range and move-range starts and ends. A marker records whether the next
// or the previous custom-markup node displaced it; removing that node clears the claim.
#pragma once

#include "base/core/Enum.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

#define QUIREN_DISPLACED_BY_CUSTOM_XML(X) X(Next, 0) X(Previous, 1) X(None, 2)
QUIREN_ENUM(DisplacedByType, QUIREN_DISPLACED_BY_CUSTOM_XML)

class IDisplaceableByCustomXml {
public:
    virtual ~IDisplaceableByCustomXml() = default;
    [[nodiscard]] virtual Tarnel::DisplacedByType DisplacedByCustomXml() const = 0;
    virtual void SetDisplacedByCustomXml(Tarnel::DisplacedByType value) = 0;
};

// The base of the displaceable markers: not displaced until a reader says otherwise.
class DisplaceableNode : public Node, public IDisplaceableByCustomXml {
public:
    [[nodiscard]] Tarnel::DisplacedByType DisplacedByCustomXml() const override { return displacedBy_; }
    void SetDisplacedByCustomXml(Tarnel::DisplacedByType value) override { displacedBy_ = value; }
    // The same field under the markers' own property name.
    [[nodiscard]] Tarnel::DisplacedByType DisplacedBy() const noexcept { return displacedBy_; }
    void SetDisplacedBy(Tarnel::DisplacedByType value) noexcept { displacedBy_ = value; }

protected:
    explicit DisplaceableNode(DocumentBase* document) noexcept : Node(document) {}
    DisplaceableNode(DocumentBase* document, Tarnel::DisplacedByType displacedBy) noexcept
        : Node(document), displacedBy_(displacedBy) {}
    DisplaceableNode(const DisplaceableNode& other) noexcept = default;

private:
    Tarnel::DisplacedByType displacedBy_ = Tarnel::DisplacedByType::None;
};

}  // namespace Quiren::Tarnel
