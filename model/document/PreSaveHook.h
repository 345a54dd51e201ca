// The seam through which a save runs the pre-save validation pass: the pass sits above the
// document (model/validation), so it is registered at start-up. Without one a save runs no pass.
#pragma once

namespace Quiren::Tarnel {

class SaveInfo;

// Prepares the document and the save information of a flow-format save before the writer runs.
using PreSaveHook = void (*)(SaveInfo& saveInfo);

// Returns the hook held before; null unregisters.
PreSaveHook SetPreSaveHook(PreSaveHook hook) noexcept;
// Runs the registered hook, if any.
void RunPreSaveHook(SaveInfo& saveInfo);

}  // namespace Quiren::Tarnel
