// Encoding detection of a text that arrives without one; the encoding found then decodes it.
#include "fuzz/FuzzStreams.h"
#include "text/encoding/CharsetDetector.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(charset_detector) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    Ref<Encoding> encoding = CharsetDetector::Detect(*source);
    (void)encoding->GetString(input);
}
