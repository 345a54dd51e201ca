#include "model/builder/NodeImporter.h"

#include "base/core/Exceptions.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

NodeImporter::NodeImporter(DocumentBase* srcDoc, DocumentBase* dstDoc,
                           Tarnel::ImportFormatMode importFormatMode,
                           ImportFormatOptions* importFormatOptions)
    : srcDoc_(srcDoc),
      dstDoc_(dstDoc),
      importFormatMode_(importFormatMode),
      importFormatOptions_(importFormatOptions ? Ref<ImportFormatOptions>(importFormatOptions)
                                               : MakeRef<ImportFormatOptions>()) {
    if (!srcDoc)
        throw ArgumentNullException(u"srcDoc");
    if (!dstDoc)
        throw ArgumentNullException(u"dstDoc");
}

Ref<Node> NodeImporter::ImportNode(Node* srcNode, bool isImportChildren,
                                   INodeCloningListener* cloningListener) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    if (srcNode->Document() != srcDoc_.Get())
        throw ArgumentException(u"The node does not belong to the source document.", u"srcNode");
    Ref<Node> copy = srcNode->Clone(isImportChildren, cloningListener);
    dstDoc_->AdoptDetachedNode(copy.Get());
    return copy;
}

// Declared with DocumentBase, which knows no importer.
Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren) {
    return ImportNode(srcNode, isImportChildren, Tarnel::ImportFormatMode::UseDestinationStyles, nullptr);
}

Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren,
                                   Tarnel::ImportFormatMode importFormatMode) {
    return ImportNode(srcNode, isImportChildren, importFormatMode, nullptr);
}

Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren,
                                   Tarnel::ImportFormatMode importFormatMode,
                                   ImportFormatOptions* importFormatOptions) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    NodeImporter importer(srcNode->Document(), this, importFormatMode, importFormatOptions);
    return importer.ImportNode(srcNode, isImportChildren);
}

}  // namespace Quiren::Tarnel
