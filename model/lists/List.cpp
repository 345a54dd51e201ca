#include "model/lists/List.h"

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Lists {

List::List(Lists::ListDef* definition, int32_t listId)
    : document_(definition->Document()),
      listDef_(definition),
      listId_(listId),
      listDefId_(definition->ListDefId()) {}

ListDef* List::ListDef() const {
    if (!listDef_) {
        if (!document_)
            throw InvalidOperationException(u"The list no longer belongs to a document.");
        listDef_ = Ref<Lists::ListDef>(document_->Lists()->FetchListDefByListDefId(listDefId_));
    }
    return listDef_.Get();
}

void List::DetachFromDocument(Lists::ListDef* definition) {
    if (!listDef_)
        listDef_ = Ref<Lists::ListDef>(definition);
    document_ = nullptr;
}

void List::SetIsRestartAtEachSection(bool value) {
    ListDef()->SetIsRestartAtEachSection(value);
    if (value && !document_)
        throw InvalidOperationException(u"The list no longer belongs to a document.");
    if (value)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*document_->FetchDocument(), 15);
}

Style* List::Style() const {
    Lists::ListDef* definition = ListDef();
    return definition->ListStyleIstd() == ListDef::kNoListIstd ? nullptr : definition->Style();
}

ListLevelOverride* List::GetStartAtOverride(int32_t levelNumber) const {
    for (const Ref<ListLevelOverride>& o : *overrides_)
        if (o->IsStartAtOverride() && o->ListLevel() && o->ListLevel()->LevelNumber() == levelNumber)
            return o.Get();
    return nullptr;
}

ListLevelOverride* List::GetFormattingOverride(int32_t levelNumber) const {
    bool multiLevel = IsMultiLevel();
    for (const Ref<ListLevelOverride>& o : *overrides_) {
        if (!o->IsFormattingOverride() || !o->ListLevel())
            continue;
        int32_t number = o->ListLevel()->LevelNumber();
        if (number == levelNumber || (!multiLevel && number == 0))
            return o.Get();
    }
    return nullptr;
}

int32_t List::GetStartAtOverrideAware(int32_t levelNumber) const {
    if (ListLevelOverride* o = GetStartAtOverride(levelNumber))
        return o->StartAtReal();
    ListLevelCollection* levels = ListDef()->GetListLevels();
    if (levels->Count() == 0)
        levels = ListDef()->GetTerminalListDef()->Levels();
    ListLevel* level = levels->FetchListLevel(levelNumber);
    return level ? level->StartAt() : 1;
}

ListLevel* List::GetListLevelOverrideAware(int32_t levelNumber) const {
    if (ListLevelOverride* o = GetFormattingOverride(levelNumber))
        return o->ListLevel();
    return ListLevels()->FetchListLevel(levelNumber);
}

bool List::Equals(const List* other) const {
    if (!other)
        return false;
    return ListDef()->EqualsCore(other->ListDef()) && overrides_->EqualsCore(other->overrides_.Get());
}

bool List::Equals(const Object* other) const {
    if (!other)
        return false;
    if (other == this)
        return true;
    if (typeid(*other) != typeid(List))
        return false;
    return Equals(static_cast<const List*>(other));
}

int32_t List::GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(ListDef()->GetHashCode()) * 397u ^
                                static_cast<uint32_t>(overrides_->GetHashCode()));
}

int32_t List::CompareTo(const List* other) const noexcept {
    if (!other)
        return 1;
    return listId_ < other->listId_ ? -1 : listId_ > other->listId_ ? 1 : 0;
}

Ref<List> List::Clone(DocumentBase* document, int32_t listId) const {
    auto copy = MakeRef<List>(document, listId);
    copy->listDefId_ = listDefId_;
    copy->durableId_ = durableId_;
    for (const Ref<ListLevelOverride>& o : *overrides_)
        copy->overrides_->Add(o->Clone(document));
    return copy;
}

}  // namespace Quiren::Tarnel::Lists
