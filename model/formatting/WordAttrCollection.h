// The base of the word-processing property sets (run, paragraph, section, cell and table
// attributes). It gives every collection fixed slots for the tracked-change marks of its node
// (delete 12, move-from 13, insert 14, move-to 15, format change 10010), reads that choose
// between the formatting before and after a tracked format change, accepting and rejecting such
// a change, and a slot (9999) in which the pre-save pass parks a copy of the direct formatting.
// None of these keys has a default; they are read with GetDirectAttr only.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {

class FormatRevision;
namespace Revisions {
class EditRevision;
class MoveRevision;
}  // namespace Revisions

class WordAttrCollection : public AttrCollection {
public:
    static constexpr int32_t kDeleteRevisionKey = 12;
    static constexpr int32_t kMoveFromRevisionKey = 13;
    static constexpr int32_t kInsertRevisionKey = 14;
    static constexpr int32_t kMoveToRevisionKey = 15;
    static constexpr int32_t kSysDirectAttrsKey = 9999;
    static constexpr int32_t kFormatRevisionKey = 10010;

    using AttrCollection::Clear;
    using AttrCollection::FetchAttr;
    using AttrCollection::GetDirectAttr;
    using AttrCollection::Remove;
    using AttrCollection::SetAttr;

    // 1 for the Final view, 0 for every other.
    [[nodiscard]] static int32_t ToValueVersion(RevisionsView view) noexcept {
        return view == RevisionsView::Final ? 1 : 0;
    }

    // Version 0: own entries. Version 1: the revised value, else (unless the change replaced the
    // style, keys 50 and 1000) the own value. Version 2: the revised value alone.
    [[nodiscard]] AttrValue GetDirectAttrValueVersion(int32_t key, int32_t version) const;
    // The same, falling back to the class default when `fetch` (null for a key without one).
    [[nodiscard]] AttrValue GetAttr(int32_t key, int32_t version, bool fetch) const;
    [[nodiscard]] AttrValue GetDirectAttr(int32_t key, RevisionsView view) const {
        return GetAttr(key, ToValueVersion(view), false);
    }
    [[nodiscard]] AttrValue FetchAttr(int32_t key, RevisionsView view) const {
        return GetAttr(key, ToValueVersion(view), true);
    }
    // In the Final view with a format change, the change's attributes are written.
    void SetAttr(int32_t key, AttrValue value, RevisionsView view);
    void Remove(int32_t key, RevisionsView view);

    virtual void AcceptFormatRevision() { AcceptFormatRevisionCore(-1, {}); }
    // With a style key that the change sets, only `keysToKeep` of the own entries survive; then
    // the change's attributes are merged in and the change removed.
    void AcceptFormatRevisionCore(int32_t styleKey, std::span<const int32_t> keysToKeep);
    // The own entries (the formatting before the change) stay.
    void RejectFormatRevision() { Remove(kFormatRevisionKey); }
    // Removes every entry whose key is not in `keysToKeep`; everything when it is empty.
    void Clear(std::span<const int32_t> keysToKeep);
    // The stored complex value, else a stored deep clone of the class default. A key whose
    // default is not a complex value raises InvalidOperationException.
    AttrValue GetOrCreateComplexAttr(int32_t key);

    // The revision slots. A value of another class raises InvalidCastException.
    [[nodiscard]] Tarnel::FormatRevision* FormatRevision() const;
    void SetFormatRevision(Ref<Tarnel::FormatRevision> value);
    // The edit and move records. Defined with the records, which sit above this folder; a value
    // of another class reads as null.
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const;
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const;
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const;
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const;
    void SetDeleteRevision(Ref<Revisions::EditRevision> value);
    void SetInsertRevision(Ref<Revisions::EditRevision> value);
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value);
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value);

    // A format change whose attributes are not empty.
    [[nodiscard]] bool HasFormatRevision() const;
    [[nodiscard]] bool HasEmptyFormatRevision() const;
    [[nodiscard]] bool HasDeleteRevision() const { return HasObject(kDeleteRevisionKey); }
    [[nodiscard]] bool HasInsertRevision() const { return HasObject(kInsertRevisionKey); }
    [[nodiscard]] bool HasMoveFromRevision() const { return HasObject(kMoveFromRevisionKey); }
    [[nodiscard]] bool HasMoveToRevision() const { return HasObject(kMoveToRevisionKey); }
    // Removes the deletion, insertion, move-from and move-to records.
    void RemoveEditRevisions() {
        Remove(kDeleteRevisionKey);
        Remove(kInsertRevisionKey);
        Remove(kMoveFromRevisionKey);
        Remove(kMoveToRevisionKey);
    }
    [[nodiscard]] bool HasRevisions() const {
        return HasFormatRevision() || HasInsertRevision() || HasDeleteRevision() || HasMoveFromRevision() ||
               HasMoveToRevision();
    }

    // The saved direct attributes; this collection itself when none are saved.
    [[nodiscard]] AttrCollection* SysDirectAttrs();
    void SetSysDirectAttrs(Ref<AttrCollection> value);

protected:
    WordAttrCollection() noexcept = default;
    // This collection when there is no format change; with one, a clone with the change accepted
    // when `accepted`, else the change's attributes when `revisionOnly`, else this collection.
    // Change attributes of another class than the caller expects raise InvalidCastException.
    template <typename T>
    [[nodiscard]] Ref<T> GetSourceAttrs(bool accepted, bool revisionOnly) const {
        Ref<T> source = DynamicCast<T>(GetSourceAttrsCore(accepted, revisionOnly));
        if (!source)
            throw InvalidCastException();
        return source;
    }
    WordAttrCollection(const WordAttrCollection& other) : AttrCollection(other) {}

private:
    [[nodiscard]] bool HasObject(int32_t key) const { return GetDirectAttr(key).GetObject() != nullptr; }
    [[nodiscard]] Ref<AttrCollection> GetSourceAttrsCore(bool accepted, bool revisionOnly) const;
};

}  // namespace Quiren::Tarnel
