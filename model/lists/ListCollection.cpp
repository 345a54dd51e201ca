#include "model/lists/ListCollection.h"

#include <algorithm>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/util/StringUtil.h"
#include "model/editing/ImportContext.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/ListFactory.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

ListCollection::~ListCollection() {
    // Lists, definitions and levels that callers still hold outlive the document: they keep their
    // data and stop reaching it. Many lists over many definitions are let go in linear time.
    const std::unordered_map<int32_t, ListDef*> definitions = ListDefsById();
    for (const Ref<List>& list : lists_) {
        auto found = definitions.find(list->ListDefId());
        list->DetachFromDocument(found == definitions.end() ? nullptr : found->second);
        for (const Ref<ListLevelOverride>& o : *list->Overrides())
            if (o->ListLevel())
                o->ListLevel()->SetDocument(nullptr);
    }
    for (const Ref<ListDef>& definition : listDefs_) {
        definition->SetDocument(nullptr);
        for (const Ref<ListLevel>& level : *definition->Levels())
            level->SetDocument(nullptr);
    }
}

ListCollection* ListCollection::Clone(DocumentBase* newRoot, const Object* newOwner,
                                      INodeCloningListener* cloningListener) const {
    auto* copy = new ListCollection(newRoot, newOwner);
    copy->numIdMacAtCleanup_ = numIdMacAtCleanup_;
    copy->maxListId_ = maxListId_;
    copy->maxListDefId_ = maxListDefId_;
    for (const Ref<List>& list : lists_)
        copy->AddList(list->Clone(newRoot, list->ListId()));
    for (const Ref<ListDef>& definition : listDefs_)
        copy->listDefs_.push_back(definition->Clone(newRoot, definition->ListDefId()));
    // FIXME: the cloning listener hears of the copied bullets once the shape model clones them
    // through node import; the registered factory copies them meanwhile (without one the copy
    // has no bullets and its bullet ids name nothing, as the levels' reads allow).
    (void)cloningListener;
    for (const NodeOwner<Node>& bullet : pictureBullets_) {
        Ref<Node> shape = PictureBulletFactory().ImportPictureBullet(*bullet.Get(), *newRoot);
        if (!shape)
            break;
        copy->pictureBullets_.emplace_back(shape.Get());
    }
    return copy;
}

List* ListCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return lists_[static_cast<size_t>(index)].Get();
}

List* ListCollection::Add(ListTemplate listTemplate) {
    return ListFactory::CreateList(*this, listTemplate);
}

List* ListCollection::AddSingleLevelList(ListTemplate listTemplate) {
    return ListFactory::CreateSingleLevelList(*this, listTemplate);
}

List* ListCollection::Add(Tarnel::Style* listStyle) {
    if (!listStyle)
        throw ArgumentNullException(u"listStyle");
    if (listStyle->Collection() != document_->Styles())
        throw ArgumentException(u"The list style belongs to a different document.");
    if (listStyle->Type() != StyleType::List)
        throw ArgumentException(u"The style is not a list style.");
    List* source = listStyle->List();
    if (!source)
        throw ArgumentException(u"The style is not a list style.");
    List* copy = AddCopy(source);
    copy->ListDef()->SetListStyleIstd(listStyle->Istd());
    return copy;
}

List* ListCollection::AddCopy(List* srcList) {
    return AddCopy(srcList, true);
}

List* ListCollection::AddCopy(List* srcList, bool importWhenForeign) {
    if (!srcList)
        throw ArgumentNullException(u"srcList");
    if (srcList->Document() != document_ && importWhenForeign) {
        ImportContext context(srcList->Document(), document_, ImportFormatMode::UseDestinationStyles);
        context.SetNonReusableListDefId(srcList->ListDefId());
        ImportContextLists lists(context);
        List* imported = FetchListByListId(ImportList(lists, srcList->ListId(), false));
        imported->ListDef()->SetListStyleIstd(ListDef::kNoStyleIstd);
        return imported;
    }
    // Definition ids are only unique within a document: a list here with the source's id stands
    // for the source only when its definition is also equal.
    if (srcList->Document() != document_) {
        List* equal = FindListWithEqualDefIdAndOverrides(*srcList);
        if (equal && equal->ListDef()->EqualsCore(srcList->ListDef()))
            return equal;
    }
    Ref<List> copy = srcList->Clone(document_, GetNextAvailableListId());
    List* result = copy.Get();
    AddList(std::move(copy));
    Ref<ListDef> definition = srcList->ListDef()->Clone(document_, GetNextAvailableListDefId());
    result->SetListDefId(definition->ListDefId());
    result->ClearListDefCache();
    definition->SetListStyleIstd(ListDef::kNoStyleIstd);
    AddListDef(std::move(definition));
    return result;
}

List* ListCollection::GetListByListId(int32_t listId) const {
    auto it = listIdTranslationTable_.find(listId);
    if (it == listIdTranslationTable_.end())
        return nullptr;
    int32_t index = it->second - 1;
    return index >= 0 && index < Count() ? lists_[static_cast<size_t>(index)].Get() : nullptr;
}

List* ListCollection::FetchListByListId(int32_t listId) {
    if (lists_.empty())
        AddEmpty(ListType::HybridMultiLevel);
    auto it = listIdTranslationTable_.find(listId);
    int64_t index = it != listIdTranslationTable_.end() ? it->second - 1 : static_cast<int64_t>(listId) - 1;
    index = std::clamp<int64_t>(index, 0, Count() - 1);
    return lists_[static_cast<size_t>(index)].Get();
}

List* ListCollection::FetchListByListIdResolveStyleReference(int32_t listId) {
    List* list = FetchListByListId(listId);
    if (list->IsListStyleReference()) {
        if (List* styleList = list->ListDef()->Style()->List())
            return styleList;
    }
    return list;
}

List* ListCollection::GetListByListDef(const ListDef* definition) const {
    for (const Ref<List>& list : lists_)
        if (list->ListDefId() == definition->ListDefId())
            return list.Get();
    return nullptr;
}

List* ListCollection::EnsureListByListDef(ListDef* definition) {
    List* list = GetListByListDef(definition);
    return list ? list : AddList(definition);
}

List* ListCollection::ItemByName(const String& name) {
    if (String::IsNullOrEmpty(name))
        return nullptr;
    for (const Ref<ListDef>& definition : listDefs_)
        if (StringUtil::EqualsIgnoreCase(definition->Name(), name))
            return EnsureListByListDef(definition.Get());
    return nullptr;
}

ListDef* ListCollection::GetListDefByIndex(int32_t index) const {
    if (index < 0 || index >= ListDefCount())
        throw ArgumentOutOfRangeException(u"index");
    return listDefs_[static_cast<size_t>(index)].Get();
}

std::unordered_map<int32_t, ListDef*> ListCollection::ListDefsById() const {
    std::unordered_map<int32_t, ListDef*> definitions;
    for (const Ref<ListDef>& definition : listDefs_)
        definitions.emplace(definition->ListDefId(), definition.Get());
    return definitions;
}

int32_t ListCollection::GetIndexOfListDefByListDefId(int32_t listDefId) const noexcept {
    for (size_t i = 0; i < listDefs_.size(); ++i)
        if (listDefs_[i]->ListDefId() == listDefId)
            return static_cast<int32_t>(i);
    return -1;
}

ListDef* ListCollection::GetListDefByListDefId(int32_t listDefId) const noexcept {
    int32_t index = GetIndexOfListDefByListDefId(listDefId);
    return index < 0 ? nullptr : listDefs_[static_cast<size_t>(index)].Get();
}

ListDef* ListCollection::FetchListDefByListDefId(int32_t listDefId) {
    if (ListDef* definition = GetListDefByListDefId(listDefId))
        return definition;
    if (listDefs_.empty())
        return AddEmptyListDef(ListType::HybridMultiLevel, listDefId);
    return listDefs_.front().Get();
}

List* ListCollection::AddEmpty(ListType type) {
    return AddList(AddEmptyListDef(type, GetNextAvailableListDefId()));
}

ListDef* ListCollection::AddEmptyListDef(ListType type, int32_t listDefId) {
    auto definition = MakeRef<ListDef>(document_, listDefId, type, listDefId);
    ListDef* result = definition.Get();
    AddListDef(std::move(definition));
    return result;
}

List* ListCollection::AddList(ListDef* definition) {
    auto list = MakeRef<List>(document_, GetNextAvailableListId());
    list->SetListDefId(definition->ListDefId());
    List* result = list.Get();
    AddList(std::move(list));
    return result;
}

void ListCollection::AddList(Ref<List> list) {
    if (listIdTranslationTable_.count(list->ListId()))
        return;
    lists_.push_back(std::move(list));
    listIdTranslationTable_[lists_.back()->ListId()] = Count();
}

void ListCollection::RemoveListDef(const ListDef* definition) {
    auto it = std::find_if(listDefs_.begin(), listDefs_.end(),
                           [definition](const auto& d) { return d.Get() == definition; });
    if (it != listDefs_.end())
        listDefs_.erase(it);
    for (const Ref<List>& list : lists_)
        list->ClearListDefCache();
}

void ListCollection::SortListDefsById() {
    std::stable_sort(listDefs_.begin(), listDefs_.end(),
                     [](const auto& a, const auto& b) { return a->ListDefId() < b->ListDefId(); });
}

int32_t ListCollection::GetNextAvailableListId() {
    if (maxListId_ == 0)
        for (const Ref<List>& list : lists_)
            maxListId_ = std::max(maxListId_, list->ListId());
    return ++maxListId_;
}

int32_t ListCollection::GetNextAvailableListDefId() {
    if (maxListDefId_ == 0)
        for (const Ref<ListDef>& definition : listDefs_)
            maxListDefId_ = std::max(maxListDefId_, definition->ListDefId());
    return ++maxListDefId_;
}

int32_t ListCollection::MakeUniqueListDefId(const std::function<int32_t()>& random) const {
    std::unordered_set<int32_t> used;
    for (const Ref<ListDef>& definition : listDefs_)
        used.insert(definition->ListDefId());
    return MakeUniqueListDefId([&used](int32_t id) { return used.count(id) != 0; }, random);
}

int32_t ListCollection::MakeUniqueListDefId(const std::function<bool(int32_t)>& isTaken,
                                            const std::function<int32_t()>& random) {
    for (;;) {
        int32_t id = random ? random() : UniqueIdManager::GenerateInteger();
        if (id != 0 && !isTaken(id))
            return id;
    }
}

int32_t ListCollection::GetTranslatedListId(int32_t listId) const {
    auto it = listIdTranslationTable_.find(listId);
    return it == listIdTranslationTable_.end() ? listId : it->second;
}

void ListCollection::RemoveTranslation() {
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i]->SetListId(static_cast<int32_t>(i) + 1);
    RebuildTranslationTable();
}

void ListCollection::RebuildTranslationTable() {
    listIdTranslationTable_.clear();
    for (size_t i = 0; i < lists_.size(); ++i)
        listIdTranslationTable_[lists_[i]->ListId()] = static_cast<int32_t>(i) + 1;
}

void ListCollection::RemoveCore(int32_t listId) {
    auto it = listIdTranslationTable_.find(listId);
    if (it == listIdTranslationTable_.end())
        throw ArgumentOutOfRangeException(u"listId");
    int32_t position = it->second;
    lists_.erase(lists_.begin() + (position - 1));
    // Positions above the removed one move down by one; the others stay.
    listIdTranslationTable_.erase(it);
    for (auto& entry : listIdTranslationTable_)
        if (entry.second > position)
            --entry.second;
}

int32_t ListCollection::AddPictureBullet(Node* shape) {
    if (!shape)
        throw ArgumentNullException(u"shape");
    if (shape->ParentNode())
        throw ArgumentException(u"The picture bullet shape must have no parent node.");
    if (shape->Document() != document_)
        throw ArgumentException(u"The picture bullet shape must belong to this document.");
    PictureBulletFactory().MarkAsPictureBullet(shape);
    pictureBullets_.emplace_back(shape);
    return PictureBulletCount() - 1;
}

Node* ListCollection::GetPictureBullet(int32_t index) const {
    if (index < 0 || index >= PictureBulletCount())
        throw ArgumentOutOfRangeException(u"index");
    return pictureBullets_[static_cast<size_t>(index)].Get();
}

void ListCollection::SetPictureBullet(int32_t index, Node* shape) {
    if (index == PictureBulletCount()) {
        pictureBullets_.emplace_back(shape);
        return;
    }
    if (index < 0 || index > PictureBulletCount())
        throw ArgumentOutOfRangeException(u"index");
    pictureBullets_[static_cast<size_t>(index)].Reset(shape);
}

// Paragraph attributes.

ListLevel* ListCollection::GetDirectListLevel(const ParaPr& paraPr, RevisionsView view) {
    AttrValue listId = paraPr.GetDirectAttr(ParaPr::kListId, view);
    if (listId.IsNull() || listId.AsInt32() == 0)
        return nullptr;
    List* list = FetchListByListIdResolveStyleReference(listId.AsInt32());
    AttrValue level = paraPr.GetDirectAttr(ParaPr::kListLevel, view);
    return list->GetListLevelOverrideAware(level.IsNull() ? 0 : level.AsInt32());
}

void ListCollection::ExpandDirectList(const ParaPr& source, ParaPr& target) {
    if (ListLevel* level = GetDirectListLevel(source)) {
        ClearFirstListTabStop(target);
        level->ParaPr()->ExpandTo(&target);
        List* list = FetchListByListId(source.ListId());
        if (ListLevelOverride* o = list->GetFormattingOverride(source.ListLevel()))
            o->ListLevel()->ParaPr()->ExpandTo(&target);
        return;
    }
    if (!source.IsExplicitlyNotListItem())
        return;
    target.SetFirstLineIndent(0);
    target.SetLeftIndent(0);
    if (TabStopCollection* tabs = target.TabStops()) {
        for (int32_t i = 0; i < tabs->Count(); ++i) {
            Ref<TabStop> stop = tabs->Item(i);
            if (stop->Alignment() == TabAlignment::List)
                stop->SetAlignment(TabAlignment::Clear);
        }
        tabs->RemoveClearingWithTolerance();
    }
}

void ListCollection::ClearFirstListTabStop(ParaPr& paraPr) {
    TabStopCollection* tabs = paraPr.TabStops();
    if (!tabs)
        return;
    std::unordered_set<int32_t> cleared;
    for (int32_t i = 0; i < tabs->Count(); ++i)
        if (tabs->Item(i)->Alignment() == TabAlignment::Clear)
            cleared.insert(tabs->Item(i)->PositionTwips());
    for (int32_t i = 0; i < tabs->Count(); ++i) {
        Ref<TabStop> stop = tabs->Item(i);
        if (stop->Alignment() == TabAlignment::List && !cleared.count(stop->PositionTwips())) {
            tabs->Add(TabStop::FromTwips(stop->PositionTwips(), TabAlignment::Clear, TabLeader::None));
            return;
        }
    }
}

// Repairs after a load.

void ListCollection::ClearListStyleReferencesLevels() {
    for (const Ref<ListDef>& definition : listDefs_)
        if (definition->IsListStyleReference())
            definition->Levels()->Clear();
}

void ListCollection::FixUpListsWithCircularReferences() {
    std::vector<Tarnel::Style*> broken;
    std::vector<ListDef*> chain;
    std::unordered_set<const ListDef*> sound;
    // The repairs below change definitions only, never the vector, so plain indices are safe.
    for (size_t i = 0; i < listDefs_.size(); ++i) {
        ListDef* definition = listDefs_[i].Get();
        Tarnel::Style* style = definition->Style();
        if (style && std::find(broken.begin(), broken.end(), style) != broken.end()) {
            RemoveListDefFromCircularReference(definition, broken);
            continue;
        }
        chain.clear();
        GetListDefsWithCircularReferences(chain, definition, sound);
        for (ListDef* member : chain)
            RemoveListDefFromCircularReference(member, broken);
    }
}

void ListCollection::GetListDefsWithCircularReferences(std::vector<ListDef*>& chain, ListDef* definition,
                                                       std::unordered_set<const ListDef*>& sound) {
    // Iterative: a chain of references is as long as the file makes it.
    std::unordered_set<const ListDef*> inChain;
    while (definition && !sound.count(definition)) {
        Tarnel::Style* style = definition->Style();
        if (!style || definition->IsListStyleDefinition())
            break;
        if (inChain.count(definition)) {
            chain.erase(chain.begin(), std::find(chain.begin(), chain.end(), definition));
            // The definitions that led into the cycle end once the cycle is broken.
            for (const ListDef* member : inChain)
                sound.insert(member);
            return;
        }
        chain.push_back(definition);
        inChain.insert(definition);
        List* styleList = style->List();
        definition = styleList ? styleList->ListDef() : nullptr;
    }
    sound.insert(chain.begin(), chain.end());
    chain.clear();
}

void ListCollection::RemoveListDefFromCircularReference(ListDef* definition,
                                                        std::vector<Tarnel::Style*>& broken) {
    Tarnel::Style* style = definition->Style();
    if (style) {
        if (std::find(broken.begin(), broken.end(), style) == broken.end())
            broken.push_back(style);
        style->ParaPr()->Remove(ParaPr::kListId);
    }
    definition->SetListStyleIstd(ListDef::kNoListIstd);
    definition->PurgeLevels();
}

void ListCollection::EnsureListStylesPointToExistingLists() {
    StyleCollection* styles = document_ ? document_->Styles() : nullptr;
    if (!styles)
        return;
    const std::unordered_map<int32_t, ListDef*> definitions = ListDefsById();
    auto definitionOf = [&definitions](const List* list) -> ListDef* {
        auto it = definitions.find(list->ListDefId());
        return it == definitions.end() ? nullptr : it->second;
    };
    auto styleOf = [styles](const ListDef* definition) -> Tarnel::Style* {
        const int32_t istd = definition ? definition->ListStyleIstd() : ListDef::kNoListIstd;
        if (istd == ListDef::kNoListIstd || istd == ListDef::kNoStyleIstd)
            return nullptr;
        Tarnel::Style* style = styles->GetByIstd(istd);
        return style && style->Type() == StyleType::List ? style : nullptr;
    };
    auto listOf = [this](const Tarnel::Style* style) -> List* {
        AttrValue listId = style->ParaPr()->GetDirectAttr(ParaPr::kListId);
        return listId.IsNull() ? nullptr : GetListByListId(listId.AsInt32());
    };
    // The list a style's chain ends at, or null when it meets a missing list.
    auto terminalOf = [&](const Tarnel::Style* style) -> List* {
        List* current = listOf(style);
        std::unordered_set<const List*> passed;
        while (current && passed.insert(current).second) {
            Tarnel::Style* next = styleOf(definitionOf(current));
            if (!next)
                return current;
            List* nextList = listOf(next);
            if (nextList == current)
                return current;
            current = nextList;
        }
        return current;
    };
    // Many lists share a style: each style's chain is walked once until a style is repointed.
    std::unordered_map<const Tarnel::Style*, List*> terminals;
    for (size_t i = 0; i < lists_.size(); ++i) {
        List* list = lists_[i].Get();
        ListDef* definition = definitionOf(list);
        Tarnel::Style* style = styleOf(definition);
        if (!style)
            continue;
        auto [it, isNew] = terminals.try_emplace(style, nullptr);
        if (isNew)
            it->second = terminalOf(style);
        if (!it->second) {
            style->ParaPr()->SetAttr(ParaPr::kListId, AttrValue::FromInt32(list->ListId()));
            terminals.clear();
        }
        List* styleList = listOf(style);
        ListDef* styleDefinition = styleList ? definitionOf(styleList) : nullptr;
        if (styleDefinition && styleDefinition->ListStyleIstd() == ListDef::kNoListIstd)
            definition->SetListStyleIstd(ListDef::kNoListIstd);
    }
}

void ListCollection::ClearCachedListDef(int32_t listDefId) {
    for (const Ref<List>& list : lists_)
        if (list->ListDefId() == listDefId)
            list->ClearListDefCache();
}

}  // namespace Quiren::Tarnel::Lists
