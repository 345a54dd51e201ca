// Turns the label spacing of a legacy list level (a minimum distance from the label's start to the
// text, and a space after the label) into the equivalent list tab stop, so that layout and the
// writers see an ordinary list tab. The label is measured with the registered validation fonts
// (none registered: it measures 0).
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class Paragraph;
class TabStop;

class LegacyListFormattingConverter final {
public:
    LegacyListFormattingConverter() = delete;

    // The legacy tab stop of a list paragraph whose level is legacy, or null. Its position is in
    // points; its trailing character is Nothing when the label's start already reaches it.
    [[nodiscard]] static Ref<TabStop> CalculateLegacyTab(Paragraph& paragraph);
    // The label's width plus the level's legacy space, in points.
    [[nodiscard]] static double GetLegacySpace(Paragraph& paragraph);

    // Makes the paragraph expansion's legacy list tab come from here; called at start-up.
    static void Register() noexcept;
};

}  // namespace Quiren::Tarnel
