// The live list of the revisions of a document, of a node's subtree or of a node range: node
// revisions in document order, then revisions of style definitions. It collects again whenever
// the document's tree-change counter has moved; empty format changes are kept apart (never
// counted or enumerated, but accepted and rejected with the rest). Accept, Reject, AcceptAll and
// RejectAll hand the chosen revisions to the accept/reject engine with one shared context.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/NodeRange.h"
#include "model/revisions/records/RevisionType.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Node;
class Style;
class WordAttrCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class Revision;
class RevisionBase;
class RevisionGroupCollection;

// Chooses the revisions an Accept or Reject call handles.
class IRevisionCriteria {
public:
    virtual ~IRevisionCriteria() = default;
    [[nodiscard]] virtual bool IsMatch(Revision* revision) = 0;
};

// Matches the nodes that hold revisions, below ParentNode when it is set.
class RevisionNodeMatcher : public NodeMatcher {
public:
    [[nodiscard]] bool IsMatch(const Node* node) const override;
    [[nodiscard]] bool IsSkipMarkupNodes() const override { return false; }
    Node* ParentNode = nullptr;  // not owned: the collection's parent node
};

class RevisionCollection : public OwnedObject {
public:
    // Every revision.
    class DefaultRevisionCriteria : public IRevisionCriteria {
    public:
        [[nodiscard]] bool IsMatch(Revision*) override { return true; }
    };

    // The document itself covers the whole document; another node its subtree. `owner` (may be
    // null) receives the collection's reference count.
    RevisionCollection(Node* node, const Object* owner);
    // The nodes of the range.
    RevisionCollection(Tarnel::NodeRange range, const Object* owner);
    ~RevisionCollection() override;

    [[nodiscard]] int32_t Count();
    // Node revisions first, then style revisions. ArgumentOutOfRangeException ("index") outside.
    [[nodiscard]] Revision* Item(int32_t index);
    // FIXME: revision groups are not built yet: an empty collection.
    [[nodiscard]] RevisionGroupCollection* Groups();
    void AcceptAll();
    void RejectAll();
    // The number of revisions the criteria chose (empty format changes included).
    // ArgumentNullException ("filter") for null.
    int32_t Accept(IRevisionCriteria* filter);
    int32_t Reject(IRevisionCriteria* filter);

    // Removes the first style revision of the style's istd (called when a style with revisions
    // leaves the document).
    void Remove(Style* style);
    // Adds the non-empty format changes of a style copied into the document.
    void AddStyleRevisions(Style* style);
    void InvalidateGroups() noexcept;
    [[nodiscard]] int32_t ChangeCount() const noexcept { return changeCount_; }
    void SetChangeCount(int32_t value) noexcept { changeCount_ = value; }
    // Called by a revision accepted or rejected on its own.
    void RemoveRevision(Revision* revision);

    // Node revisions, then style revisions. A step after the collection changed raises
    // InvalidOperationException.
    class Enumerator {
    public:
        explicit Enumerator(RevisionCollection& owner);
        bool MoveNext();
        [[nodiscard]] Revision* Current() const;
        void Reset();

    private:
        void CheckVersion() const;

        Ref<RevisionCollection> owner_;
        size_t index_ = 0;
        int32_t version_ = 0;
        Ref<Revision> current_;
    };
    [[nodiscard]] Enumerator GetEnumerator();

private:
    int32_t AcceptOrReject(IRevisionCriteria* filter, bool isAcceptance);
    void EnsureFresh();
    void Collect();
    void ClearLists() noexcept;
    void AddNodeRevisions(Node* node);
    void AddRevisions(WordAttrCollection* attributes, Node* node);
    void AddStyleRevisions(Style* style, bool withHidden);
    void Add(std::vector<OwnedPtr<Revision>>& list, RevisionBase* record, Node* node, Style* style,
             Tarnel::RevisionType type);

    DocumentBase* document_ = nullptr;  // not owned: the document outlives its collections
    Node* parentNode_ = nullptr;        // not owned: pinned by keepAlive_ or the document itself
    Ref<Node> keepAlive_;               // set for a collection the document does not own
    Tarnel::NodeRange range_;
    bool isRange_ = false;
    // Owned: each revision forwards its count to the document while it is listed here.
    std::vector<OwnedPtr<Revision>> nodeRevisions_;
    std::vector<OwnedPtr<Revision>> hiddenRevisions_;
    std::vector<OwnedPtr<Revision>> styleRevisions_;
    Ref<RevisionNodeMatcher> matcher_;
    Ref<RevisionGroupCollection> groups_;
    int32_t changeCount_ = 0;
    int32_t treeStamp_ = 0;
};

}  // namespace Quiren::Tarnel::Revisions
