// Lenient reading of dates and times typed in documents and fields: ISO forms
// (2024-03-05T14:07:09.5+01:00), and culture forms that follow the order of the culture's short
// date pattern (3/5/2024, 05.03.24, 5 March 2024, Tue, 5 Mar 2024 14:07:09 +0100), with times
// (14:07, 2:07:09 PM) and zones (Z, GMT, +01:00, +0100).
#pragma once

#include <optional>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "base/core/TimeSpan.h"
#include "base/platform/CultureInfo.h"

namespace Quiren {

struct ParsedDateTime {
    DateTime clock;                  // the wall-clock time as written, kind unspecified
    bool isUtc = false;              // a trailing Z or GMT
    std::optional<TimeSpan> offset;  // an explicit offset (zero for Z)
};

class DateTimeParser {
public:
    DateTimeParser() = delete;

    // Exactly the XML forms: yyyy-MM-dd, optionally followed by THH:mm:ss, a fraction of up to
    // seven digits and a zone (Z or +hh:mm).
    static std::optional<ParsedDateTime> ParseXml(std::u16string_view text);
    static std::optional<ParsedDateTime> ParseLenient(std::u16string_view text,
                                                      const DateTimeFormatInfo& data);
};

}  // namespace Quiren
