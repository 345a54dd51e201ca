// Repairs notes that are neither numbered automatically nor carry a mark of their own and that
// stand in another paragraph than the text that follows them: such a note moves in front of the
// next main-text run of another paragraph; several such notes join into one; the moved note is
// numbered when its content holds the note reference character, and otherwise takes the text of
// that run (and of the following runs of the same formatting, which go) as its mark.
// The changes stay after the save.
#pragma once

#include <deque>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class Run;
class StoryTypeStack;
namespace Notes {
class Footnote;
}

class FootnoteValidator final {
public:
    // Called when the walk leaves a note.
    void VisitFootnote(Notes::Footnote& note);
    // Called for every run the walk visits, after the walk's own handling of it.
    void VisitRun(Run& run, const StoryTypeStack& storyTypes);

private:
    Notes::Footnote* MoveAndJoinFootnotes(Run& run);
    static bool IsAutoFootnote(const Notes::Footnote& note);
    static String CollectRunTextWithSameFormatting(Run& run);

    // Held, so that a note removed by a later rule does not dangle.
    std::deque<Ref<Notes::Footnote>> waiting_;
};

}  // namespace Quiren::Tarnel
