// The seam through which the label walk drives the numbering fields (LISTNUM and the automatic
// numbers): the field engine sits above the lists, so it registers a factory at start-up. Without
// one the walk numbers paragraphs only.
#pragma once

#include <memory>

namespace Quiren::Tarnel {
class DocumentBase;
class Node;
class Paragraph;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class ListNumberGenerator;

class IListNumFieldHooks {
public:
    virtual ~IListNumFieldHooks() = default;
    virtual void ProcessArea(ListNumberGenerator& generator) = 0;
    virtual void ProcessFieldStart(Node& fieldStart) = 0;
    virtual void ProcessFieldSeparator(Node& separator) = 0;
    virtual void ProcessFieldEnd(Node& fieldEnd) = 0;
    virtual void ProcessParagraph(Paragraph& paragraph, bool numbered, bool bodyArea) = 0;
};

// Makes the hooks of one walk over `document` (which clears the document's stored field labels).
using ListNumFieldHooksFactory = std::unique_ptr<IListNumFieldHooks> (*)(DocumentBase& document);
// Null unregisters.
void SetListNumFieldHooksFactory(ListNumFieldHooksFactory factory) noexcept;
[[nodiscard]] std::unique_ptr<IListNumFieldHooks> MakeListNumFieldHooks(DocumentBase& document);

}  // namespace Quiren::Tarnel::Lists
