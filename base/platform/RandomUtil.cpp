#include "base/platform/RandomUtil.h"

#include <openssl/rand.h>

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"

namespace Quiren::Common {

Array<uint8_t> RandomUtil::GetRandomBytesArray(int32_t count) {
    ArgumentUtil::CheckNonNegative(count, u"count");
    Array<uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.Data(), count) != 1)
        throw InvalidOperationException(u"The random number generator failed.");
    return bytes;
}

}  // namespace Quiren::Common
