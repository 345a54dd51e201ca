#include "fields/update/ExternalDocumentModifier.h"

#include "model/nodes/DocumentBase.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel::Fields {

ExternalDocumentModifier::ExternalDocumentModifier(DocumentBase* srcDoc, DocumentBase* dstDoc,
                                                   ImportFormatMode importFormatMode)
    : importer_(srcDoc, dstDoc, importFormatMode, nullptr) {}

ExternalDocumentModifier::~ExternalDocumentModifier() = default;

Ref<Node> ExternalDocumentModifier::Modify(Node*, Ref<Node> extracted, bool modifyChildren,
                                           INodeCloningListener* cloningListener) {
    if (!extracted)
        return nullptr;
    return importer_.ImportNode(extracted.Get(), modifyChildren, cloningListener);
}

}  // namespace Quiren::Tarnel::Fields
