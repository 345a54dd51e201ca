#include "model/numbering/ThaiArabicNumber.h"

#include <string>

#include "base/platform/FormatterPal.h"

namespace Quiren::Numbering {

String ThaiArabicNumber::ToThaiArabic(int64_t number) {
    std::u16string out(Common::FormatterPal::IntToStr(number).View());
    for (char16_t& c : out)
        if (c >= u'0' && c <= u'9')
            c = static_cast<char16_t>(u'\u0E50' + (c - u'0'));
    return String(out);
}

}  // namespace Quiren::Numbering
