#include "model/validation/ComplexScriptRunUpdater.h"

namespace Quiren::Tarnel {

void ComplexScriptRunUpdater::DoProcess(Run&) {}

}  // namespace Quiren::Tarnel
