// The list table of a document: its lists in order, the list definitions, the picture-bullet
// shapes that levels name by index, and the table from list ids to positions. It hands out ids,
// always finds a list for a paragraph, copies lists and repairs list-style references after a load.
//
// Owned by its document (see OwnedObject): a reference to the table keeps the document alive.
// Lists, definitions and levels point back to the document with raw pointers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/formatting/RevisionsView.h"
#include "model/lists/List.h"
#include "model/lists/ListDef.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {
class DocumentBase;
class INodeCloningListener;
class ParaPr;
class Style;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class IListImportContext;

class ListCollection : public OwnedObject {
public:
    // An empty list table bound to `document`; `owner` is the same document seen as an Object.
    ListCollection(DocumentBase* document, const Object* owner) noexcept
        : OwnedObject(owner), document_(document) {}
    ~ListCollection() override;

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // A copy bound to `newRoot` with the same ids; picture bullets are deep-cloned into it.
    [[nodiscard]] ListCollection* Clone(DocumentBase* newRoot, const Object* newOwner,
                                        INodeCloningListener* cloningListener) const;

    // Public face.
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(lists_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] List* Item(int32_t index) const;
    [[nodiscard]] auto begin() const noexcept { return lists_.begin(); }
    [[nodiscard]] auto end() const noexcept { return lists_.end(); }
    [[nodiscard]] SnapshotEnumerator<List> GetEnumerator() const { return SnapshotEnumerator<List>(lists_); }
    // A new list from a built-in template. An unknown template raises ArgumentException.
    List* Add(ListTemplate listTemplate);
    List* AddSingleLevelList(ListTemplate listTemplate);
    // A new list referring to `listStyle`: ArgumentNullException ("listStyle"), ArgumentException
    // "The list style belongs to a different document." or "The style is not a list style.".
    List* Add(Tarnel::Style* listStyle);
    // A copy of `srcList` with a new definition. Null: ArgumentNullException ("srcList").
    List* AddCopy(List* srcList);
    List* AddCopy(List* srcList, bool importWhenForeign);
    // Null when no list has the id.
    [[nodiscard]] List* GetListByListId(int32_t listId) const;

    // Never null: an empty table first gets one hybrid list; an unknown id takes the list at the
    // position it names, clamped to the lists.
    List* FetchListByListId(int32_t listId);
    // The same, with a list-style reference replaced by its style's list.
    List* FetchListByListIdResolveStyleReference(int32_t listId);
    [[nodiscard]] List* GetListByListDef(const ListDef* definition) const;
    List* EnsureListByListDef(ListDef* definition);
    // By definition name ignoring case; null for a null or empty name or no match.
    List* ItemByName(const String& name);

    // Definitions.
    [[nodiscard]] int32_t ListDefCount() const noexcept { return static_cast<int32_t>(listDefs_.size()); }
    [[nodiscard]] ListDef* GetListDefByIndex(int32_t index) const;
    [[nodiscard]] int32_t GetIndexOfListDefByListDefId(int32_t listDefId) const noexcept;
    [[nodiscard]] ListDef* GetListDefByListDefId(int32_t listDefId) const noexcept;
    // Each definition under its id, the first of an id winning as in the lookups by id: for passes
    // over all lists that must stay linear.
    [[nodiscard]] std::unordered_map<int32_t, ListDef*> ListDefsById() const;
    // Never null: an empty table gets a hybrid definition with the id; else the first definition.
    ListDef* FetchListDefByListDefId(int32_t listDefId);

    // Adding.
    List* AddEmpty(ListType type);
    ListDef* AddEmptyListDef(ListType type, int32_t listDefId);
    List* AddList(ListDef* definition);
    // Nothing when the id is taken.
    void AddList(Ref<List> list);
    void AddListDef(Ref<ListDef> definition) { listDefs_.push_back(std::move(definition)); }
    void RemoveListDef(const ListDef* definition);
    // Definitions in ascending id order (stable, so equal ids keep their order).
    void SortListDefsById();

    // Ids.
    int32_t GetNextAvailableListId();
    int32_t GetNextAvailableListDefId();
    // A random id, not 0 and not in use; `random` defaults to UniqueIdManager::GenerateInteger.
    [[nodiscard]] int32_t MakeUniqueListDefId(const std::function<int32_t()>& random = {}) const;
    // The same draw against ids the caller tracks itself (`isTaken`), so that a reader adding many
    // definitions does not gather the table's ids for each one.
    [[nodiscard]] static int32_t MakeUniqueListDefId(const std::function<bool(int32_t)>& isTaken,
                                                     const std::function<int32_t()>& random);
    void SetMaxListDefId(int32_t value) noexcept { maxListDefId_ = value; }

    // Renumbering.
    [[nodiscard]] int32_t GetTranslatedListId(int32_t listId) const;
    // List ids become 1..Count in order.
    void RemoveTranslation();
    // ArgumentOutOfRangeException ("listId") for an id not in the table.
    void RemoveCore(int32_t listId);

    // Picture bullets. AddPictureBullet: ArgumentNullException ("shape"), ArgumentException "The
    // picture bullet shape must have no parent node." / "The picture bullet shape must belong to
    // this document.".
    int32_t AddPictureBullet(Node* shape);
    [[nodiscard]] Node* GetPictureBullet(int32_t index) const;
    void SetPictureBullet(int32_t index, Node* shape);
    [[nodiscard]] int32_t PictureBulletCount() const noexcept {
        return static_cast<int32_t>(pictureBullets_.size());
    }

    // Paragraph attributes.
    [[nodiscard]] ListLevel* GetDirectListLevel(const ParaPr& paraPr,
                                                RevisionsView view = RevisionsView::Original);
    void ExpandDirectList(const ParaPr& source, ParaPr& target);
    static void ClearFirstListTabStop(ParaPr& paraPr);

    // Repairs after a load.
    void ClearListStyleReferencesLevels();
    void FixUpListsWithCircularReferences();
    // For each list whose definition names a list style (not "No List"): a style whose list chain
    // ends at a missing list is pointed at that list; a style whose own list's definition names no
    // style takes the list's definition off the style too. Lists without a definition of their
    // own are passed over; a chain that comes back to a list it passed ends there.
    void EnsureListStylesPointToExistingLists();
    void ClearCachedListDef(int32_t listDefId);

    // Import between documents. ImportList: the destination id of the source list (0 when the
    // source has no such list); importing one list twice gives one id. CopyList: the same for
    // style copying, replacing a definition with the source's id.
    int32_t ImportList(IListImportContext& context, int32_t srcListId) {
        return ImportList(context, srcListId, true);
    }
    int32_t ImportList(IListImportContext& context, int32_t srcListId, bool importListStyle);
    int32_t CopyList(int32_t srcListId, IListImportContext& context);
    // The list with the source's definition id and equal overrides, preferring one with the same
    // durable id, else the last such list; null when none.
    [[nodiscard]] List* FindListWithEqualDefIdAndOverrides(const List& srcList) const;

    [[nodiscard]] std::optional<int32_t> NumIdMacAtCleanup() const noexcept { return numIdMacAtCleanup_; }
    void SetNumIdMacAtCleanup(std::optional<int32_t> value) noexcept { numIdMacAtCleanup_ = value; }
    [[nodiscard]] const std::vector<Ref<ListDef>>& ListDefs() const noexcept { return listDefs_; }

private:
    bool ImportListCore(IListImportContext& context, List& srcList);
    void ImportLinkedParagraphStyle(IListImportContext& context, ListLevel& srcLevel, ListLevel& dstLevel);
    void ImportPictureBullet(IListImportContext& context, ListLevel& srcLevel, ListLevel& dstLevel);
    void RebuildTranslationTable();
    void RemoveListDefFromCircularReference(ListDef* definition, std::vector<Tarnel::Style*>& broken);
    // Leaves in `chain` the cycle that the references from `definition` run into, else empties it.
    // `sound` collects definitions whose references are known to end, so that each chain is
    // walked about once.
    void GetListDefsWithCircularReferences(std::vector<ListDef*>& chain, ListDef* definition,
                                           std::unordered_set<const ListDef*>& sound);

    DocumentBase* document_;  // not owned: the owner
    std::optional<int32_t> numIdMacAtCleanup_;
    std::vector<Ref<List>> lists_;
    std::vector<Ref<ListDef>> listDefs_;
    std::vector<NodeOwner<Node>> pictureBullets_;
    std::unordered_map<int32_t, int32_t> listIdTranslationTable_;  // list id -> 1-based position
    int32_t maxListId_ = 0;
    int32_t maxListDefId_ = 0;
};

}  // namespace Quiren::Tarnel::Lists
