// Start-up registration of the field classes of this folder with the field factory; the module
// entry and the test main functions call it once.
#pragma once

namespace Quiren::Tarnel::Fields {

void RegisterTocFieldTypes();

}  // namespace Quiren::Tarnel::Fields
