// The list members of Style, defined here because the list model sits above the styles.
#include "model/formatting/ParaPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListFormat.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

Lists::ListCollection* ListsOf(const Style& style) {
    StyleCollection* styles = style.Collection();
    DocumentBase* document = styles ? styles->Document() : nullptr;
    return document ? document->Lists() : nullptr;
}

}  // namespace

Lists::List* Style::List() const {
    Lists::ListCollection* lists = ListsOf(*this);
    if (type_ != StyleType::List || !lists)
        return nullptr;
    AttrValue listId = paraPr_->GetDirectAttr(Tarnel::ParaPr::kListId);
    return listId.IsNull() ? nullptr : lists->GetListByListId(listId.AsInt32());
}

Lists::List* Style::GetListInternal() const {
    Lists::ListCollection* lists = ListsOf(*this);
    AttrValue listId = paraPr_->GetDirectAttr(Tarnel::ParaPr::kListId);
    if (!lists || listId.IsNull() || listId.AsInt32() == 0)
        return nullptr;
    return lists->GetListByListId(listId.AsInt32());
}

AttrValue Style::GetListLevelParaAttr(int32_t key, RevisionsView view) const {
    if (key == Tarnel::ParaPr::kListId || key == Tarnel::ParaPr::kListLevel)
        return AttrValue();
    if (!paraPr_->ContainsKey(Tarnel::ParaPr::kListId) && !paraPr_->ContainsKey(Tarnel::ParaPr::kListLevel))
        return AttrValue();
    AttrValue listId = FetchParaAttr(Tarnel::ParaPr::kListId);
    if (listId.IsNull() || listId.AsInt32() == 0) {
        if (paraPr_->IsExplicitlyNotListItem() && Tarnel::ParaPr::IsNoListAttr(key))
            return AttrValue::FromInt32(0);
        return AttrValue();
    }
    Lists::ListCollection* lists = ListsOf(*this);
    if (!lists)
        return AttrValue();
    Lists::List* list = lists->FetchListByListIdResolveStyleReference(listId.AsInt32());
    AttrValue levelNumber = FetchParaAttr(Tarnel::ParaPr::kListLevel);
    Lists::ListLevel* level =
        list->GetListLevelOverrideAware(levelNumber.IsNull() ? 0 : levelNumber.AsInt32());
    (void)view;
    return level ? level->ParaPr()->GetDirectAttr(key) : AttrValue();
}

bool Style::ListsEqual(const Style& other) const {
    Lists::List* mine = GetListInternal();
    Lists::List* theirs = other.GetListInternal();
    if (!mine || !theirs)
        return mine == theirs;
    return mine->Equals(theirs);
}

}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel {

Lists::ListFormat* Style::ListFormat() {
    Lists::ListCollection* lists = ListsOf(*this);
    if (type_ != StyleType::Paragraph || !lists)
        return nullptr;
    if (!listFormat_)
        listFormat_.Reset(new Lists::ListFormat(this, this, nullptr, lists, this));
    return static_cast<Lists::ListFormat*>(listFormat_.Get());
}

void Style::CreateOwnList() {
    Lists::ListCollection* lists = ListsOf(*this);
    if (!lists)
        return;
    Lists::List* list = lists->Add(Lists::ListTemplate::NumberDefault);
    list->ListDef()->SetListStyleIstd(istd_);
    paraPr_->SetListId(list->ListId());
}

void Style::ExpandListLevel(Tarnel::ParaPr& target) const {
    AttrValue listId = paraPr_->GetDirectAttr(Tarnel::ParaPr::kListId);
    AttrValue level = paraPr_->GetDirectAttr(Tarnel::ParaPr::kListLevel);
    Lists::ListCollection* lists = ListsOf(*this);
    if ((listId.IsNull() && level.IsNull()) || !lists)
        return;
    target.SetAttrIfNotNull(Tarnel::ParaPr::kListId, listId);
    target.SetAttrIfNotNull(Tarnel::ParaPr::kListLevel, level);
    // The level is named by what the target holds now: this style's values over its bases'.
    Ref<Tarnel::ParaPr> named = Tarnel::ParaPr::Create();
    named->SetAttrIfNotNull(Tarnel::ParaPr::kListId, target.GetDirectAttr(Tarnel::ParaPr::kListId));
    named->SetAttrIfNotNull(Tarnel::ParaPr::kListLevel, target.GetDirectAttr(Tarnel::ParaPr::kListLevel));
    lists->ExpandDirectList(*named, target);
}

}  // namespace Quiren::Tarnel
