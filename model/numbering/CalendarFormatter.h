// Writes the standard elements of a date-time picture (day, month, year, hour, minute, second) in
// one calendar: through the current culture's data when the culture offers that calendar, else
// through a fallback culture or name tables of the calendar's own. One formatter serves one
// picture; it remembers whether a day number was written, so that a later month name takes the
// genitive form in the languages that have one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/core/DateTime.h"
#include "base/core/String.h"
#include "base/platform/Calendar.h"
#include "base/platform/CultureInfo.h"

namespace Quiren::Numbering {

class CalendarFormatter {
public:
    CalendarFormatter(const CalendarFormatter&) = delete;
    CalendarFormatter& operator=(const CalendarFormatter&) = delete;
    virtual ~CalendarFormatter() = default;

    // One element: `letter` (d D M y Y h H m s S) repeated `run` times (1-4), found at `index` of
    // `picture`. Raises the invalid-operation error when the Gregorian calendar is asked and the
    // current culture offers none.
    String Format(DateTime date, char16_t letter, int32_t run, const String& picture, int32_t index);

    [[nodiscard]] const Calendar& GetCalendar() const noexcept { return calendar_; }
    // The current culture when it offers this calendar; else the fallback culture when the
    // letter asks for it; else null (the formatter's own tables).
    CultureInfo* GetCulture(char16_t letter, int32_t run);
    // The culture's date data in this calendar; none without a culture.
    std::optional<DateTimeFormatInfo> GetFormatProvider(const CultureInfo* culture) const;
    bool IsCultureSupportsCalendar(const CultureInfo* culture) const;
    // The languages whose month names take another form after a day number.
    static bool UseGenetiveMonth(const CultureInfo* culture);

protected:
    explicit CalendarFormatter(CalendarKind kind) : calendar_(kind) {}

    virtual void AdjustPattern(DateTime /*date*/, std::u16string& /*pattern*/, char16_t /*letter*/,
                               int32_t /*run*/, const CultureInfo* /*culture*/, const String& /*picture*/,
                               int32_t /*index*/) {}
    virtual bool UseInvariantCulture(char16_t letter, int32_t run) = 0;
    virtual String FormatCore(DateTime date, char16_t letter, int32_t run) = 0;
    virtual CultureInfo* InvariantCulture() = 0;

private:
    Calendar calendar_;
    bool dayElement_ = false;
};

class GregorianCalendarFormatter final : public CalendarFormatter {
public:
    GregorianCalendarFormatter() : CalendarFormatter(CalendarKind::Gregorian) {}

protected:
    // French writes the first of a month before a month name as "1er".
    void AdjustPattern(DateTime date, std::u16string& pattern, char16_t letter, int32_t run,
                       const CultureInfo* culture, const String& picture, int32_t index) override;
    bool UseInvariantCulture(char16_t, int32_t) override { return false; }
    // Both raise the invalid-operation error: there is no fallback for the Gregorian calendar.
    String FormatCore(DateTime date, char16_t letter, int32_t run) override;
    CultureInfo* InvariantCulture() override;
};

// Month and weekday names of its own, and "he-IL" for everything but days, months and years.
class HebrewCalendarFormatter final : public CalendarFormatter {
public:
    HebrewCalendarFormatter() : CalendarFormatter(CalendarKind::Hebrew) {}

protected:
    bool UseInvariantCulture(char16_t letter, int32_t run) override;
    String FormatCore(DateTime date, char16_t letter, int32_t run) override;
    CultureInfo* InvariantCulture() override;
};

// Month and weekday names of its own, and "ar-SA" for everything but month and weekday names.
class HijriCalendarFormatter final : public CalendarFormatter {
public:
    HijriCalendarFormatter() : CalendarFormatter(CalendarKind::Hijri) {}

protected:
    bool UseInvariantCulture(char16_t letter, int32_t run) override;
    String FormatCore(DateTime date, char16_t letter, int32_t run) override;
    CultureInfo* InvariantCulture() override;
};

}  // namespace Quiren::Numbering
