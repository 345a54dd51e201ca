// Brings nodes of one document into another root: each imported node is a new node that belongs
// to the destination, inserted nowhere.
//
// FIXME: styles, lists and other references are carried over as they are (by number); translating
// them by the format mode and the options comes with the importer of styles and lists.
#pragma once

#include "base/core/Object.h"
#include "model/editing/ImportFormatMode.h"
#include "model/editing/ImportFormatOptions.h"

namespace Quiren::Tarnel {

class DocumentBase;
class INodeCloningListener;
class Node;

class NodeImporter : public Object {
public:
    // ArgumentNullException ("srcDoc", "dstDoc") for a null document; null options are the defaults.
    NodeImporter(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode,
                 ImportFormatOptions* importFormatOptions);

    // A copy of `srcNode` (with its subtree when `isImportChildren`) that belongs to the
    // destination; the source is unchanged. ArgumentNullException ("srcNode") for null;
    // ArgumentException when the node is not of the source document. `cloningListener` (may be
    // null) hears of every copied node.
    [[nodiscard]] Ref<Node> ImportNode(Node* srcNode, bool isImportChildren,
                                       INodeCloningListener* cloningListener = nullptr);

    [[nodiscard]] Tarnel::ImportFormatMode ImportFormatMode() const noexcept { return importFormatMode_; }

private:
    Ref<DocumentBase> srcDoc_;
    Ref<DocumentBase> dstDoc_;
    Tarnel::ImportFormatMode importFormatMode_;
    Ref<ImportFormatOptions> importFormatOptions_;
};

}  // namespace Quiren::Tarnel
