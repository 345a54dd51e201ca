// The node modifier of copies between documents: each node a range copy extracts from the source
// document is imported into the destination (as a node of the destination, with the source's
// styles and lists brought over by the import mode), so that the copy can be inserted there.
#pragma once

#include "base/core/Object.h"
#include "model/builder/NodeImporter.h"
#include "model/editing/ImportFormatMode.h"
#include "model/nodes/INodeModifier.h"

namespace Quiren::Tarnel {
class DocumentBase;
}

namespace Quiren::Tarnel::Fields {

class ExternalDocumentModifier final : public INodeModifier {
public:
    // ArgumentNullException ("srcDoc", "dstDoc") for a null document.
    ExternalDocumentModifier(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode);
    ~ExternalDocumentModifier() override;
    ExternalDocumentModifier(const ExternalDocumentModifier&) = delete;
    ExternalDocumentModifier& operator=(const ExternalDocumentModifier&) = delete;

    // INodeModifier: `extracted` (a node of the source document, or null) imported into the
    // destination, with its children when `modifyChildren`; null stays null.
    Ref<Node> Modify(Node* source, Ref<Node> extracted, bool modifyChildren,
                     INodeCloningListener* cloningListener) override;

private:
    NodeImporter importer_;
};

}  // namespace Quiren::Tarnel::Fields
