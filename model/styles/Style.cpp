#include "model/styles/Style.h"

#include <algorithm>
#include <vector>

#include "model/formatting/TabStopCollection.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

// The style and its base chain, this style first, stopping at a style met before.
std::vector<const Style*> Chain(const Style* style) {
    std::vector<const Style*> chain;
    for (const Style* s = style; s && std::find(chain.begin(), chain.end(), s) == chain.end();
         s = s->BaseStyle())
        chain.push_back(s);
    return chain;
}

AttrValue ResolveToggle(const AttrValue& value, const AttrValue& inherited) {
    if (value.GetKind() != AttrValue::Kind::BoolEx)
        return value;
    int32_t v = value.AsBoolEx().Value();
    if (v != AttrBoolEx::kSameAsInherited && v != AttrBoolEx::kOppositeOfInherited)
        return value;
    bool base = !inherited.IsNull() && inherited.GetKind() == AttrValue::Kind::BoolEx &&
                (inherited.AsBoolEx().Value() & 1) != 0;
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(v == AttrBoolEx::kSameAsInherited ? base : !base));
}

}  // namespace

Style* Style::BaseStyle() const noexcept {
    if (!collection_ || baseIstd_ == kNoBase || baseIstd_ == istd_)
        return nullptr;
    return collection_->GetByIstd(baseIstd_, false);
}

AttrValue Style::GetParaAttr(int32_t key, RevisionsView view) const {
    for (const Style* s : Chain(this)) {
        AttrValue value = s->paraPr_->GetDirectAttr(key, view);
        if (!value.IsNull())
            return value;
        // FIXME: the list level a style names supplies values once the list table is filled.
        if (s->paraPr_->IsExplicitlyNotListItem() && Tarnel::ParaPr::IsNoListAttr(key))
            return AttrValue::FromInt32(0);
    }
    return AttrValue();
}

AttrValue Style::GetFontAttr(int32_t key, bool includeDefaults) const {
    // From the outermost base inwards, each value over the one before; a toggle resolves
    // against what lies beneath it.
    std::vector<const Style*> chain = Chain(this);
    AttrValue current;
    if (includeDefaults && collection_)
        current = collection_->DefaultRunPr()->FetchAttr(key);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->styleIdentifier_ == kDefaultParagraphFont)
            continue;
        AttrValue value = (*it)->runPr_->GetDirectAttr(key);
        if (!value.IsNull())
            current = ResolveToggle(value, current);
    }
    return current;
}

AttrValue Style::GetInheritedFontAttr(int32_t key, bool includeDefaults) const {
    if (Style* base = BaseStyle())
        return base->GetFontAttr(key, includeDefaults);
    if (includeDefaults && collection_)
        return collection_->DefaultRunPr()->FetchAttr(key);
    return AttrValue();
}

void Style::ExpandParaPr(Tarnel::ParaPr& target, int32_t flags) const {
    constexpr int32_t kRemoveClearTabStops = 0x002;
    constexpr int32_t kSkipDirectFormatting = 0x080;
    std::vector<const Style*> chain = Chain(this);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it == this && (flags & kSkipDirectFormatting))
            continue;
        (*it)->paraPr_->ExpandTo(&target);
        (*it)->paraPr_->FrameInheritanceHack(target);
    }
    if (flags & kRemoveClearTabStops) {
        if (auto* tabs = target.GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>())
            tabs->RemoveClearTabStops();
    }
}

void Style::ExpandRunPr(Tarnel::RunPr& target, int32_t flags) const {
    constexpr int32_t kUseDocumentDefaults = 1;
    constexpr int32_t kIgnoreNormalFontSize = 2;
    constexpr int32_t kIncludeClassDefaults = 32;
    constexpr int32_t kSkipDirectFormatting = 128;
    constexpr int32_t kNormalSize = 24;  // 12 points
    constexpr int32_t kTableSize = 20;   // 10 points
    std::vector<const Style*> chain = Chain(this);
    if (flags & kIncludeClassDefaults)
        Tarnel::RunPr::Defaults().ExpandTo(&target);
    if ((flags & kUseDocumentDefaults) && collection_)
        collection_->DefaultRunPr()->ExpandTo(&target);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Style* s = *it;
        if (s->styleIdentifier_ == kDefaultParagraphFont) {
            s->runPr_->MirrorTo(target, Tarnel::RunPr::kIstd);
            continue;
        }
        if (s == this && (flags & kSkipDirectFormatting))
            continue;
        Ref<Tarnel::RunPr> own = AttrCollection::Clone(*s->runPr_->GetSourceRunPr(flags));
        own->Remove(Tarnel::RunPr::kCharacterCategoryHint);
        if ((flags & kIgnoreNormalFontSize) && s->styleIdentifier_ == kNormal) {
            for (int32_t key : {Tarnel::RunPr::kSize, Tarnel::RunPr::kSizeBi}) {
                AttrValue size = own->GetDirectAttr(key);
                AttrValue current = target.GetDirectAttr(key);
                bool targetIsTableSize = !current.IsNull() && current.AsInt32() == kTableSize;
                if (!size.IsNull() && size.AsInt32() == kNormalSize && !targetIsTableSize)
                    own->Remove(key);
            }
        }
        s->runPr_->ThemeColorInheritanceHack(target);
        own->ExpandTo(&target);
    }
}

Ref<Style> Style::Clone() const {
    Ref<Style> copy(new Style(istd_, name_, type_, styleIdentifier_));
    copy->baseIstd_ = baseIstd_;
    copy->runPr_ = AttrCollection::Clone(*runPr_);
    copy->paraPr_ = AttrCollection::Clone(*paraPr_);
    return copy;
}

}  // namespace Quiren::Tarnel
