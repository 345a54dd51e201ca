// The HTML blocks (nested `div` and `blockquote` groups) that paragraphs of a document belonged
// to, each with its own margins and borders. A paragraph names its innermost block by the
// paragraph attribute HtmlBlockId; each block names its parent block by id. The document owns
// one HtmlBlockCollection, kept sorted by id.
//
// Chains of parents come from files: a chain ends at an id that names no block, and also at an
// id met before on the same chain (a loop of blocks is cut there).
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/HtmlBlockType.h"

namespace Quiren::Tarnel {

class HtmlBlockCollection;

class HtmlBlock : public Object {
public:
    explicit HtmlBlock(int32_t id) noexcept : id_(id) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] int32_t ParentId() const noexcept { return parentId_; }
    void SetParentId(int32_t value) noexcept { parentId_ = value; }
    [[nodiscard]] Tarnel::HtmlBlockType HtmlBlockType() const noexcept { return type_; }
    void SetHtmlBlockType(Tarnel::HtmlBlockType value) noexcept { type_ = value; }
    // The table nesting level the DOC and RTF formats record with the block.
    [[nodiscard]] int32_t Itap() const noexcept { return itap_; }
    void SetItap(int32_t value) noexcept { itap_ = value; }
    // The block's formatting (margins 1592-1595 in twips, paragraph borders); created empty on
    // first use.
    [[nodiscard]] Tarnel::ParaPr* ParaPr();
    [[nodiscard]] bool HasParaPr() const noexcept { return paraPr_ != nullptr; }
    // The collection the block was added to, or null.
    [[nodiscard]] HtmlBlockCollection* Collection() const noexcept { return collection_; }
    // Some block of its collection names this block as its parent; false outside a collection.
    [[nodiscard]] bool HasChild() const;
    // A copy with its own copy of the formatting, in no collection.
    [[nodiscard]] Ref<HtmlBlock> Clone() const;
    // Drops the formatting that differs from nothing: zero margins (direct or default).
    void Refine();

    // Object:
    int32_t GetHashCode() const override;

private:
    friend class HtmlBlockCollection;

    Ref<Tarnel::ParaPr> paraPr_;
    HtmlBlockCollection* collection_ = nullptr;  // not owned; cleared when the collection goes
    int32_t id_ = 0;
    int32_t parentId_ = 0;
    Tarnel::HtmlBlockType type_ = Tarnel::HtmlBlockType::Div;
    int32_t itap_ = 0;
};

class HtmlBlockCollection : public OwnedObject {
public:
    // Owned by `owner` (the document), to which the reference count forwards; may be null.
    explicit HtmlBlockCollection(const Object* owner) noexcept : OwnedObject(owner) {}
    ~HtmlBlockCollection() override;

    // Adds the block when no block has its id (a second block with a used id is ignored) and
    // makes this its collection. ArgumentNullException ("block") for null.
    void Add(Ref<HtmlBlock> block);
    // Adds every block of `other`, in id order.
    void Add(const HtmlBlockCollection& other);
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(blocks_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] HtmlBlock* GetHtmlBlockByIndex(int32_t index) const;
    // The index of the id, negative when absent.
    [[nodiscard]] int32_t IndexOfKey(int32_t id) const noexcept;
    [[nodiscard]] HtmlBlock* GetHtmlBlockById(int32_t id) const noexcept;

    // The formatting of the block: without ancestors its own (not a copy); with ancestors a new
    // collection layering the chain, the outermost block weakest. A new empty one for an unknown
    // id.
    [[nodiscard]] Ref<ParaPr> GetExpandedParaPr(int32_t id, bool withAncestors);
    // When `source` holds HtmlBlockId directly, writes that block's expanded formatting over
    // `target`.
    void Expand(const ParaPr& source, AttrCollection& target, bool withAncestors);
    // Copies the block's margins onto the table keys 5016-5019 (left, right, top, bottom).
    void Expand(AttrCollection& target, int32_t id, bool withAncestors);
    // Removes the table keys 5016-5019.
    static void RemoveFormatting(AttrCollection& target);
    // The number of blockquote blocks on the chain that starts at `id`.
    [[nodiscard]] int32_t GetBlockQuoteLevel(int32_t id) const;

    // A new collection, owned by `owner`, with a copy of every block.
    [[nodiscard]] HtmlBlockCollection* Clone(const Object* owner) const;

    static constexpr int32_t kTableLeftMarginKey = 5016;

private:
    // The blocks of the chain from `id` outwards, stopping at an unknown or repeated id.
    [[nodiscard]] std::vector<HtmlBlock*> GetChain(int32_t id) const;

    std::vector<Ref<HtmlBlock>> blocks_;  // sorted by id
};

}  // namespace Quiren::Tarnel
