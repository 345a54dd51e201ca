// The members of Document and Range that hand out revision collections, defined beside the
// collections, which sit above the document and the node tree.
#include "model/document/Document.h"
#include "model/nodes/Range.h"
#include "model/revisions/RevisionCollection.h"

namespace Quiren::Tarnel {

Revisions::RevisionCollection* Document::Revisions() {
    if (!revisions_)
        revisions_.Reset(new Revisions::RevisionCollection(this, this));
    return static_cast<Revisions::RevisionCollection*>(revisions_.Get());
}

bool Document::HasRevisions() {
    return Revisions()->Count() != 0;
}

void Document::AcceptAllRevisions() {
    Revisions()->AcceptAll();
}

Revisions::RevisionCollection* Range::Revisions() {
    if (!revisions_)
        revisions_ = Ref<Object>(new Revisions::RevisionCollection(node_.Get(), nullptr));
    return static_cast<Revisions::RevisionCollection*>(revisions_.Get());
}

}  // namespace Quiren::Tarnel
