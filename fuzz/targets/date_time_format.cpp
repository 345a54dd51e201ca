// A date written through a picture from a document: the culture's custom date-time patterns and
// the date pictures of word-processing fields. The first byte picks the culture (low three bits)
// and the calendar (the rest, modulo the five kinds), the next eight are the date's ticks (folded
// into the valid range), the rest is the picture.
#include <cstring>

#include "base/platform/CultureTable.h"
#include "base/platform/CustomDateTimeFormat.h"
#include "base/platform/SystemPal.h"
#include "fuzz/FuzzCultures.h"
#include "fuzz/FuzzTarget.h"
#include "model/numbering/DateTimeFormat.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(date_time_format) {
    if (input.size() < 9)
        return;
    const String& name = Fuzz::CultureName(input[0] & 7);
    CultureInfo* culture = CultureTable::FindByName(name);
    if (!culture)
        return;
    Common::CultureScope scope(name);
    auto calendar = static_cast<Tarnel::CalendarType>((input[0] >> 3) % 5);
    uint64_t bits;
    std::memcpy(&bits, input.data() + 1, sizeof bits);
    DateTime date(static_cast<int64_t>(bits % static_cast<uint64_t>(DateTime::MaxTicks + 1)));
    String picture = Fuzz::TextFromBytes(input.subspan(9));
    std::u16string_view units(picture.Data(), static_cast<size_t>(picture.Length()));
    (void)Common::CustomDateTimeFormat::Format(date, units, culture->DateTimeFormat());
    (void)Numbering::DateTimeFormat::FormatDateTime(picture, date, culture->LCID(), calendar);
}
