// Walks every run formatting of a document (the nodes', the paragraph marks', the style sheet's
// defaults and styles', the list levels') and collects the names of the fonts they name directly,
// theme fonts resolved with the document's theme, plus the theme's own fonts and the default ASCII
// font name.
//
// FIXME: the theme's colours are not yet re-applied to the formatting, and conditional table
// styles, level overrides, notes, comments and shapes do not contribute yet.
#pragma once

#include <set>

#include "base/core/String.h"
#include "base/util/StringOrdinalComparer.h"

namespace Quiren::Tarnel {

class Document;

class RunPrValidator final {
public:
    // Font names compared without regard to case.
    using FontNameSet = std::set<String, StringOrdinalIgnoreCaseComparer>;

    // Adds to `usedFontNames` (null: nothing is collected) the fonts the document uses.
    static void Execute(Document& document, FontNameSet* usedFontNames);
};

}  // namespace Quiren::Tarnel
