// Dates and times typed in documents: the exact XML forms, and the lenient forms in a culture the
// first byte picks; the rest is the text.
#include "base/platform/CultureTable.h"
#include "base/platform/DateTimeParser.h"
#include "fuzz/FuzzCultures.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(date_time_parser) {
    if (input.empty())
        return;
    CultureInfo* culture = CultureTable::FindByName(Fuzz::CultureName(input[0] >> 1));
    String text = Fuzz::TextFromBytes(input);
    std::u16string_view units(text.Data(), static_cast<size_t>(text.Length()));
    (void)DateTimeParser::ParseXml(units);
    if (culture)
        (void)DateTimeParser::ParseLenient(units, culture->DateTimeFormat());
}
