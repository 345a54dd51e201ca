// Reads the library's built-in style sets: the prototypes from which documents create missing
// built-in styles. The sets are our own data in a small XML format (resources/StyleSets/README.md),
// embedded in the module (see BuiltInStyles in model/document, which builds the prototype
// documents from them).
#pragma once

#include "base/core/Stream.h"

namespace Quiren::Tarnel {

class StyleCollection;

class BuiltInStyleSetReader {
public:
    BuiltInStyleSetReader() = delete;

    // Fills `styles` (a new sheet: its Normal and Default Paragraph Font are replaced) with the
    // set's document defaults, styles and latent style table. The data is ours, so anything it
    // does not expect (an unknown element, attribute, value or style name) raises
    // InvalidOperationException naming it; malformed XML raises the XML reader's error.
    static void Read(const Ref<Stream>& stream, StyleCollection& styles);
};

}  // namespace Quiren::Tarnel
