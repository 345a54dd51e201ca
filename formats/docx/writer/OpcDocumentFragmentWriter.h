// Turns the content of one content control into a whole WordprocessingML package in Flat OPC form,
// returned as text: the WordOpenXML and WordOpenXMLMinimal texts of content controls. The package
// holds a new document with only the control's content (not the control itself) and the source
// document's styles, lists and settings; the minimal form drops what the content does not need
// (unused styles and lists, the theme, unused fonts, variables, latent styles, revision-save ids).
//
// The source document is never changed. The new document has no warning callback, so warnings of
// the save are dropped.
//
// FIXME: bound content is not yet refreshed from its XML before the copy.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class Node;
namespace Saving {
class OoxmlSaveOptions;
}
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Docx {

class OpcDocumentFragmentWriter final {
public:
    // Flat OPC options; `minimal` slims the fragment down.
    explicit OpcDocumentFragmentWriter(bool minimal = false);
    // The given options (a null one: new Flat OPC options), not minimal.
    explicit OpcDocumentFragmentWriter(Ref<Saving::OoxmlSaveOptions> saveOptions);
    ~OpcDocumentFragmentWriter();
    OpcDocumentFragmentWriter(const OpcDocumentFragmentWriter&) = delete;
    OpcDocumentFragmentWriter& operator=(const OpcDocumentFragmentWriter&) = delete;

    // The Flat OPC text of a StructuredDocumentTag or a StructuredDocumentTagRangeStart; any other
    // node gives the package of a copy of its document's tables without content. A node outside a
    // main document (a glossary's, say) gives the package of a new blank document.
    // InvalidOperationException "Unexpected SDT level." for a control of no known level;
    // "Structured document tag range start is not descendant of a document." for a range start
    // without parent; "Structured document tag range end was not found in the document." when its
    // end is missing; and kRangeOutsideBodyMessage when the start or the end does not lie directly
    // in a section body.
    [[nodiscard]] String SaveToString(Node* node);

    static constexpr const char16_t* kRangeOutsideBodyMessage =
        u"A ranged content control can be copied only when its start and end lie directly in a "
        u"section body.";

private:
    Ref<Saving::OoxmlSaveOptions> saveOptions_;
    bool minimal_ = false;
};

}  // namespace Quiren::Tarnel::Docx
