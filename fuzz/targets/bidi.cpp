// Mixed-direction text through both bidi resolvers. The first byte holds the flags (right to left,
// visual input, adjusted numbers, a paragraph level override); the rest is the text (see
// TextFromBytes), cut into source runs at U+0001. A run's leading U+0002 and U+0003 units open
// left-to-right and right-to-left embeddings around it. Besides surviving, the logical result must
// hold every character of the input except the embedding codes, in order.
#include <cstdlib>
#include <vector>

#include "base/core/StringBuilder.h"
#include "fuzz/FuzzTarget.h"
#include "text/bidi/BidiAlgorithm.h"
#include "text/bidi/BidiControlCharUtil.h"
#include "text/bidi/BidiParagraph.h"

using namespace Quiren;

namespace {

std::vector<BidiSourceRun> SourceRuns(const String& text) {
    std::vector<BidiSourceRun> runs;
    std::u16string_view rest = text.View();
    for (size_t index = 0;; ++index) {
        const size_t cut = rest.find(u'\u0001');
        std::u16string_view piece = rest.substr(0, cut);
        std::vector<BidiLevel> levels;
        while (!piece.empty() && (piece[0] == 2 || piece[0] == 3)) {
            levels.push_back(piece[0] == 2 ? BidiLevel::EmbedLtr : BidiLevel::EmbedRtl);
            piece.remove_prefix(1);
        }
        runs.emplace_back(String(piece), BidiLevelList(std::move(levels)), (index & 1) == 0,
                          (index & 2) != 0);
        if (cut == std::u16string_view::npos)
            return runs;
        rest.remove_prefix(cut + 1);
    }
}

String WithoutCodes(const std::vector<BidiSourceRun>& runs) {
    StringBuilder text;
    for (const BidiSourceRun& run : runs)
        for (char16_t ch : run.Text.View())
            if (!BidiControlCharUtil::IsBidiControlChar(ch))
                text.Append(ch);
    return text.ToString();
}

}  // namespace

QUIREN_FUZZ_TARGET(bidi) {
    if (input.empty())
        return;
    const uint8_t flags = input[0];
    const bool rtl = (flags & 1) != 0;
    const bool visual = (flags & 2) != 0;
    const bool adjust = (flags & 4) != 0;
    const String text = Fuzz::TextFromBytes(input.subspan(1));

    const std::vector<BidiSourceRun> runs = SourceRuns(text);
    std::vector<BidiRun> resolved = BidiAlgorithm::Apply(runs, rtl, visual, adjust);
    if (!visual && !adjust) {
        StringBuilder joined;
        for (const BidiRun& run : resolved)
            joined.Append(run.Text());
        if (joined.ToString() != WithoutCodes(runs))
            std::abort();
    }
    BidiAlgorithm::ArrangeInVisualOrder(resolved);
    (void)BidiAlgorithm::Apply(text, rtl);

    const IBidiParagraphLevelOverride* levelOverride =
        (flags & 8) != 0 ? &ConstantBidiParagraphLevelOverride::GetInstance(rtl) : nullptr;
    for (BidiParagraph& paragraph : BidiParagraph::SplitStringToParagraphs(text, levelOverride, nullptr)) {
        (void)paragraph.BidiRuns();
        (void)paragraph.GetBidiRunsInMsWordOrder(rtl);
        (void)paragraph.BidiRuns();
    }
}
