// Removes the styles, lists and list definitions of a document that nothing uses, as the clean-up
// options ask. A style is used by a node that names it (paragraph, run, paragraph mark, row,
// content control), by a used style that bases on or links to it, or by a used list whose
// definition it is the list style of; a list by a paragraph or a used style naming it. Next
// styles do not count. Normal, Default Paragraph Font and Table Normal always stay.
//
// The settings' click-and-type and default table styles count as used when they exist.
//
// With DuplicateStyle, user styles equal to another style are merged into it. When styles may have
// gone (either option), the remaining style indexes are renumbered densely.
#pragma once

namespace Quiren::Tarnel {

class CleanupOptions;
class DocumentBase;

class DocumentCleaner final {
public:
    static void Execute(DocumentBase& document, const CleanupOptions& options);
};

}  // namespace Quiren::Tarnel
