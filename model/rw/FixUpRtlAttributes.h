// Turns the direction-relative paragraph and table-row keys that the binary and RTF readers
// store (indents and alignment measured from the reading order's start) into the model's
// physical keys, once the paragraph's or row's direction is known.
#pragma once

namespace Quiren::Tarnel {
class Paragraph;
class ParaPr;
class StyleCollection;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Tables {
class TablePr;
}

namespace Quiren::Tarnel {

class FixUpRtlAttributes {
public:
    FixUpRtlAttributes() = delete;

    // 1620, 1630, 1640 and 1610 become the left, right and first-line indents and the
    // alignment; for a right-to-left collection (its own Bidi) the sides swap and the alignment
    // is reversed. The relative keys are removed; a collection without them is left alone.
    static void FixUpParaPr(ParaPr& paraPr);
    // The same, with the direction the paragraph has once its style is taken into account.
    static void FixUpParaPr(Paragraph& paragraph);
    // Every paragraph style's own properties, each by its own direction.
    static void FixUpParaPr(StyleCollection& styles);
    // A row's legacy justification (5101) and direction (5111) into its alignment and Bidi. A
    // row with an alignment of its own keeps it. When 5111 is there it sets Bidi, and a row
    // made right-to-left without 5101 takes the default alignment; the alignment taken is
    // mirrored for a right-to-left row. The legacy keys stay.
    static void FixUpTablePr(Tables::TablePr& rowTablePr);

private:
    static void FixUpParaPr(ParaPr& paraPr, bool rightToLeft);
};

}  // namespace Quiren::Tarnel
