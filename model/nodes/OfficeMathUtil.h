// Switching a top-level equation between display form (an OMathPara holding OMath lines, on a
// line of its own) and inline form (one OMath among the text), judging whether an equation shares
// its line with other content, and the run tests and edits these use (all null-safe).
#pragma once

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class IWarningCallback;
class Node;
class Run;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Math {

class OfficeMath;

class OfficeMathUtil {
public:
    OfficeMathUtil() = delete;

    // Nothing unless the node is top level and not yet in that form. The inline form also does
    // nothing when the display equation's first child is not an Office Math line.
    static void ChangeToDisplay(OfficeMath* officeMath);
    static void ChangeToInline(OfficeMath* officeMath);
    // Whether the top-level equation of the node shares its line with a shape or text.
    [[nodiscard]] static bool IsInline(const OfficeMath* officeMath);

    // The equation XML a legacy equation shape carries, or null.
    [[nodiscard]] static Array<uint8_t> RetrieveEquationXML(const Node* shape);
    // Replaces an equation shape by the equation its XML describes; a shape without equation XML
    // stays.
    static void ConvertShapeToOfficeMath(Node* shape, IWarningCallback* warningCallback);

    [[nodiscard]] static bool EndsWithSpace(const Run* run);
    [[nodiscard]] static bool StartsWithSpace(const Run* run);
    [[nodiscard]] static bool EndsWithLineBreak(const Run* run);
    [[nodiscard]] static bool StartsWithLineBreak(const Run* run);
    static void TrimLastChar(Run* run);
    static void TrimFirstChar(Run* run);
    // The next (previous) sibling when it is a run, else null.
    [[nodiscard]] static Run* GetNextRun(const Node* node);
    [[nodiscard]] static Run* GetPreviousRun(const Node* node);
};

}  // namespace Quiren::Tarnel::Math
