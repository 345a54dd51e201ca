// The only test source compiled with the checkout's own paths (given by the build): kept apart so
// that the other test sources compile to the same text in every checkout and share the compiler
// cache.
#include "TestPaths.h"

namespace Quiren::Testing {

const std::string& TestDataDir() {
    static const std::string dir = QUIREN_TEST_DATA_DIR;
    return dir;
}

const std::string& SourceRoot() {
    static const std::string dir = QUIREN_SOURCE_ROOT;
    return dir;
}

}  // namespace Quiren::Testing
