// The start-up registration of the format modules compiled into the library: their readers,
// writers, fragment writers, detection probes and helper factories go into the slots of the
// document pipeline. Called once per process start by the module entry and by the test and fuzz
// mains; calling it again changes nothing.
#pragma once

namespace Quiren::Tarnel {

void RegisterBuiltInFormats();

}  // namespace Quiren::Tarnel
