// The property store of a shape: the attributes that readers and the repair passes set by key.
//
// FIXME: holds only the keys the markup readers use so far (the text-box chain, the VML names and
// the connector rule); the shape model brings the rest.
#pragma once

#include <cstdint>

#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel::Drawing {

class ShapePr final : public AttrCollection {
public:
    // The `Id` of the next shape of a VML or binary text-box chain; 0 ends the chain.
    static constexpr int32_t kTextboxNextShapeId = 138;
    // The VML name of the next text box ("mso-next-textbox" without its '#'); "" for none.
    static constexpr int32_t kNextTextboxName = 142;
    // The fill colour (an ARGB colour); no default, so an unfilled shape has none.
    static constexpr int32_t kFillColor = 385;
    // The theme colour name, shade and tint of a page background, as their texts; no default.
    static constexpr int32_t kThemeColor = 4147;
    static constexpr int32_t kThemeShade = 4148;
    static constexpr int32_t kThemeTint = 4149;
    // The shape's name: its VML identifier; "" for none.
    static constexpr int32_t kName = 896;
    // A connector's ConnectorRule; no default.
    static constexpr int32_t kConnectorRule = 4156;

    static Ref<ShapePr> Create() { return Ref<ShapePr>(new ShapePr()); }

    // The class defaults (immortal and frozen).
    [[nodiscard]] static const ShapePr& Defaults();
    [[nodiscard]] const AttrCollection& GetDefaults() const override { return Defaults(); }

protected:
    // SortedShortListIntegerFallbackT:
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new ShapePr(*this); }

private:
    ShapePr() noexcept = default;
    ShapePr(const ShapePr& other) = default;
};

}  // namespace Quiren::Tarnel::Drawing
