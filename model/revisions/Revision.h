// One tracked change as callers see it: the record (shared with every node that carries it), the
// node or style that holds it, and its type. Made by a RevisionCollection, which owns it and which
// it leaves when it is accepted or rejected. While the collection owns it, a reference to it pins
// the document (its count is forwarded there); its node is held without pinning, so the document's
// own collection never keeps the document alive. A revision kept across a new collection still
// works on its record and its node or style.
#pragma once

#include "base/core/DateTime.h"
#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/nodes/Node.h"
#include "model/revisions/records/RevisionType.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Style;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class RevisionBase;
class RevisionCollection;
class RevisionGroup;

class Revision : public OwnedObject {
public:
    // A revision of a node (parentStyle null) or of a style (parentNode null).
    Revision(RevisionBase* record, Node* parentNode, Style* parentStyle, RevisionCollection* owner,
             Tarnel::RevisionType revisionType);
    ~Revision() override;

    [[nodiscard]] String Author() const;
    // ArgumentException ("The argument cannot be null or empty string.", "value") for null or
    // empty; otherwise written into the record, so every node sharing it sees the change.
    void SetAuthor(const String& value);
    [[nodiscard]] Quiren::DateTime DateTime() const;
    void SetDateTime(Quiren::DateTime value);
    [[nodiscard]] Tarnel::RevisionType RevisionType() const noexcept { return revisionType_; }
    // InvalidOperationException for a style revision.
    [[nodiscard]] Node* ParentNode() const;
    // InvalidOperationException for a node revision.
    [[nodiscard]] Style* ParentStyle() const;
    [[nodiscard]] Node* ParentNodeOrNull() const noexcept;
    // FIXME: revision groups are not built yet; always null.
    [[nodiscard]] RevisionGroup* Group() const noexcept { return nullptr; }
    // False for a style revision.
    [[nodiscard]] bool IsInline() const noexcept;
    [[nodiscard]] DocumentBase* Document() const;
    [[nodiscard]] RevisionBase* Record() const noexcept;

    // Accepts or rejects this one revision.
    void Accept();
    void Reject();

    // Handles the revision with a context of the caller's (used by the collection's bulk calls).
    void HandleIn(class RevisionHandlingContext& context);
    // The collection lets its revisions go when it collects again or goes away.
    void DetachOwner() noexcept { collection_ = nullptr; }

private:
    void AcceptOrReject(bool isAcceptance);

    Ref<RevisionBase> record_;
    NodeOwner<Node> parentNode_;
    Ref<Style> parentStyle_;
    RevisionCollection* collection_ = nullptr;  // not owned; cleared when the collection lets go
    Tarnel::RevisionType revisionType_;
    bool isInline_ = false;
};

}  // namespace Quiren::Tarnel::Revisions
