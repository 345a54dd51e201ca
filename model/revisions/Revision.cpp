#include "model/revisions/Revision.h"

#include "base/core/Exceptions.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RevisionBase.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/revisions/RevisionCollection.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel::Revisions {

namespace {

const Object* DocumentOf(Node* node, Style* style) {
    if (node)
        return node->Document();
    return style ? style->FacadeDocument() : nullptr;
}

}  // namespace

Revision::Revision(RevisionBase* record, Node* parentNode, Style* parentStyle, RevisionCollection* owner,
                   Tarnel::RevisionType revisionType)
    : OwnedObject(DocumentOf(parentNode, parentStyle)),
      record_(record),
      parentNode_(parentNode),
      parentStyle_(parentStyle),
      collection_(owner),
      revisionType_(revisionType),
      isInline_(parentNode && RevisionUtil::GetInlineRunPr(parentNode)) {}

Revision::~Revision() = default;

RevisionBase* Revision::Record() const noexcept {
    return record_.Get();
}

String Revision::Author() const {
    return record_->Author();
}

void Revision::SetAuthor(const String& value) {
    if (value.IsNull() || value.IsEmpty())
        throw ArgumentException(u"The argument cannot be null or empty string.", u"value");
    record_->SetAuthor(value);
}

Quiren::DateTime Revision::DateTime() const {
    return record_->DateTime();
}

void Revision::SetDateTime(Quiren::DateTime value) {
    record_->SetDateTime(value);
}

Node* Revision::ParentNode() const {
    if (!parentNode_)
        throw InvalidOperationException(
            u"Can not access ParentNode for a style revision. Use ParentStyle instead.");
    return parentNode_.Get();
}

Style* Revision::ParentStyle() const {
    if (!parentStyle_)
        throw InvalidOperationException(
            u"Can not access ParentStyle for a node revision. Use ParentNode instead.");
    return parentStyle_.Get();
}

Node* Revision::ParentNodeOrNull() const noexcept {
    return parentNode_.Get();
}

bool Revision::IsInline() const noexcept {
    return revisionType_ != Tarnel::RevisionType::StyleDefinitionChange && isInline_;
}

DocumentBase* Revision::Document() const {
    if (parentNode_)
        return parentNode_->Document();
    return parentStyle_ ? parentStyle_->FacadeDocument() : nullptr;
}

void Revision::Accept() {
    AcceptOrReject(true);
}

void Revision::Reject() {
    AcceptOrReject(false);
}

void Revision::HandleIn(RevisionHandlingContext& context) {
    Ref<Revision> keep(this);
    DocumentBase* document = Document();
    const int32_t stamp = document ? document->TreeChangeCount() : 0;
    if (parentNode_) {
        RevisionUtil::HandleNodeRevision(parentNode_.Get(), context);
    } else if (parentStyle_) {
        if (context.IsAcceptance()) {
            parentStyle_->RunPr()->AcceptFormatRevision();
            parentStyle_->ParaPr()->AcceptFormatRevision();
        } else {
            parentStyle_->RunPr()->RejectFormatRevision();
            parentStyle_->ParaPr()->RejectFormatRevision();
        }
    }
    // A format change leaves the tree as it was: every collection must still collect again.
    if (document && document->TreeChangeCount() == stamp)
        document->MarkChanged();
}

void Revision::AcceptOrReject(bool isAcceptance) {
    Ref<Revision> keep(this);
    RevisionHandlingContext context(isAcceptance, revisionType_);
    HandleIn(context);
    if (collection_)
        collection_->RemoveRevision(this);
}

}  // namespace Quiren::Tarnel::Revisions
