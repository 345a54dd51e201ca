// The abstract root of a document tree, shared by the main document and the glossary document.
// It owns what the nodes of one tree share: the null node that detached nodes belong to, the
// node-changing callbacks and the tree-change counter, the style, list and font tables, the
// settings, the variables, the footnote separators, the people list, the id counters and the
// callbacks through which loaders and writers report warnings and fetch external resources.
//
// A root is referenced like any object; each outside reference to one of its nodes also counts
// as a reference to the root (see Node.h), so the root lives while anything references it or any
// of its nodes. The tables it owns forward their counts to it (see OwnedObject). Nothing the root
// owns references the root strongly.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/OwnedObject.h"
#include "model/formatting/RevisionsView.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeChangingArgs.h"
#include "model/nodes/NodeChangingCallbackChain.h"
#include "model/styles/IStyleReferences.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {

class HtmlBlockCollection;
class NullNode;
class PersonCollectionInternal;
class StyleCollection;
class UniqueIdManager;
class VariableCollection;
namespace Fonts {
class FontInfoCollection;
class FontSettings;
}  // namespace Fonts
namespace Lists {
class ListCollection;
}
namespace Drawing {
class Shape;
}
namespace Notes {
class FootnoteSeparatorCollection;
}
namespace Revisions {
class EditSession;
}
namespace Markup {
class SdtPlaceholderManager;
}
namespace Settings {
class DocPr;
}
class AttrCollection;

// Declared with the importer (model/editing), which this folder does not include.
enum class ImportFormatMode : int32_t;
class ImportFormatOptions;

class DocumentBase : public CompositeNode, public IStyleReferences {
public:
    ~DocumentBase() override;

    void ReplaceStyleIstd(StyleType type, int32_t oldIstd, int32_t newIstd) override;
    // A row's TablePr, as the style renumbering reaches it (defined with tables).
    [[nodiscard]] static AttrCollection* RowTablePr(Node* row) noexcept;

    // Node:
    DocumentBase* Document() const noexcept override { return const_cast<DocumentBase*>(this); }
    using Node::Clone;
    // The root clone: the tree (when asked) re-homed to the copy, copies of the owned tables, a
    // new null node and an empty callback chain; the counters keep the source's values. No
    // callback is carried over: the warning and resource-loading callbacks of the copy are empty.
    [[nodiscard]] Ref<Node> Clone(bool isCloneChildren, INodeCloningListener* cloningListener) const override;

    // A copy of `srcNode` (with its subtree when `isImportChildren`) that belongs to this
    // document, inserted nowhere; the source is unchanged. The forms build a node importer from the
    // source node's document with the mode (UseDestinationStyles by default) and the options (the
    // defaults for null), and are defined with it. ArgumentNullException ("srcNode") for null.
    [[nodiscard]] Ref<Node> ImportNode(Node* srcNode, bool isImportChildren);
    [[nodiscard]] Ref<Node> ImportNode(Node* srcNode, bool isImportChildren,
                                       ImportFormatMode importFormatMode);
    [[nodiscard]] Ref<Node> ImportNode(Node* srcNode, bool isImportChildren,
                                       ImportFormatMode importFormatMode,
                                       ImportFormatOptions* importFormatOptions);
    // Moves a detached node and its subtree (a fresh copy of another document's nodes) to this
    // document, the document pin of an outside reference moving with it.
    void AdoptDetachedNode(Node* node) noexcept;

    // Revision tracking state, answered by the concrete roots.
    virtual void SuspendTrackRevisions(int32_t kind) = 0;
    virtual void ResumeTrackRevisions(int32_t kind) = 0;
    [[nodiscard]] virtual bool IsTrackRevisionsEnabled() const = 0;
    [[nodiscard]] virtual bool IsMoveRevisionsTracked() const = 0;
    // The session tracked edits are recorded in; null when none is set.
    [[nodiscard]] virtual Revisions::EditSession* CurrentEditSession() const noexcept { return nullptr; }
    // The view in which the formatting facades read tracked format changes: the main document's
    // (a glossary answers its main document's); Original for any other root.
    [[nodiscard]] virtual Tarnel::RevisionsView ReadRevisionsView() const noexcept {
        return Tarnel::RevisionsView::Original;
    }

    // The font settings the document keeps of its own, or null (a main document keeps them).
    [[nodiscard]] virtual Fonts::FontSettings* FontSettings() const noexcept { return nullptr; }
    // The font settings the document's fonts are looked up in: its own, else the default instance
    // of the calling thread. Never null.
    [[nodiscard]] Fonts::FontSettings* EffectiveFontSettings() const;

    // The owned tables.
    [[nodiscard]] Tarnel::NullNode* NullNode() const noexcept { return nullNode_.Get(); }
    [[nodiscard]] Fonts::FontInfoCollection* FontInfos() const noexcept { return fontInfos_.Get(); }
    [[nodiscard]] StyleCollection* Styles() const noexcept { return styles_.Get(); }
    // The list table (defined with the list model, which sits above the node tree).
    [[nodiscard]] Tarnel::Lists::ListCollection* Lists() const noexcept;
    [[nodiscard]] Notes::FootnoteSeparatorCollection* FootnoteSeparators() const noexcept {
        return footnoteSeparators_.Get();
    }
    [[nodiscard]] PersonCollectionInternal* People() const noexcept { return people_.Get(); }
    [[nodiscard]] Tarnel::Settings::DocPr* DocPr() const noexcept { return docPr_.Get(); }
    [[nodiscard]] VariableCollection* Variables() const noexcept { return variables_.Get(); }
    [[nodiscard]] HtmlBlockCollection* HtmlBlocks() const noexcept { return htmlBlocks_.Get(); }
    // Built on first use and kept.
    [[nodiscard]] UniqueIdManager& SdtIdManager();
    // The placeholders of content controls; built on first use and kept, never copied by Clone.
    // Defined with the manager (model/markup), which sits above the node tree.
    [[nodiscard]] Markup::SdtPlaceholderManager& SdtPlaceholderManager();

    // Node-changing notifications and the tree-change counter.
    [[nodiscard]] INodeChangingCallback* NodeChangingCallback() const noexcept {
        return chain_.UserCallback();
    }
    void SetNodeChangingCallback(Ref<INodeChangingCallback> callback) noexcept {
        chain_.SetUserCallback(std::move(callback));
    }
    void AddInternalNodeChangingCallback(Ref<INodeChangingCallback> callback) {
        chain_.AddInternalCallback(std::move(callback));
    }
    bool RemoveInternalNodeChangingCallback(const INodeChangingCallback* callback) noexcept {
        return chain_.RemoveInternalCallback(callback);
    }
    // Only ever incremented (wrapping); compare for equality.
    [[nodiscard]] int32_t TreeChangeCount() const noexcept { return treeChangeCount_; }
    void MarkChanged() noexcept {
        treeChangeCount_ = static_cast<int32_t>(static_cast<uint32_t>(treeChangeCount_) + 1u);
    }
    // Counts the change; the arguments only when some callback is registered.
    Ref<NodeChangingArgs> InternalEvent(Tarnel::Node* node, CompositeNode* oldParent,
                                        CompositeNode* newParent, NodeChangingAction action);
    // NodeInserting or NodeRemoving (BeforeEvent), NodeInserted or NodeRemoved (AfterEvent);
    // nothing without callbacks. Another action raises InvalidOperationException "Unknown node
    // changed action.".
    void BeforeEvent(NodeChangingArgs& args);
    void AfterEvent(NodeChangingArgs& args);

    // Stored as given (null clears); the loaders and writers read them.
    [[nodiscard]] Loading::IResourceLoadingCallback* ResourceLoadingCallback() const noexcept {
        return resourceLoadingCallback_.Get();
    }
    void SetResourceLoadingCallback(Ref<Loading::IResourceLoadingCallback> callback) noexcept {
        resourceLoadingCallback_ = std::move(callback);
    }
    [[nodiscard]] IWarningCallback* WarningCallback() const noexcept { return warningCallback_.Get(); }
    void SetWarningCallback(Ref<IWarningCallback> callback) noexcept {
        warningCallback_ = std::move(callback);
    }
    // Tells the warning callback, when one is set, of a new warning with these values.
    void Warn(WarningType warningType, WarningSource warningSource, const String& description);

    // Updates of content controls mapped to custom XML are suspended while the count is above 0.
    void SuspendMappedCustomXmlUpdate() noexcept { ++mappedCustomXmlSuspendCount_; }
    void ResumeMappedCustomXmlUpdate() noexcept { --mappedCustomXmlSuspendCount_; }
    [[nodiscard]] bool IsMappedCustomXmlUpdateSuspended() const noexcept {
        return mappedCustomXmlSuspendCount_ > 0;
    }

    // Ids. Shape ids start after 100000, text box ids at 32768, annotation ids at 0.
    virtual int32_t GetNextShapeId() noexcept;
    void SetNextShapeId(int32_t id) noexcept { nextShapeId_ = id; }
    // Keeps `count` consecutive ids from `shapeId` inside one block of 1024 ids: `shapeId` when
    // they fit, else the first id of the next block (which is then taken).
    int32_t MapShapeToRange(int32_t shapeId, int32_t count) noexcept;
    int32_t GetNextDmlTextBoxId() noexcept { return nextTextBoxId_++; }
    void ResetNextAnnotationId() noexcept { nextAnnotationId_ = 0; }
    int32_t GetNextAnnotationId() noexcept { return nextAnnotationId_++; }
    // Raises the next annotation id above the largest comment id of the tree; never lowers it.
    void UpdateAnnotationId() noexcept;

    [[nodiscard]] bool IsIgnoreLastSectionBreak() const noexcept { return ignoreLastSectionBreak_; }
    void SetIgnoreLastSectionBreak(bool value) noexcept { ignoreLastSectionBreak_ = value; }

    // The attribute pool while the document is pooled (see InternManager), null otherwise.
    [[nodiscard]] Object* InternManager() const noexcept { return internManager_.Get(); }
    void SetInternManager(Ref<Object> manager) noexcept { internManager_ = std::move(manager); }

    // Replaces the style table by a new empty one and removes all children.
    void ResetState();

    // A scratch document, made on first use, in which renderers lay out small pieces of text;
    // with `clear`, emptied back to its minimal content first.
    DocumentBase* GetTemporaryDoc(bool clear);

    // The page background, held without pinning the document; null when none. Defined with the
    // shapes (drawing/shapes/Shape.cpp). FIXME: a copy of the document has none.
    [[nodiscard]] Drawing::Shape* BackgroundShape() const;
    // Null removes the background; a shape of another document raises the argument error.
    void SetBackgroundShapeSafe(Drawing::Shape* shape);

    // A root kept by another object (a glossary document by its main document) without a
    // reference: while anything references this root or one of its nodes, the keeper is
    // referenced too, so the keeper cannot go first; nothing references the keeper otherwise.
    void SetKeeper(const Object* keeper) noexcept;
    [[nodiscard]] const Object* Keeper() const noexcept { return keeper_; }
    // Called by the keeper instead of releasing a reference: frees the root, or, when something
    // still references it, lets it live on by its own references.
    static void ReleaseKept(DocumentBase* root) noexcept;

protected:
    // The scratch document of GetTemporaryDoc, with its minimal content.
    [[nodiscard]] virtual Ref<DocumentBase> CreateTempDocument() const = 0;
    // Restores the minimal content of a scratch document made by CreateTempDocument.
    virtual void EnsureMinimumContent() = 0;

    // Held by a concrete root's constructor while it builds content: nodes made meanwhile take
    // and give back references on the root, which must not free the root before its creator
    // holds it.
    class ConstructionScope {
    public:
        explicit ConstructionScope(DocumentBase& root) noexcept : root_(root) { root_.AddRef(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        ~ConstructionScope() {
            root_.constructing_ = true;
            root_.Release();
            root_.constructing_ = false;
        }

    private:
        DocumentBase& root_;
    };

    DocumentBase();
    // The field copy behind cloning; the owned tables are copied by Clone.
    DocumentBase(const DocumentBase& other);

    // Object:
    void OnFirstReference() noexcept override;
    void OnLastRelease() noexcept override;

private:
    friend class Notes::FootnoteSeparatorCollection;

    // Points every node below `top` at this root.
    void AdoptSubtree(CompositeNode* top) noexcept;
    // Points `top` and every node below it at this root. Only for a detached tree that nothing
    // outside references (an internal holder keeps it), so that no document pin moves.
    void AdoptUnreferencedTree(CompositeNode* top) noexcept {
        top->document_ = this;
        AdoptSubtree(top);
    }
    void CreateTables();

    Ref<Object> internManager_;
    Ref<DocumentBase> temporaryDocument_;  // another document: referencing it pins only that one
    NodeOwner<Tarnel::NullNode> nullNode_;
    NodeChangingCallbackChain chain_;
    std::unique_ptr<UniqueIdManager> sdtIdManager_;
    Ref<Object> sdtPlaceholderManager_;  // a Markup::SdtPlaceholderManager; holds no node
    OwnedPtr<Fonts::FontInfoCollection> fontInfos_;
    OwnedPtr<StyleCollection> styles_;
    // The list table; made and copied by the list model (model/lists/DocumentLists.cpp).
    OwnedPtr<OwnedObject> lists_;
    [[nodiscard]] OwnedObject* NewLists();
    [[nodiscard]] OwnedObject* CloneLists(DocumentBase* copy, INodeCloningListener* cloningListener) const;
    // List levels linked to a paragraph style and definitions linked to a list style follow it.
    void ReplaceListStyleIstd(StyleType type, int32_t oldIstd, int32_t newIstd);
    OwnedPtr<PersonCollectionInternal> people_;
    OwnedPtr<Tarnel::Settings::DocPr> docPr_;
    OwnedPtr<VariableCollection> variables_;
    OwnedPtr<Notes::FootnoteSeparatorCollection> footnoteSeparators_;
    OwnedPtr<HtmlBlockCollection> htmlBlocks_;
    Ref<Loading::IResourceLoadingCallback> resourceLoadingCallback_;
    Ref<IWarningCallback> warningCallback_;
    int32_t treeChangeCount_ = 0;
    int32_t nextShapeId_ = 100000;
    int32_t nextTextBoxId_ = 0x8000;
    int32_t nextAnnotationId_ = 0;
    int32_t mappedCustomXmlSuspendCount_ = 0;
    bool ignoreLastSectionBreak_ = false;
    bool constructing_ = false;
    const Object* keeper_ = nullptr;   // not owned: it owns this root
    NodeOwner<Node> backgroundShape_;  // a Drawing::Shape; last, so it goes first
};

}  // namespace Quiren::Tarnel
