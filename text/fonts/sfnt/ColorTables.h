// The colour-glyph tables: 'COLR' version 0 (glyph layers) and 'CPAL' (palette 0).
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "drawing/DrColor.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

struct ColrBaseGlyphRecord {
    int32_t GlyphId = 0;
    int32_t FirstLayerIndex = 0;
    int32_t NumLayers = 0;
};

struct ColrLayerRecord {
    int32_t GlyphId = 0;
    int32_t PaletteIndex = 0;
};

// Records the stream cannot hold raise the end-of-stream error before allocating; a negative base
// record count raises "The sfnt file is not valid.".
class ColrTable : public Object {
public:
    explicit ColrTable(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] const Array<ColrBaseGlyphRecord>& GlyphRecords() const noexcept { return glyphRecords_; }
    [[nodiscard]] const Array<ColrLayerRecord>& LayerRecords() const noexcept { return layerRecords_; }

private:
    Array<ColrBaseGlyphRecord> glyphRecords_;
    Array<ColrLayerRecord> layerRecords_;
};

class CpalTable : public Object {
public:
    explicit CpalTable(IO::BigEndianBinaryReader& reader);
    // The colours of the first palette.
    [[nodiscard]] const Array<Drawing::DrColor>& PaletteColors() const noexcept { return colors_; }

private:
    Array<Drawing::DrColor> colors_;
};

}  // namespace Quiren::Fonts
