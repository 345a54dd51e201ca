// Fills base/util's culture seam with the calling thread's current culture (number data, ICU case
// mapping and collation by the culture's name).
#pragma once

namespace Quiren::Common {

class CultureServicesPal {
public:
    // Called by the module entry and the test main functions; later calls do nothing.
    static void RegisterCultureServices();
};

}  // namespace Quiren::Common
