// A number written through a word-processor picture: the first byte picks the culture (low three
// bits) and the formatting options (high four), the next eight are the value's bits, the rest is
// the picture.
#include <cstring>

#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "fuzz/FuzzCultures.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(number_format) {
    if (input.size() < 9)
        return;
    Common::CultureScope culture(Fuzz::CultureName(input[0] & 7));
    int32_t options = input[0] >> 4;
    double value;
    std::memcpy(&value, input.data() + 1, sizeof value);
    String picture = Fuzz::TextFromBytes(input.subspan(9));
    (void)Common::FormatterPal::NumberToStrMSWord(value, picture, options);
}
