// The list steps of copying and importing styles between documents: members of StyleCollection
// defined here because the list model sits above the style sheet.
#include "model/editing/ImportContext.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

// A list imported with a style imports its list style and linked styles, whose lists come in
// turn; such chains come from files and may be long, so beyond this depth a copy keeps no list.
constexpr int32_t kMaxListImportDepth = 64;

Lists::ListCollection* ListsOf(const StyleCollection* styles) {
    DocumentBase* document = styles ? styles->Document() : nullptr;
    return document ? document->Lists() : nullptr;
}

Lists::ListCollection* SourceListsOf(const ImportContext& context) {
    return context.SrcDoc() ? context.SrcDoc()->Lists() : nullptr;
}

int32_t ListIdOf(const AttrValue& value) {
    return value.IsNull() ? 0 : value.AsInt32();
}

bool CanHaveList(const Style* style) {
    return style->Type() == StyleType::Paragraph || style->Type() == StyleType::List;
}

class DepthScope {
public:
    explicit DepthScope(int32_t& depth) noexcept : depth_(++depth) {}
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    ~DepthScope() { --depth_; }

private:
    int32_t& depth_;
};

}  // namespace

void StyleCollection::ImportListDefinition(ImportContext& context, const Style* srcStyle, Style* copy) {
    if (!CanHaveList(srcStyle))
        return;
    // Through the bases: the copy's base may be a destination style without the source base's list.
    const int32_t srcListId = ListIdOf(srcStyle->FetchParaAttr(Tarnel::ParaPr::kListId));
    Lists::ListCollection* lists = ListsOf(this);
    if (srcListId == 0 || !lists || !SourceListsOf(context))
        return;
    if (context.ListImportDepth() >= kMaxListImportDepth) {
        copy->ParaPr()->Remove(Tarnel::ParaPr::kListId);
        return;
    }
    DepthScope scope(context.ListImportDepth());
    Lists::ImportContextLists view(context);
    const int32_t listId = lists->ImportList(view, srcListId);
    copy->ParaPr()->SetListId(listId);
    if (srcStyle->Type() == StyleType::List)
        if (Lists::List* list = lists->GetListByListId(listId))
            list->ListDef()->SetListStyleIstd(copy->Istd());
}

void StyleCollection::CopyListOf(const Style* source, Style* copy) {
    if (source->Type() == StyleType::Character)
        return;
    const int32_t srcListId = ListIdOf(source->FetchParaAttr(Tarnel::ParaPr::kListId));
    Lists::ListCollection* srcLists = ListsOf(source->Collection());
    Lists::ListCollection* lists = ListsOf(this);
    if (srcListId <= 0 || !srcLists || !lists)
        return;
    const int32_t count = lists->Count();
    Lists::List* list = lists->AddCopy(srcLists->FetchListByListIdResolveStyleReference(srcListId), false);
    copy->ParaPr()->SetListId(list->ListId());
    // An equal list already here is shared, and its links stay as they are.
    if (lists->Count() == count)
        return;
    Lists::ListLevelCollection* levels = list->ListDef()->Levels();
    for (int32_t i = 0; i < levels->Count(); ++i)
        if (levels->Item(i)->ParaStyleIstd() == source->Istd())
            levels->Item(i)->SetParaStyleIstd(copy->Istd());
}

void StyleCollection::CopyListOf(ImportContext& context, const Style* source, Style* destination) {
    if (!CanHaveList(source))
        return;
    const int32_t srcListId = ListIdOf(source->ParaPr()->GetDirectAttr(Tarnel::ParaPr::kListId));
    Lists::ListCollection* lists = ListsOf(this);
    if (srcListId == 0 || !lists || !SourceListsOf(context))
        return;
    Lists::ImportContextLists view(context);
    destination->ParaPr()->SetListId(lists->CopyList(srcListId, view));
}

void StyleCollection::ImportTemplateList(ImportContext& context, Style* style) {
    const int32_t templateListId = ListIdOf(style->ParaPr()->GetDirectAttr(Tarnel::ParaPr::kListId));
    Lists::ListCollection* lists = ListsOf(this);
    if (templateListId == 0 || !lists || !SourceListsOf(context))
        return;
    Lists::ImportContextLists view(context);
    style->ParaPr()->SetListId(lists->ImportList(view, templateListId));
}

void StyleCollection::ExpandDirectList(const Style* src, const Tarnel::ParaPr& source,
                                       Tarnel::ParaPr& inherited) {
    if (Lists::ListCollection* lists = ListsOf(src->Collection()))
        lists->ExpandDirectList(source, inherited);
}

}  // namespace Quiren::Tarnel
