#include "model/revisions/RevisionCollection.h"

#include "base/core/Exceptions.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/SuspendMappedCustomXmlUpdateDocument.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeEnumerator.h"
#include "model/nodes/Paragraph.h"
#include "model/revisions/BookmarkDeleter.h"
#include "model/revisions/Revision.h"
#include "model/revisions/RevisionGroup.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/FieldNumberRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Revisions {

namespace {

// Moves the counter on every exit path.
class ChangeCountBump {
public:
    explicit ChangeCountBump(RevisionCollection& collection) noexcept : collection_(collection) {}
    ~ChangeCountBump() { collection_.SetChangeCount(collection_.ChangeCount() + 1); }
    ChangeCountBump(const ChangeCountBump&) = delete;
    ChangeCountBump& operator=(const ChangeCountBump&) = delete;

private:
    RevisionCollection& collection_;
};

}  // namespace

bool RevisionNodeMatcher::IsMatch(const Node* node) const {
    if (ParentNode && node != ParentNode && !node->IsAncestorNode(ParentNode))
        return false;
    return RevisionUtil::HasRevision(node);
}

RevisionCollection::RevisionCollection(Node* node, const Object* owner)
    : OwnedObject(owner), document_(node->Document()), matcher_(MakeRef<RevisionNodeMatcher>()) {
    if (node->NodeType() != NodeType::Document && node->NodeType() != NodeType::GlossaryDocument)
        parentNode_ = node;
    if (!owner)
        keepAlive_ = node;
    Collect();
}

RevisionCollection::RevisionCollection(Tarnel::NodeRange range, const Object* owner)
    : OwnedObject(owner), range_(std::move(range)), isRange_(true), matcher_(MakeRef<RevisionNodeMatcher>()) {
    document_ = range_.Document();
    if (!owner)
        keepAlive_ = document_;
    Collect();
}

RevisionCollection::~RevisionCollection() {
    ClearLists();
}

void RevisionCollection::ClearLists() noexcept {
    for (auto* list : {&nodeRevisions_, &hiddenRevisions_, &styleRevisions_}) {
        for (OwnedPtr<Revision>& revision : *list)
            revision->DetachOwner();
        list->clear();
    }
}

void RevisionCollection::EnsureFresh() {
    if (document_ && document_->TreeChangeCount() != treeStamp_)
        Collect();
}

void RevisionCollection::Add(std::vector<OwnedPtr<Revision>>& list, RevisionBase* record, Node* node,
                             Style* style, Tarnel::RevisionType type) {
    list.emplace_back(new Revision(record, node, style, this, type));
    if (&list != &hiddenRevisions_)
        ++changeCount_;
}

void RevisionCollection::AddRevisions(WordAttrCollection* attributes, Node* node) {
    if (!attributes)
        return;
    if (EditRevision* insertion = attributes->InsertRevision())
        Add(nodeRevisions_, insertion, node, nullptr, RevisionType::Insertion);
    if (EditRevision* deletion = attributes->DeleteRevision())
        Add(nodeRevisions_, deletion, node, nullptr, RevisionType::Deletion);
    if (FormatRevision* format = attributes->FormatRevision())
        Add(attributes->HasFormatRevision() ? nodeRevisions_ : hiddenRevisions_, format, node, nullptr,
            RevisionType::FormatChange);
    if (MoveRevision* moveFrom = attributes->MoveFromRevision())
        Add(nodeRevisions_, moveFrom, node, nullptr, RevisionType::Moving);
    if (MoveRevision* moveTo = attributes->MoveToRevision())
        Add(nodeRevisions_, moveTo, node, nullptr, RevisionType::Moving);
    if (auto* paraPr = dynamic_cast<ParaPr*>(attributes)) {
        if (auto* number = dynamic_cast<ParagraphNumberRevision*>(paraPr->NumberRevision()))
            Add(nodeRevisions_, number, node, nullptr, RevisionType::FormatChange);
    } else if (auto* runPr = dynamic_cast<RunPr*>(attributes)) {
        if (auto* number = dynamic_cast<FieldNumberRevision*>(runPr->NumberRevision()))
            Add(nodeRevisions_, number, node, nullptr, RevisionType::FormatChange);
    }
}

void RevisionCollection::AddNodeRevisions(Node* node) {
    AddRevisions(RevisionUtil::GetNodeFormatting(node), node);
    if (node->NodeType() == NodeType::Paragraph)
        AddRevisions(static_cast<Paragraph*>(node)->ParagraphBreakRunPr(), node);
    else if (node->NodeType() == NodeType::StructuredDocumentTag)
        AddRevisions(static_cast<Markup::StructuredDocumentTag*>(node)->EndCharacterRunPr(), node);
}

void RevisionCollection::AddStyleRevisions(Style* style, bool withHidden) {
    for (WordAttrCollection* attributes : {static_cast<WordAttrCollection*>(style->RunPr()),
                                           static_cast<WordAttrCollection*>(style->ParaPr())}) {
        FormatRevision* format = attributes ? attributes->FormatRevision() : nullptr;
        if (!format)
            continue;
        if (attributes->HasFormatRevision())
            Add(styleRevisions_, format, nullptr, style, RevisionType::StyleDefinitionChange);
        else if (withHidden)
            Add(hiddenRevisions_, format, nullptr, style, RevisionType::StyleDefinitionChange);
    }
}

void RevisionCollection::Collect() {
    ClearLists();
    treeStamp_ = document_ ? document_->TreeChangeCount() : 0;
    matcher_->ParentNode = parentNode_;
    if (!document_)
        return;
    if (isRange_) {
        if (range_.IsEmpty() || range_.IsVoid())
            return;
        Node* first = range_.Start().Node();
        Node* last = range_.End().Node();
        if (!first || !last || first->IsRemoved() || last->IsRemoved())
            return;
        std::vector<Ref<Node>> candidates;
        for (NodeEnumerator walk(range_); walk.MoveNext();)
            if (Node* node = walk.Current(); node && RevisionUtil::HasRevision(node))
                candidates.emplace_back(node);
        for (const Ref<Node>& node : candidates)
            AddNodeRevisions(node.Get());
    } else {
        Node* root = parentNode_ ? parentNode_ : document_;
        for (Node* node = root->NextPreOrder(root); node; node = node->NextPreOrder(root))
            if (RevisionUtil::HasRevision(node))
                AddNodeRevisions(node);
        if (parentNode_ && RevisionUtil::HasRevision(parentNode_))
            AddNodeRevisions(parentNode_);
    }
    // FIXME: the fallback shapes of alternate content are not searched for revisions yet.
    if (StyleCollection* styles = document_->Styles())
        for (int32_t i = 0; i < styles->Count(); ++i)
            AddStyleRevisions(styles->Item(i), true);
    ++changeCount_;
}

int32_t RevisionCollection::Count() {
    EnsureFresh();
    return static_cast<int32_t>(nodeRevisions_.size() + styleRevisions_.size());
}

Revision* RevisionCollection::Item(int32_t index) {
    EnsureFresh();
    const auto nodes = static_cast<int32_t>(nodeRevisions_.size());
    if (index < 0 || index >= nodes + static_cast<int32_t>(styleRevisions_.size()))
        throw ArgumentOutOfRangeException(u"index");
    return index < nodes ? nodeRevisions_[index].Get() : styleRevisions_[index - nodes].Get();
}

RevisionGroupCollection* RevisionCollection::Groups() {
    if (!groups_)
        groups_ = MakeRef<RevisionGroupCollection>();
    return groups_.Get();
}

void RevisionCollection::InvalidateGroups() noexcept {
    groups_ = nullptr;
}

void RevisionCollection::AcceptAll() {
    DefaultRevisionCriteria all;
    (void)Accept(&all);
}

void RevisionCollection::RejectAll() {
    DefaultRevisionCriteria all;
    (void)Reject(&all);
}

int32_t RevisionCollection::Accept(IRevisionCriteria* filter) {
    return AcceptOrReject(filter, true);
}

int32_t RevisionCollection::Reject(IRevisionCriteria* filter) {
    return AcceptOrReject(filter, false);
}

int32_t RevisionCollection::AcceptOrReject(IRevisionCriteria* filter, bool isAcceptance) {
    if (!filter)
        throw ArgumentNullException(u"filter");
    Ref<RevisionCollection> self(this);
    ChangeCountBump bump(*this);
    if (!document_)
        return 0;
    Ref<DocumentBase> document(document_);
    SuspendTrackRevisionsDocument suspend(document.Get());
    EnsureFresh();
    std::vector<Ref<Revision>> work;
    for (auto* list : {&nodeRevisions_, &styleRevisions_, &hiddenRevisions_})
        for (const OwnedPtr<Revision>& revision : *list)
            if (filter->IsMatch(revision.Get()))
                work.emplace_back(revision.Get());
    RevisionHandlingContext context(&work, isAcceptance);
    for (const Ref<Revision>& revision : work)
        revision->HandleIn(context);
    BookmarkDeleter::DeleteBookmarksFromDeletingNodes(document.Get(), context);
    {
        Markup::SuspendMappedCustomXmlUpdateDocument mapped(document.Get());
        RevisionUtil::ProcessDelayedNodes(context, document.Get());
    }
    ClearLists();
    groups_ = nullptr;
    ++changeCount_;
    return static_cast<int32_t>(work.size());
}

void RevisionCollection::RemoveRevision(Revision* revision) {
    for (auto* list : {&nodeRevisions_, &styleRevisions_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->Get() != revision)
                continue;
            revision->DetachOwner();
            list->erase(it);
            ++changeCount_;
            return;
        }
    }
}

void RevisionCollection::Remove(Style* style) {
    for (auto it = styleRevisions_.begin(); it != styleRevisions_.end(); ++it) {
        Style* parent = (*it)->ParentStyle();
        if (parent && parent->Istd() == style->Istd()) {
            (*it)->DetachOwner();
            styleRevisions_.erase(it);
            ++changeCount_;
            return;
        }
    }
}

void RevisionCollection::AddStyleRevisions(Style* style) {
    AddStyleRevisions(style, false);
}

RevisionCollection::Enumerator RevisionCollection::GetEnumerator() {
    return Enumerator(*this);
}

RevisionCollection::Enumerator::Enumerator(RevisionCollection& owner) : owner_(&owner) {
    owner.EnsureFresh();
    version_ = owner.changeCount_;
}

void RevisionCollection::Enumerator::CheckVersion() const {
    if (owner_->changeCount_ != version_)
        throw InvalidOperationException(
            u"RevisionCollection was modified by Accept/Reject operation; enumeration operation may not "
            u"execute.");
}

bool RevisionCollection::Enumerator::MoveNext() {
    CheckVersion();
    const size_t nodes = owner_->nodeRevisions_.size();
    const size_t total = nodes + owner_->styleRevisions_.size();
    if (index_ >= total) {
        current_ = nullptr;
        return false;
    }
    current_ =
        index_ < nodes ? owner_->nodeRevisions_[index_].Get() : owner_->styleRevisions_[index_ - nodes].Get();
    ++index_;
    return true;
}

Revision* RevisionCollection::Enumerator::Current() const {
    CheckVersion();
    return current_.Get();
}

void RevisionCollection::Enumerator::Reset() {
    index_ = 0;
    current_ = nullptr;
    version_ = owner_->changeCount_;
}

}  // namespace Quiren::Tarnel::Revisions
