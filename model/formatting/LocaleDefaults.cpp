#include "model/formatting/LocaleDefaults.h"

#include <algorithm>
#include <iterator>

namespace Quiren::Tarnel {

namespace {

struct MarginRow {
    int32_t lcid;
    LocaleDefaults::Margins margins;
};

// Locales listed by their full identifier.
constexpr MarginRow kByLcid[] = {
    {1026, {1417, 1417, 1417, 1417}}, {1029, {1417, 1417, 1417, 1417}},  {1030, {1134, 1134, 1701, 1701}},
    {1031, {1417, 1417, 1417, 1134}}, {1032, {1800, 1800, 1440, 1440}},  {1033, {1440, 1440, 1440, 1440}},
    {1036, {1417, 1417, 1417, 1417}}, {1037, {1800, 1800, 1440, 1440}},  {1040, {1134, 1134, 1417, 1134}},
    {1041, {1701, 1701, 1985, 1701}}, {1043, {1417, 1417, 1417, 1417}},  {1044, {1417, 1417, 1417, 1417}},
    {1045, {1417, 1417, 1417, 1417}}, {1046, {1701, 1701, 1417, 1417}},  {1049, {1701, 850, 1134, 1134}},
    {1050, {1417, 1417, 1417, 1417}}, {1053, {1417, 1417, 1417, 1417}},  {1055, {1417, 1417, 1417, 1417}},
    {1058, {1417, 850, 850, 850}},    {1063, {1701, 567, 1701, 1134}},   {1092, {1701, 850, 1134, 1134}},
    {2052, {1800, 1800, 1440, 1440}}, {2055, {1417, 1417, 1417, 1134}},  {2057, {1440, 1440, 1440, 1440}},
    {2058, {1701, 1701, 1417, 1417}}, {2060, {1417, 1417, 1417, 1417}},  {2064, {1134, 1134, 1417, 1134}},
    {2067, {1417, 1417, 1417, 1417}}, {2070, {1701, 1701, 1417, 1417}},  {3079, {1417, 1417, 1417, 1134}},
    {3081, {1440, 1440, 1440, 1440}}, {3082, {1701, 1701, 1417, 1417}},  {4103, {1417, 1417, 1417, 1134}},
    {4105, {1440, 1440, 1440, 1440}}, {4108, {1417, 1417, 1417, 1417}},  {5127, {1417, 1417, 1417, 1134}},
    {5129, {1440, 1440, 1440, 1440}}, {11274, {1701, 1701, 1417, 1417}}, {13322, {1701, 1701, 1417, 1417}},
};

// Locales listed nowhere, by the low eight bits of their identifier (the language).
constexpr MarginRow kByLanguage[] = {
    {7, {1417, 1417, 1417, 1134}},
    {9, {1440, 1440, 1440, 1440}},
    {10, {1701, 1701, 1417, 1417}},
};

constexpr LocaleDefaults::Margins kOther = {1417, 1417, 1417, 1417};

const MarginRow* Find(const auto& rows, int32_t lcid) noexcept {
    auto it = std::find_if(std::begin(rows), std::end(rows),
                           [lcid](const MarginRow& row) { return row.lcid == lcid; });
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

LocaleDefaults::Margins LocaleDefaults::GetPageMargins(int32_t lcid) noexcept {
    if (const MarginRow* row = Find(kByLcid, lcid))
        return row->margins;
    if (const MarginRow* row = Find(kByLanguage, lcid & 0xFF))
        return row->margins;
    return kOther;
}

PaperSize LocaleDefaults::GetPaperSize(int32_t lcid) noexcept {
    switch (lcid) {
        case 1031:
        case 1041:
        case 1049:
        case 5129:
            return PaperSize::A4;
        default:
            return PaperSize::Letter;
    }
}

}  // namespace Quiren::Tarnel
