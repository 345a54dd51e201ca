// Turns the direction-relative paragraph and table-row keys that the binary and RTF readers
// store (indents and alignment measured from the reading order's start) into the model's
// physical keys, once the paragraph's or row's direction is known.
#pragma once

namespace Quiren::Tarnel {
class Paragraph;
class ParaPr;
class StyleCollection;
}  // namespace Quiren::Tarnel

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

private:
    static void FixUpParaPr(ParaPr& paraPr, bool rightToLeft);
};

}  // namespace Quiren::Tarnel
