#include "model/lists/ListDef.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/revisions/records/EditSession.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

ListDef::ListDef(DocumentBase* document, int32_t listDefId, Lists::ListType type, int32_t templateCode)
    : document_(document),
      levels_(MakeRef<ListLevelCollection>(document, type)),
      listDefId_(listDefId),
      listType_(type),
      templateCode_(templateCode) {}

Style* ListDef::Style() const {
    if (listStyleIstd_ == kNoStyleIstd || listStyleIstd_ == kNoListIstd || !document_)
        return nullptr;
    Tarnel::Style* style = document_->Styles()->GetByIstd(listStyleIstd_, true);
    return style && style->Type() == StyleType::List ? style : nullptr;
}

namespace {

ListDef* StyleListDef(const Style* style) {
    List* list = style->List();
    return list ? list->ListDef() : nullptr;
}

// Style comparison reaches back into list comparison (a list style's list has this definition), so
// the pairs of styles being compared on this thread are remembered: a pair met again counts as
// equal, which ends the cycle.
bool StylesEqual(const Style* a, const Style* b) {
    thread_local std::set<std::pair<const Style*, const Style*>> inProgress;
    auto [it, inserted] = inProgress.insert({a, b});
    if (!inserted)
        return true;
    struct Erase {
        std::set<std::pair<const Style*, const Style*>>& set;
        std::set<std::pair<const Style*, const Style*>>::iterator it;
        ~Erase() { set.erase(it); }
    } erase{inProgress, it};
    return a->Equals(b);
}

}  // namespace

bool ListDef::IsListStyleDefinition() const {
    Tarnel::Style* style = Style();
    return style && StyleListDef(style) == this;
}

bool ListDef::IsListStyleReference() const {
    Tarnel::Style* style = Style();
    return style && StyleListDef(style) != this;
}

ListDef* ListDef::GetTerminalListDef() const {
    std::unordered_set<int32_t> visited;
    auto* current = const_cast<ListDef*>(this);
    for (;;) {
        visited.insert(current->listDefId_);
        if (current->IsListStyleReference()) {
            ListDef* referenced = StyleListDef(current->Style());
            if (!referenced)
                return current;
            if (visited.count(referenced->listDefId_))
                return referenced;
            current = referenced;
            continue;
        }
        if (current->levels_->Count() > 0)
            return current;
        // Without levels and without a reference: the "No List" style's definition, when the
        // document has that style; otherwise the definition itself.
        Tarnel::Style* noList =
            current->document_ ? current->document_->Styles()->GetByIstd(kNoListIstd, false) : nullptr;
        ListDef* fallback = noList ? StyleListDef(noList) : nullptr;
        return fallback ? fallback : current;
    }
}

ListLevelCollection* ListDef::GetListLevels() const {
    if (levels_->Count() == 0 && IsListStyleReference())
        return GetTerminalListDef()->Levels();
    return levels_.Get();
}

void ListDef::PurgeLevels() {
    levels_ = MakeRef<ListLevelCollection>(document_, listType_);
}

Ref<Revisions::ParagraphNumberRevision> ListDef::CreateNumberRevision(
    int32_t levelNumber, const Revisions::EditSession& session) const {
    if (levelNumber < 0 || levelNumber >= levels_->Count())
        return nullptr;
    auto revision = MakeRef<Revisions::ParagraphNumberRevision>();
    revision->SetAuthor(session.Author());
    revision->SetDateTime(session.DateTime());
    revision->SetWasNumbered(true);
    revision->SetNumberFormat(levels_->Item(levelNumber)->NumberFormat());
    for (int32_t i = 0; i <= levelNumber && i < Revisions::ParagraphNumberRevision::kLevelCount; ++i) {
        revision->NumberStyles()[i] = static_cast<int32_t>(levels_->Item(i)->NumberStyle());
        revision->NumberValues()[i] = levels_->Item(i)->StartAt();
    }
    return revision;
}

Ref<ListDef> ListDef::Clone(DocumentBase* document, int32_t listDefId) const {
    auto copy = MakeRef<ListDef>(document);
    copy->name_ = name_;
    copy->levels_ = levels_->Clone(document);
    copy->listDefId_ = listDefId;
    copy->listType_ = listType_;
    copy->templateCode_ = templateCode_;
    copy->listStyleIstd_ = listStyleIstd_;
    copy->isRestartAtEachSection_ = isRestartAtEachSection_;
    return copy;
}

bool ListDef::EqualsCore(const ListDef* other) const {
    if (!other)
        return false;
    if (listType_ != other->listType_ || levels_->Count() != other->levels_->Count() ||
        IsListStyleDefinition() != other->IsListStyleDefinition() ||
        IsListStyleReference() != other->IsListStyleReference())
        return false;
    if (Tarnel::Style* mine = Style()) {
        Tarnel::Style* theirs = other->Style();
        if (!theirs || !StylesEqual(mine, theirs))
            return false;
    }
    for (int32_t i = 0; i < levels_->Count(); ++i)
        if (!levels_->Item(i)->EqualsCore(other->levels_->Item(i)))
            return false;
    return true;
}

int32_t ListDef::GetHashCode() const {
    uint32_t h = static_cast<uint32_t>(listType_);
    h = h * 397u ^ (IsListStyleDefinition() ? 1u : 0u);
    h = h * 397u ^ (IsListStyleReference() ? 1u : 0u);
    for (const Ref<ListLevel>& level : *levels_)
        h = h * 397u ^ static_cast<uint32_t>(level->GetHashCode());
    return static_cast<int32_t>(h);
}

int32_t ListDef::CompareTo(const ListDef* other) const noexcept {
    if (!other)
        return 1;
    return listDefId_ < other->listDefId_ ? -1 : listDefId_ > other->listDefId_ ? 1 : 0;
}

}  // namespace Quiren::Tarnel::Lists
