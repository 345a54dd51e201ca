// Where the checkout's files are, for tests that read fixtures or sources from disk.
#pragma once

#include <string>

namespace Quiren::Testing {

// tests/data of the checkout the tests were built from.
const std::string& TestDataDir();
// The root folder of that checkout.
const std::string& SourceRoot();

}  // namespace Quiren::Testing
