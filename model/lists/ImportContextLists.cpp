#include "model/lists/ImportContextLists.h"

#include "model/editing/ImportContext.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

namespace {

ImportContext::IdMap& MapOf(ImportContext& context, IListImportContext::IdMap map) {
    switch (map) {
        case IListImportContext::IdMap::ListIds:
            return context.ImportedListIds();
        case IListImportContext::IdMap::ListDefIds:
            return context.ImportedListDefIds();
        case IListImportContext::IdMap::PictureBulletIds:
            break;
    }
    return context.ImportedPictureBulletIds();
}

}  // namespace

DocumentBase* ImportContextLists::SrcDoc() const {
    return context_.SrcDoc();
}

DocumentBase* ImportContextLists::DstDoc() const {
    return context_.DstDoc();
}

std::optional<int32_t> ImportContextLists::GetImported(IdMap map, int32_t srcId) const {
    ImportContext::IdMap& ids = MapOf(context_, map);
    auto it = ids.find(srcId);
    return it == ids.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

void ImportContextLists::SetImported(IdMap map, int32_t srcId, int32_t dstId) {
    MapOf(context_, map)[srcId] = dstId;
}

bool ImportContextLists::HasImportedValue(IdMap map, int32_t dstId) const {
    for (const auto& entry : MapOf(context_, map))
        if (entry.second == dstId)
            return true;
    return false;
}

bool ImportContextLists::CanReuseListDefId(int32_t id) const {
    return context_.CanReuseListDefId(id);
}

void ImportContextLists::SetNonReusableListDefId(int32_t id) {
    context_.SetNonReusableListDefId(id);
}

bool ImportContextLists::IsImported(const Style* style) const {
    return context_.IsImported(style);
}

Style* ImportContextLists::ImportStyle(Style* srcStyle) {
    StyleCollection* styles = context_.DstStyles();
    return styles ? styles->ImportStyle(context_, srcStyle) : nullptr;
}

int32_t ImportContextLists::CopyStyle(Style* srcStyle) {
    StyleCollection* styles = context_.DstStyles();
    return styles ? styles->CopyStyle(srcStyle, context_) : Style::kNil;
}

}  // namespace Quiren::Tarnel::Lists
