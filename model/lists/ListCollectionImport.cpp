// ListCollection: importing and copying lists between documents.
#include "model/lists/IListImportContext.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

using IdMap = IListImportContext::IdMap;

List* ListCollection::FindListWithEqualDefIdAndOverrides(const List& srcList) const {
    List* last = nullptr;
    for (const Ref<List>& list : lists_) {
        if (list->ListDefId() != srcList.ListDefId() || !list->Overrides()->EqualsCore(srcList.Overrides()))
            continue;
        if (list->DurableId() == srcList.DurableId())
            return list.Get();
        last = list.Get();
    }
    return last;
}

bool ListCollection::ImportListCore(IListImportContext& context, List& srcList) {
    if (context.GetImported(IdMap::ListIds, srcList.ListId()))
        return false;
    if (context.CanReuseListDefId(srcList.ListDefId())) {
        List* equal = FindListWithEqualDefIdAndOverrides(srcList);
        if (equal && !context.HasImportedValue(IdMap::ListDefIds, equal->ListDefId())) {
            context.SetImported(IdMap::ListIds, srcList.ListId(), equal->ListId());
            return false;
        }
    }
    Ref<List> clone = srcList.Clone(document_, GetNextAvailableListId());
    List* dst = clone.Get();
    AddList(std::move(clone));
    context.SetImported(IdMap::ListIds, srcList.ListId(), dst->ListId());

    int32_t srcDefId = srcList.ListDefId();
    if (std::optional<int32_t> mapped = context.GetImported(IdMap::ListDefIds, srcDefId)) {
        dst->SetListDefId(*mapped);
        dst->ClearListDefCache();
        return false;
    }
    ListDef* existing = GetListDefByListDefId(srcDefId);
    if (existing && context.CanReuseListDefId(srcDefId)) {
        context.SetImported(IdMap::ListDefIds, srcDefId, srcDefId);
        return false;
    }
    int32_t newId = existing ? MakeUniqueListDefId() : srcDefId;
    AddListDef(srcList.ListDef()->Clone(document_, newId));
    context.SetImported(IdMap::ListDefIds, srcDefId, newId);
    dst->SetListDefId(newId);
    dst->ClearListDefCache();
    return true;
}

int32_t ListCollection::ImportList(IListImportContext& context, int32_t srcListId, bool importListStyle) {
    List* src = context.SrcDoc()->Lists()->GetListByListId(srcListId);
    if (!src)
        return 0;
    bool added = ImportListCore(context, *src);
    List* dst = GetListByListId(*context.GetImported(IdMap::ListIds, srcListId));
    if (!added)
        return dst->ListId();
    if (importListStyle) {
        if (Style* srcStyle = src->Style()) {
            Style* imported = context.ImportStyle(srcStyle);
            if (imported && src->IsListStyleDefinition() && !context.IsImported(srcStyle) &&
                imported->List()) {
                dst->SetListDefId(imported->List()->ListDefId());
                dst->ClearListDefCache();
                context.SetImported(IdMap::ListDefIds, src->ListDefId(), dst->ListDefId());
                return dst->ListId();
            }
            if (imported)
                dst->ListDef()->SetListStyleIstd(imported->Istd());
        }
    }
    ListLevelCollection* srcLevels = src->ListDef()->Levels();
    ListLevelCollection* dstLevels = dst->ListDef()->Levels();
    for (int32_t i = 0; i < srcLevels->Count() && i < dstLevels->Count(); ++i) {
        ImportLinkedParagraphStyle(context, *srcLevels->Item(i), *dstLevels->Item(i));
        ImportPictureBullet(context, *srcLevels->Item(i), *dstLevels->Item(i));
    }
    return dst->ListId();
}

void ListCollection::ImportLinkedParagraphStyle(IListImportContext& context, ListLevel& srcLevel,
                                                ListLevel& dstLevel) {
    Style* linked = srcLevel.LinkedStyle();
    if (!linked)
        return;
    Style* imported = linked->Type() == StyleType::Paragraph ? context.ImportStyle(linked) : nullptr;
    dstLevel.SetParaStyleIstd(imported ? imported->Istd() : ListLevel::kNoStyleIstd);
}

void ListCollection::ImportPictureBullet(IListImportContext& context, ListLevel& srcLevel,
                                         ListLevel& dstLevel) {
    Node* bullet = srcLevel.PictureBullet();
    if (!bullet)
        return;
    if (std::optional<int32_t> mapped =
            context.GetImported(IdMap::PictureBulletIds, srcLevel.PictureBulletId())) {
        dstLevel.SetPictureBulletId(*mapped);
        return;
    }
    Ref<Node> imported = PictureBulletFactory().ImportPictureBullet(*bullet, *document_);
    if (!imported) {
        dstLevel.SetPictureBulletId(-1);
        return;
    }
    int32_t index = AddPictureBullet(imported.Get());
    dstLevel.SetPictureBulletId(index);
    context.SetImported(IdMap::PictureBulletIds, srcLevel.PictureBulletId(), index);
}

int32_t ListCollection::CopyList(int32_t srcListId, IListImportContext& context) {
    List* src = context.SrcDoc()->Lists()->GetListByListId(srcListId);
    if (!src)
        return 0;
    if (ListDef* replaced = GetListDefByListDefId(src->ListDefId());
        replaced && !context.GetImported(IdMap::ListDefIds, src->ListDefId()))
        RemoveListDef(replaced);
    context.SetNonReusableListDefId(src->ListDefId());
    bool added = ImportListCore(context, *src);
    List* dst = GetListByListId(*context.GetImported(IdMap::ListIds, srcListId));
    if (!added)
        return dst->ListId();
    if (Style* srcStyle = src->Style())
        dst->ListDef()->SetListStyleIstd(context.CopyStyle(srcStyle));
    ListLevelCollection* srcLevels = src->ListDef()->Levels();
    ListLevelCollection* dstLevels = dst->ListDef()->Levels();
    for (int32_t i = 0; i < srcLevels->Count() && i < dstLevels->Count(); ++i) {
        Style* linked = srcLevels->Item(i)->LinkedStyle();
        if (!linked)
            continue;
        Style* copied = document_->Styles()->GetByIstd(context.CopyStyle(linked), false);
        dstLevels->Item(i)->SetParaStyleIstd(copied ? copied->Istd() : ListLevel::kNoStyleIstd);
    }
    return dst->ListId();
}

}  // namespace Quiren::Tarnel::Lists
