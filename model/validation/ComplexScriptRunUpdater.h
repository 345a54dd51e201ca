// Splits a run at the boundaries between complex-script text and other text and marks the
// complex-script pieces, so that they are shaped and fonted as such.
// FIXME: a stand-in that changes nothing yet.
#pragma once

namespace Quiren::Tarnel {

class Run;

class ComplexScriptRunUpdater final {
public:
    ComplexScriptRunUpdater() = delete;

    // The run must be in a paragraph: split pieces are inserted before it.
    static void DoProcess(Run& run);
};

}  // namespace Quiren::Tarnel
