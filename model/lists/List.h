// A list: what a paragraph names through its list id. An instance of a list definition (by id)
// with per-level overrides; several lists may share a definition and so continue each other's
// numbers.
//
// Belongs to one document (raw pointer: the document owns the list table that holds it).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevelOverride.h"

namespace Quiren::Tarnel::Lists {

class ListCollection;

class List : public Object {
public:
    List(DocumentBase* document, int32_t listId) : document_(document), listId_(listId) {}
    // Over `definition`, whose document and id it takes and caches.
    List(Lists::ListDef* definition, int32_t listId);

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    void SetDocument(DocumentBase* document) noexcept { document_ = document; }
    [[nodiscard]] int32_t ListId() const noexcept { return listId_; }
    void SetListId(int32_t value) noexcept { listId_ = value; }
    [[nodiscard]] int32_t ListDefId() const noexcept { return listDefId_; }
    // The cached definition stays until ClearListDefCache.
    void SetListDefId(int32_t value) noexcept { listDefId_ = value; }
    [[nodiscard]] int32_t DurableId() const noexcept { return durableId_; }
    void SetDurableId(int32_t value) noexcept { durableId_ = value; }
    [[nodiscard]] ListLevelOverrideCollection* Overrides() const noexcept { return overrides_.Get(); }

    // The definition for ListDefId (the collection's fallback when none has it), cached. A list
    // whose document is gone keeps the definition it had; without one InvalidOperationException.
    [[nodiscard]] Lists::ListDef* ListDef() const;
    void ClearListDefCache() noexcept { listDef_ = nullptr; }
    // Called by the list table when its document goes: the list keeps its definition (the cached
    // one, else `definition`, the table's definition of its id or null) and no longer reaches the
    // document.
    void DetachFromDocument(Lists::ListDef* definition);
    [[nodiscard]] bool IsMultiLevel() const { return ListDef()->ListType() != ListType::SingleLevel; }
    // The levels of the terminal definition (a list-style reference shows the style's levels).
    [[nodiscard]] ListLevelCollection* ListLevels() const {
        return ListDef()->GetTerminalListDef()->Levels();
    }
    [[nodiscard]] bool IsRestartAtEachSection() const { return ListDef()->IsRestartAtEachSection(); }
    // Needs the main document: InvalidOperationException "This operation requires the node to be
    // inside the main document." otherwise (the flag is already set then).
    void SetIsRestartAtEachSection(bool value);
    [[nodiscard]] bool IsListStyleDefinition() const { return ListDef()->IsListStyleDefinition(); }
    [[nodiscard]] bool IsListStyleReference() const { return ListDef()->IsListStyleReference(); }
    // The list style, or null.
    [[nodiscard]] Tarnel::Style* Style() const;

    // Overrides, first match in order.
    [[nodiscard]] ListLevelOverride* GetStartAtOverride(int32_t levelNumber) const;
    // A single-level list applies its level-0 formatting override to every level.
    [[nodiscard]] ListLevelOverride* GetFormattingOverride(int32_t levelNumber) const;
    [[nodiscard]] bool IsStartAtOverridden(int32_t levelNumber) const {
        return GetStartAtOverride(levelNumber) != nullptr;
    }
    // The start of the level, overrides considered; 1 when no definition has any level.
    [[nodiscard]] int32_t GetStartAtOverrideAware(int32_t levelNumber) const;
    // The effective level: the formatting override's, else the definition's (last level for a
    // number above it); null when there are no levels.
    [[nodiscard]] ListLevel* GetListLevelOverrideAware(int32_t levelNumber) const;

    [[nodiscard]] bool HasSameTemplate(const List* other) const noexcept {
        return other && listDefId_ == other->listDefId_;
    }
    // Equal definitions and overrides; ids take no part.
    [[nodiscard]] bool Equals(const List* other) const;
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // By list id; null sorts first.
    [[nodiscard]] int32_t CompareTo(const List* other) const noexcept;

    // A copy for `document` with `listId`; not added anywhere.
    [[nodiscard]] Ref<List> Clone(DocumentBase* document, int32_t listId) const;

private:
    DocumentBase* document_ = nullptr;  // not owned
    mutable Ref<Lists::ListDef> listDef_;
    Ref<ListLevelOverrideCollection> overrides_ = MakeRef<ListLevelOverrideCollection>();
    int32_t durableId_ = 0;
    int32_t listId_ = 0;
    int32_t listDefId_ = 0;
};

}  // namespace Quiren::Tarnel::Lists
