// The seam through which a save runs the pre-save validation pass: the pass sits above the
// document (model/validation), so it is registered at start-up. Without one a save runs no pass.
#pragma once

#include <memory>

namespace Quiren::Tarnel {

class SaveInfo;

// What the pass leaves for the save to undo once the writer is done (or has failed).
class IPreSavePass {
public:
    virtual ~IPreSavePass() = default;
    // Undoes the pass's temporary changes; tolerates a pass that stopped part way.
    virtual void Revert() = 0;
};

// Prepares the document and the save information of a flow-format save before the writer runs.
// A pass that fails has undone its own changes before the error leaves the hook.
using PreSaveHook = std::unique_ptr<IPreSavePass> (*)(SaveInfo& saveInfo);

// Returns the hook held before; null unregisters.
PreSaveHook SetPreSaveHook(PreSaveHook hook) noexcept;
// Runs the registered hook, if any; null when there is none.
std::unique_ptr<IPreSavePass> RunPreSaveHook(SaveInfo& saveInfo);

}  // namespace Quiren::Tarnel
