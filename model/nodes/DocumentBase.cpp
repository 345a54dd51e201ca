#include "model/nodes/DocumentBase.h"

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/fonts/FontSettings.h"
#include "model/nodes/Comment.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/NodeTreeWalk.h"
#include "model/nodes/NullNode.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/PersonCollectionInternal.h"
#include "model/nodes/Run.h"
#include "model/nodes/RunCollection.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/nodes/VariableCollection.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {

DocumentBase::DocumentBase() : CompositeNode(nullptr), nullNode_(new Tarnel::NullNode(this)) {
    CreateTables();
}

DocumentBase::DocumentBase(const DocumentBase& other)
    : CompositeNode(other),
      nullNode_(new Tarnel::NullNode(this)),
      treeChangeCount_(other.treeChangeCount_),
      nextShapeId_(other.nextShapeId_),
      nextTextBoxId_(other.nextTextBoxId_),
      nextAnnotationId_(other.nextAnnotationId_),
      ignoreLastSectionBreak_(other.ignoreLastSectionBreak_) {
    // A root belongs to itself, not to the root it was copied from.
    document_ = nullptr;
    // The owned tables are copied by Clone, which knows the cloning listener.
}

DocumentBase::~DocumentBase() = default;

void DocumentBase::OnFirstReference() noexcept {
    Node::OnFirstReference();
    if (keeper_)
        keeper_->AddRef();
}

void DocumentBase::OnLastRelease() noexcept {
    if (constructing_) {
        referenced_ = false;
        return;
    }
    if (const Object* keeper = keeper_) {
        referenced_ = false;
        keeper->Release();  // last: may free the keeper and, with it, this root
        return;
    }
    Node::OnLastRelease();
}

void DocumentBase::SetKeeper(const Object* keeper) noexcept {
    if (keeper_ == keeper)
        return;
    const Object* old = keeper_;
    keeper_ = keeper;
    if (!referenced_)
        return;
    if (keeper)
        keeper->AddRef();
    if (old)
        old->Release();
}

void DocumentBase::ReleaseKept(DocumentBase* root) noexcept {
    if (!root)
        return;
    if (!root->referenced_) {
        root->keeper_ = nullptr;
        DestroySubtree(root);
        return;
    }
    root->SetKeeper(nullptr);
}

void DocumentBase::CreateTables() {
    fontInfos_.Reset(new Fonts::FontInfoCollection(this));
    htmlBlocks_.Reset(new HtmlBlockCollection(this));
    styles_.Reset(new StyleCollection(this, this, this));
    lists_.Reset(NewLists());
    people_.Reset(new PersonCollectionInternal(this));
    docPr_.Reset(new Tarnel::Settings::DocPr(this));
    variables_.Reset(new VariableCollection(this));
    footnoteSeparators_.Reset(new Notes::FootnoteSeparatorCollection(this, this));
}

Ref<Node> DocumentBase::Clone(bool isCloneChildren, INodeCloningListener* cloningListener) const {
    Ref<Node> copyNode = CompositeNode::Clone(isCloneChildren, cloningListener);
    auto* copy = static_cast<DocumentBase*>(copyNode.Get());
    copy->AdoptSubtree(copy);
    copy->fontInfos_.Reset(fontInfos_->Clone(copy));
    copy->styles_.Reset(styles_->Clone(copy, copy));
    copy->lists_.Reset(CloneLists(copy, cloningListener));
    copy->docPr_.Reset(docPr_->Clone(copy));
    copy->variables_.Reset(variables_->Clone(copy));
    copy->footnoteSeparators_.Reset(footnoteSeparators_->Clone(copy, copy, cloningListener));
    copy->people_.Reset(people_->Clone(copy));
    copy->htmlBlocks_.Reset(htmlBlocks_->Clone(copy));
    // FIXME: import the background shape and carry the content-control ids across once those
    // exist.
    return copyNode;
}

Fonts::FontSettings* DocumentBase::EffectiveFontSettings() const {
    Fonts::FontSettings* own = FontSettings();
    return own ? own : Fonts::FontSettings::DefaultInstance();
}

void DocumentBase::Warn(WarningType warningType, WarningSource warningSource, const String& description) {
    WarningUtil::Warn(warningCallback_.Get(), warningType, warningSource, description);
}

void DocumentBase::AdoptSubtree(CompositeNode* top) noexcept {
    for (Node* node = top->FirstChild(); node; node = Detail::NextInSubtree(node, top, true))
        node->document_ = this;
}

void DocumentBase::UpdateAnnotationId() noexcept {
    for (Node* node = FirstChild(); node; node = Detail::NextInSubtree(node, this, true)) {
        if (node->NodeType() != NodeType::Comment)
            continue;
        int32_t id = static_cast<Comment*>(node)->Id();
        if (id != INT32_MAX && id + 1 > nextAnnotationId_)
            nextAnnotationId_ = id + 1;
    }
}

UniqueIdManager& DocumentBase::SdtIdManager() {
    if (!sdtIdManager_)
        sdtIdManager_ = std::make_unique<UniqueIdManager>();
    return *sdtIdManager_;
}

Ref<NodeChangingArgs> DocumentBase::InternalEvent(Tarnel::Node* node, CompositeNode* oldParent,
                                                  CompositeNode* newParent, NodeChangingAction action) {
    MarkChanged();
    if (chain_.IsEmpty())
        return nullptr;
    return MakeRef<NodeChangingArgs>(node, oldParent, newParent, action);
}

void DocumentBase::BeforeEvent(NodeChangingArgs& args) {
    if (chain_.IsEmpty())
        return;
    switch (args.Action()) {
        case NodeChangingAction::Insert:
            return chain_.NodeChanging(0, args);
        case NodeChangingAction::Remove:
            return chain_.NodeChanging(2, args);
    }
    throw InvalidOperationException(u"Unknown node changed action.");
}

void DocumentBase::AfterEvent(NodeChangingArgs& args) {
    if (chain_.IsEmpty())
        return;
    switch (args.Action()) {
        case NodeChangingAction::Insert:
            return chain_.NodeChanging(1, args);
        case NodeChangingAction::Remove:
            return chain_.NodeChanging(3, args);
    }
    throw InvalidOperationException(u"Unknown node changed action.");
}

int32_t DocumentBase::GetNextShapeId() noexcept {
    return ++nextShapeId_;
}

int32_t DocumentBase::MapShapeToRange(int32_t shapeId, int32_t count) noexcept {
    constexpr int64_t kBlock = 1024;
    int64_t first = shapeId;
    if (first / kBlock == (first + count) / kBlock)
        return shapeId;
    int64_t rounded = (first + kBlock - 1) / kBlock * kBlock;
    nextShapeId_ = static_cast<int32_t>(std::min<int64_t>(rounded, INT32_MAX - 1));
    return GetNextShapeId();
}

DocumentBase* DocumentBase::GetTemporaryDoc(bool clear) {
    if (!temporaryDocument_)
        temporaryDocument_ = CreateTempDocument();
    if (clear) {
        temporaryDocument_->RemoveAllChildren();
        temporaryDocument_->EnsureMinimumContent();
        // FIXME: invalidate the scratch document's page layout once layout exists.
    }
    return temporaryDocument_.Get();
}

void DocumentBase::ReplaceStyleIstd(StyleType type, int32_t oldIstd, int32_t newIstd) {
    auto follow = [&](AttrCollection& attrs, int32_t key) {
        AttrValue value = attrs.GetDirectAttr(key);
        if (value.IsNull() || value.AsInt32() != oldIstd)
            return;
        if (newIstd == Style::kNil)
            attrs.Remove(key);
        else
            attrs.SetAttr(key, AttrValue::FromInt32(newIstd));
    };
    ReplaceListStyleIstd(type, oldIstd, newIstd);
    if (type != StyleType::Paragraph && type != StyleType::Character && type != StyleType::Table)
        return;
    for (Node* node = NextPreOrder(this); node; node = node->NextPreOrder(this)) {
        if (node->NodeType() == NodeType::Row) {
            if (type == StyleType::Table)
                follow(*RowTablePr(node), Tables::TablePr::kIstd);
        } else if (node->NodeType() == NodeType::Paragraph) {
            auto* paragraph = static_cast<Paragraph*>(node);
            if (type == StyleType::Paragraph)
                follow(*paragraph->ParaPr(), ParaPr::kIstd);
            else
                follow(*paragraph->ParagraphBreakRunPr(), RunPr::kIstd);
        } else if (node->NodeType() == NodeType::Run && type == StyleType::Character) {
            follow(*static_cast<Run*>(node)->RunPr(), RunPr::kIstd);
        }
    }
}

void DocumentBase::ResetState() {
    styles_.Reset(new StyleCollection(this, this, this));
    RemoveAllChildren();
}

void DocumentBase::AdoptDetachedNode(Node* node) noexcept {
    DocumentBase* old = node->document_;
    // A root stays its own document.
    if (old == this || node->parent_ || node == node->Document())
        return;
    bool pinned = node->pinsDocument_;
    if (pinned)
        AddRef();
    node->document_ = this;
    if (node->IsComposite())
        AdoptSubtree(static_cast<CompositeNode*>(node));
    // Last: giving the old document back may free it.
    if (pinned && old)
        old->Release();
}

// Declared with the revision model, which knows the root only by name.
Revisions::SuspendTrackRevisionsDocument::SuspendTrackRevisionsDocument(DocumentBase* document, int32_t kind)
    : document_(document), kind_(kind) {
    document_->SuspendTrackRevisions(kind_);
}

Revisions::SuspendTrackRevisionsDocument::~SuspendTrackRevisionsDocument() {
    document_->ResumeTrackRevisions(kind_);
}

}  // namespace Quiren::Tarnel
