// The seam through which every load ends in the post-load normalisation pass: the pass sits above
// the document (model/validation), so it is registered at start-up. Without one a load runs no pass.
#pragma once

#include "model/loading/LoadFormat.h"

namespace Quiren::Tarnel {

class Document;
namespace Loading {
class LoadOptions;
}

using PostLoadHook = void (*)(Document& document, Loading::LoadOptions& loadOptions, LoadFormat loadFormat);

// Returns the hook held before; null unregisters.
PostLoadHook SetPostLoadHook(PostLoadHook hook) noexcept;
// Runs the registered hook, if any.
void RunPostLoadHook(Document& document, Loading::LoadOptions& loadOptions, LoadFormat loadFormat);

}  // namespace Quiren::Tarnel
