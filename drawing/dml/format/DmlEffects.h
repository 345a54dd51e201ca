// DrawingML shape effects and 3-D settings as value holders, each copied with `Clone`.
//
// FIXME: stand in for the DrawingML effect and 3-D models: the effect list holds outer shadows
// only, the scene a camera preset and a light rig, the shape a top bevel.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/dml/format/DmlColor.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

// An outer shadow: blur radius and distance in EMU, direction in 60,000ths of a degree.
struct DmlOuterShadowEffect {
    int64_t blurRadius = 0;
    int64_t distance = 0;
    int32_t direction = 0;
    bool rotateWithShape = true;
    Ref<DmlColor> color;  // null: the placeholder colour
};

class DmlShapeEffectsCollection final : public Object {
public:
    [[nodiscard]] const std::vector<DmlOuterShadowEffect>& OuterShadows() const noexcept { return shadows_; }
    void AddOuterShadow(DmlOuterShadowEffect shadow) { shadows_.push_back(std::move(shadow)); }

    [[nodiscard]] Ref<DmlShapeEffectsCollection> Clone() const {
        auto copy = MakeRef<DmlShapeEffectsCollection>();
        for (const DmlOuterShadowEffect& shadow : shadows_) {
            DmlOuterShadowEffect item = shadow;
            item.color = shadow.color ? shadow.color->Clone() : nullptr;
            copy->AddOuterShadow(std::move(item));
        }
        return copy;
    }

private:
    std::vector<DmlOuterShadowEffect> shadows_;
};

// The scene: the camera preset ("orthographicFront") and the light rig ("threePt") with its
// direction ("t").
class DmlScene3DProperties final : public Object {
public:
    String cameraPreset;
    String lightRig;
    String lightDirection;

    [[nodiscard]] Ref<DmlScene3DProperties> Clone() const {
        auto copy = MakeRef<DmlScene3DProperties>();
        copy->cameraPreset = cameraPreset;
        copy->lightRig = lightRig;
        copy->lightDirection = lightDirection;
        return copy;
    }
};

// The shape's 3-D form: the top bevel's width and height in EMU (0 without a bevel).
class DmlShape3DProperties final : public Object {
public:
    int64_t bevelTopWidth = 0;
    int64_t bevelTopHeight = 0;

    [[nodiscard]] Ref<DmlShape3DProperties> Clone() const {
        auto copy = MakeRef<DmlShape3DProperties>();
        copy->bevelTopWidth = bevelTopWidth;
        copy->bevelTopHeight = bevelTopHeight;
        return copy;
    }
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
