// Compressed data read through the decompressing stream: the first byte picks raw deflate or zlib
// framing, the rest is the data.
#include "base/packaging/ZlibStream.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(zlib_stream) {
    if (input.empty())
        return;
    int32_t kind = input[0] & 1;
    Ref<Common::ZlibStream> stream = Common::ZlibStream::Create(kind, Fuzz::StreamOver(input.subspan(1)), 1);
    Fuzz::Drain(*stream);
}
