#include "model/nodes/HtmlBlock.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kMarginKeys[] = {ParaPr::kHtmlMarginLeft, ParaPr::kHtmlMarginRight, ParaPr::kHtmlMarginTop,
                                   ParaPr::kHtmlMarginBottom};

uint32_t Mix(uint32_t hash, int32_t value) noexcept {
    return hash * 397u ^ static_cast<uint32_t>(value);
}

}  // namespace

ParaPr* HtmlBlock::ParaPr() {
    if (!paraPr_)
        paraPr_ = Tarnel::ParaPr::Create();
    return paraPr_.Get();
}

bool HtmlBlock::HasChild() const {
    if (!collection_)
        return false;
    for (int32_t i = 0; i < collection_->Count(); ++i)
        if (collection_->GetHtmlBlockByIndex(i)->ParentId() == id_)
            return true;
    return false;
}

Ref<HtmlBlock> HtmlBlock::Clone() const {
    auto copy = MakeRef<HtmlBlock>(id_);
    copy->parentId_ = parentId_;
    copy->type_ = type_;
    copy->itap_ = itap_;
    if (paraPr_)
        copy->paraPr_ = AttrCollection::Clone(*paraPr_);
    return copy;
}

void HtmlBlock::Refine() {
    Tarnel::ParaPr* pr = ParaPr();
    for (int32_t key : kMarginKeys)
        if (pr->FetchAttr(key).AsInt32() == 0)
            pr->Remove(key);
    // FIXME: also drop the paragraph borders that equal a border in its default state, once the
    // border value exists.
}

int32_t HtmlBlock::GetHashCode() const {
    uint32_t hash = static_cast<uint32_t>(id_);
    hash = Mix(hash, parentId_);
    hash = Mix(hash, paraPr_ ? paraPr_->GetHashCode() : 0);
    hash = Mix(hash, static_cast<int32_t>(type_));
    hash = Mix(hash, itap_);
    return static_cast<int32_t>(hash);
}

HtmlBlockCollection::~HtmlBlockCollection() {
    for (Ref<HtmlBlock>& block : blocks_)
        if (block->collection_ == this)
            block->collection_ = nullptr;
}

void HtmlBlockCollection::Add(Ref<HtmlBlock> block) {
    if (!block)
        throw ArgumentNullException(u"block");
    auto at = std::lower_bound(blocks_.begin(), blocks_.end(), block->Id(),
                               [](const Ref<HtmlBlock>& b, int32_t id) { return b->Id() < id; });
    if (at != blocks_.end() && (*at)->Id() == block->Id())
        return;
    block->collection_ = this;
    blocks_.insert(at, std::move(block));
}

void HtmlBlockCollection::Add(const HtmlBlockCollection& other) {
    if (&other == this)
        return;
    for (const Ref<HtmlBlock>& block : other.blocks_)
        Add(block);
}

HtmlBlock* HtmlBlockCollection::GetHtmlBlockByIndex(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return blocks_[static_cast<size_t>(index)].Get();
}

int32_t HtmlBlockCollection::IndexOfKey(int32_t id) const noexcept {
    auto at = std::lower_bound(blocks_.begin(), blocks_.end(), id,
                               [](const Ref<HtmlBlock>& b, int32_t key) { return b->Id() < key; });
    int32_t index = static_cast<int32_t>(at - blocks_.begin());
    return at != blocks_.end() && (*at)->Id() == id ? index : ~index;
}

HtmlBlock* HtmlBlockCollection::GetHtmlBlockById(int32_t id) const noexcept {
    int32_t index = IndexOfKey(id);
    return index >= 0 ? blocks_[static_cast<size_t>(index)].Get() : nullptr;
}

std::vector<HtmlBlock*> HtmlBlockCollection::GetChain(int32_t id) const {
    std::vector<HtmlBlock*> chain;
    std::unordered_set<int32_t> seen;
    for (HtmlBlock* block = GetHtmlBlockById(id); block && seen.insert(block->Id()).second;
         block = GetHtmlBlockById(block->ParentId()))
        chain.push_back(block);
    return chain;
}

Ref<ParaPr> HtmlBlockCollection::GetExpandedParaPr(int32_t id, bool withAncestors) {
    HtmlBlock* block = GetHtmlBlockById(id);
    if (!block)
        return ParaPr::Create();
    if (!withAncestors)
        return Ref<ParaPr>(block->ParaPr());
    Ref<ParaPr> result = ParaPr::Create();
    std::vector<HtmlBlock*> chain = GetChain(id);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if ((*it)->HasParaPr())
            (*it)->ParaPr()->ExpandTo(result.Get());
    return result;
}

void HtmlBlockCollection::Expand(const ParaPr& source, AttrCollection& target, bool withAncestors) {
    AttrValue id = source.GetDirectAttr(ParaPr::kHtmlBlockId);
    if (id.IsNull())
        return;
    GetExpandedParaPr(id.AsInt32(), withAncestors)->ExpandTo(&target);
}

void HtmlBlockCollection::Expand(AttrCollection& target, int32_t id, bool withAncestors) {
    Ref<ParaPr> margins = ParaPr::Create();
    GetExpandedParaPr(id, withAncestors)->ExpandTo(margins.Get());
    for (int32_t key : kMarginKeys) {
        AttrValue value = margins->GetDirectAttr(key);
        if (!value.IsNull())
            target.SetAttr(key - ParaPr::kHtmlMarginLeft + kTableLeftMarginKey, value);
    }
}

void HtmlBlockCollection::RemoveFormatting(AttrCollection& target) {
    for (int32_t key = kTableLeftMarginKey + 3; key >= kTableLeftMarginKey; --key)
        if (target.ContainsKey(key))
            target.Remove(key);
}

int32_t HtmlBlockCollection::GetBlockQuoteLevel(int32_t id) const {
    int32_t level = 0;
    for (const HtmlBlock* block : GetChain(id))
        if (block->HtmlBlockType() == HtmlBlockType::BlockQuote)
            ++level;
    return level;
}

HtmlBlockCollection* HtmlBlockCollection::Clone(const Object* owner) const {
    auto* copy = new HtmlBlockCollection(owner);
    for (const Ref<HtmlBlock>& block : blocks_)
        copy->Add(block->Clone());
    return copy;
}

}  // namespace Quiren::Tarnel
