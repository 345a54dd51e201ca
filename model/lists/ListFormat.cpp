#include "model/lists/ListFormat.h"

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel::Lists {

ListFormat::ListFormat(IParaAttrSource* owner, IRunAttrSource* levelSource, Paragraph* paragraph,
                       ListCollection* lists, const Object* ownerObject) noexcept
    : OwnedObject(ownerObject),
      owner_(owner),
      levelSource_(levelSource),
      paragraph_(paragraph),
      lists_(lists) {}

ListFormat::~ListFormat() {
    Invalidate();
}

void ListFormat::Invalidate() noexcept {
    for (Lists::ListLevel** cache : {&cached_, &cachedFinal_}) {
        if (*cache)
            (*cache)->DetachView();
        OwnedObject::Disown(std::exchange(*cache, nullptr));
    }
}

bool ListFormat::IsFinalView() const {
    auto* document = dynamic_cast<Document*>(lists_->Document());
    return document && document->RevisionsView() == RevisionsView::Final;
}

int32_t ListFormat::ListId() const {
    AttrValue value = owner_->FetchParaAttr(ParaPr::kListId);
    return value.IsNull() ? 0 : value.AsInt32();
}

int32_t ListFormat::ListIdFinal() const {
    if (!paragraph_)
        return ListId();
    AttrValue value = paragraph_->FetchParaAttr(ParaPr::kListId, RevisionsView::Final);
    return value.IsNull() ? 0 : value.AsInt32();
}

int32_t ListFormat::ListLevelNumberOriginal() const {
    AttrValue value = owner_->FetchParaAttr(ParaPr::kListLevel);
    return value.IsNull() ? 0 : value.AsInt32();
}

int32_t ListFormat::ListLevelNumberFinal() const {
    if (!paragraph_)
        return ListLevelNumberOriginal();
    AttrValue value = paragraph_->FetchParaAttr(ParaPr::kListLevel, RevisionsView::Final);
    return value.IsNull() ? 0 : value.AsInt32();
}

int32_t ListFormat::ListLevelNumber() const {
    return IsFinalView() ? ListLevelNumberFinal() : ListLevelNumberOriginal();
}

void ListFormat::SetListLevelNumber(int32_t value) {
    owner_->SetParaAttr(ParaPr::kListLevel, AttrValue::FromInt32(value));
    Invalidate();
}

Lists::List* ListFormat::List() const {
    int32_t id = ListId();
    return id == 0 ? nullptr : lists_->FetchListByListId(id);
}

Lists::List* ListFormat::ListFinal() const {
    int32_t id = ListIdFinal();
    return id == 0 ? nullptr : lists_->FetchListByListId(id);
}

void ListFormat::SetList(Lists::List* value) {
    if (!value) {
        SetListId(0);
        SetListLevelNumber(0);
        Invalidate();
        return;
    }
    if (value->Document() != lists_->Document())
        throw ArgumentException(u"The list belongs to a different document.");
    if (value->IsListStyleDefinition())
        throw ArgumentException(u"The list is a definition of a list style.");
    SetListId(value->ListId());
    Invalidate();
}

Lists::ListLevel* ListFormat::MakeView(Lists::List* list, int32_t levelNumber, Lists::ListLevel*& cache) {
    if (cache)
        return cache;
    if (!list)
        return nullptr;
    Lists::ListLevel* level = list->GetListLevelOverrideAware(levelNumber);
    if (!level)
        return nullptr;
    cache = ListLevel::CreateView(level, levelSource_, this);
    return cache;
}

Lists::ListLevel* ListFormat::ListLevelOriginal() {
    return MakeView(List(), ListLevelNumberOriginal(), cached_);
}

Lists::ListLevel* ListFormat::ListLevelFinal() {
    return MakeView(ListFinal(), ListLevelNumberFinal(), cachedFinal_);
}

Lists::ListLevel* ListFormat::ListLevel() {
    return IsFinalView() ? ListLevelFinal() : ListLevelOriginal();
}

void ListFormat::SetListId(int32_t value) {
    AttrValue direct = owner_->GetDirectParaAttr(ParaPr::kLeftIndent);
    int32_t old = 0;
    if (!direct.IsNull() && direct.AsInt32() != 0 && value != 0) {
        if (Lists::ListLevel* level = ListLevel())
            old = level->ParaPr()->LeftIndent() + level->ParaPr()->FirstLineIndent();
        if (direct.AsInt32() < old)
            old = 0;
    }
    owner_->SetParaAttr(ParaPr::kListId, AttrValue::FromInt32(value));
    Invalidate();
    if (value == 0 || direct.IsNull())
        return;
    Lists::ListLevel* level = ListLevel();
    if (!level)
        return;
    if (direct.AsInt32() == 0) {
        owner_->RemoveParaAttr(ParaPr::kLeftIndent);
        return;
    }
    int32_t indent =
        direct.AsInt32() - old + level->ParaPr()->LeftIndent() + level->ParaPr()->FirstLineIndent();
    owner_->SetParaAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(indent));
}

void ListFormat::ApplyDefault(bool bullet) {
    if (lists_->Count() > kMaxListCount)
        WarningUtil::WarnDataLoss(
            lists_->Document()->WarningCallback(), WarningSource::Validator,
            u"List count exceed maximum allowed, document can have problem while opened in MS Word.");
    Lists::List* list = lists_->Add(bullet ? ListTemplate::BulletDefault : ListTemplate::NumberDefault);
    SetListId(list->ListId());
    SetListLevelNumber(0);
    Invalidate();
}

void ListFormat::ApplyBulletDefault() {
    ApplyDefault(true);
}

void ListFormat::ApplyNumberDefault() {
    ApplyDefault(false);
}

void ListFormat::RemoveNumbers() {
    SetList(nullptr);
    Invalidate();
}

void ListFormat::ListIndent() {
    int32_t level = ListLevelNumberOriginal();
    if (level < 8) {
        SetListLevelNumber(level + 1);
        Invalidate();
    }
}

void ListFormat::ListOutdent() {
    int32_t level = ListLevelNumberOriginal();
    if (level > 0) {
        SetListLevelNumber(level - 1);
        Invalidate();
    }
}

}  // namespace Quiren::Tarnel::Lists
