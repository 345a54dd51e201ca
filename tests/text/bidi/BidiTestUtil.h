// What the bidi tests share: a readable dump of runs and a Hebrew word.
#pragma once

#include <string>
#include <vector>

#include "base/core/String.h"
#include "text/bidi/BidiRun.h"

namespace Quiren::BidiTestUtil {

// "text@level" per run, joined by "|": non-ASCII units show as "H", "#n" gives a source run index
// other than 0 and "!" marks a run that needs the Hebrew locale.
inline std::string Dump(const std::vector<BidiRun>& runs) {
    std::string out;
    for (const BidiRun& run : runs) {
        if (!out.empty())
            out += "|";
        for (char16_t ch : run.Text().View())
            out += ch < 0x80 ? static_cast<char>(ch) : 'H';
        out += "@" + std::to_string(run.Level());
        if (run.SourceRunIndex() != 0)
            out += "#" + std::to_string(run.SourceRunIndex());
        if (run.RequiresHebrewLocaleBi())
            out += "!";
    }
    return out;
}

inline const String kShalom = u"\u05E9\u05DC\u05D5\u05DD";

}  // namespace Quiren::BidiTestUtil
