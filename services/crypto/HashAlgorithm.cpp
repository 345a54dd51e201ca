#include "services/crypto/HashAlgorithm.h"

#include "base/core/Exceptions.h"
#include "base/crypto/DigestPal.h"

namespace Quiren::Common {

void HashAlgorithm::Update(const Array<uint8_t>& input, int32_t offset, int32_t count) {
    if (input.IsNull())
        throw ArgumentNullException(u"input");
    DigestPal::CheckRange(input.Length(), offset, count);
    UpdateCore(std::span<const uint8_t>(input.Data() + offset, static_cast<size_t>(count)));
}

int32_t HashAlgorithm::DoFinal(const Array<uint8_t>& output, int32_t outOffset) {
    if (output.IsNull())
        throw ArgumentNullException(u"output");
    DigestPal::CheckRange(output.Length(), outOffset, DigestSize());
    DoFinalCore(output.Data() + outOffset);
    return DigestSize();
}

}  // namespace Quiren::Common
