// When two gradient brushes are equal for reusing what a writer produced for one of them, and the
// per-writer cache of encoded texture bytes keyed that way. Solid, hatch and texture brushes never
// compare equal, not even with themselves.
#pragma once

#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "drawing/DrBrush.h"

namespace Quiren::Drawing {

class DrBrushComparer {
public:
    DrBrushComparer() = delete;

    // Path gradients always compare their transforms. Reading a transform creates an identity on a
    // brush without one, so a missing transform equals the identity.
    [[nodiscard]] static bool CompareBrushes(DrBrush& first, DrBrush& second, bool compareTransforms);
    [[nodiscard]] static bool IsDrPathEquals(const DrPath* first, const DrPath* second);
};

class TextureBytesCacheProvider {
public:
    // An equal key added earlier stays; lookups find the newest.
    void AddToCache(Ref<DrBrush> key, Array<uint8_t> value);
    // Missing when no key compares equal (transforms compared).
    [[nodiscard]] std::optional<Array<uint8_t>> GetByKey(DrBrush& brush) const;

private:
    std::vector<Ref<DrBrush>> keys_;
    std::vector<Array<uint8_t>> values_;
};

}  // namespace Quiren::Drawing
