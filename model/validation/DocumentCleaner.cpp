#include "model/validation/DocumentCleaner.h"

#include <unordered_set>
#include <vector>

#include "model/editing/CleanupOptions.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Row.h"
#include "model/validation/DuplicateStyleRemover.h"
#include "model/validation/IstdVisitor.h"

namespace Quiren::Tarnel {

namespace {

// "No List" stands for a definition without a list style.
bool HasListStyle(const Lists::ListDef& definition) noexcept {
    return definition.ListStyleIstd() != Style::kNil &&
           definition.ListStyleIstd() != Lists::ListDef::kNoListIstd;
}

// The users found so far. Styles and lists lead to one another, so both go through one work list
// instead of recursion: chains of based-on styles come from files and may be long.
class UsageCollector {
public:
    explicit UsageCollector(DocumentBase& document) noexcept
        : styles_(*document.Styles()), lists_(*document.Lists()) {}

    void UseStyle(int32_t istd) {
        if (usedIstds_.insert(istd).second)
            pendingIstds_.push_back(istd);
    }
    void UseList(int32_t listId) {
        if (listId != 0 && usedListIds_.insert(listId).second)
            pendingListIds_.push_back(listId);
    }
    // Follows what the styles and lists used so far use in turn.
    void Drain() {
        while (!pendingIstds_.empty() || !pendingListIds_.empty()) {
            if (!pendingIstds_.empty()) {
                const int32_t istd = pendingIstds_.back();
                pendingIstds_.pop_back();
                FollowStyle(istd);
                continue;
            }
            const int32_t listId = pendingListIds_.back();
            pendingListIds_.pop_back();
            FollowList(listId);
        }
    }

    [[nodiscard]] bool IsStyleUsed(int32_t istd) const { return usedIstds_.count(istd) != 0; }
    [[nodiscard]] bool IsListUsed(int32_t listId) const { return usedListIds_.count(listId) != 0; }
    [[nodiscard]] bool IsListDefUsed(int32_t listDefId) const {
        return usedListDefIds_.count(listDefId) != 0;
    }
    [[nodiscard]] bool AnyListUsed() const noexcept { return !usedListIds_.empty(); }

private:
    void FollowStyle(int32_t istd) {
        const Style* style = styles_.GetByIstd(istd);
        if (!style)
            return;
        if (style->ParaPr()->ContainsKey(ParaPr::kListId))
            UseList(style->ParaPr()->GetDirectAttr(ParaPr::kListId).AsInt32());
        if (style->LinkedIstd() != Style::kNil)
            UseStyle(style->LinkedIstd());
        if (style->BaseIstd() != Style::kNil)
            UseStyle(style->BaseIstd());
    }
    void FollowList(int32_t listId) {
        const Lists::List* list = lists_.GetListByListId(listId);
        if (!list)
            return;
        usedListDefIds_.insert(list->ListDefId());
        if (const Lists::ListDef* definition = lists_.GetListDefByListDefId(list->ListDefId()))
            if (HasListStyle(*definition))
                UseStyle(definition->ListStyleIstd());
    }

    StyleCollection& styles_;
    Lists::ListCollection& lists_;
    std::unordered_set<int32_t> usedIstds_;
    std::unordered_set<int32_t> usedListIds_;
    std::unordered_set<int32_t> usedListDefIds_;
    std::vector<int32_t> pendingIstds_;
    std::vector<int32_t> pendingListIds_;
};

void CollectNodeUsers(DocumentBase& document, UsageCollector& usage) {
    for (Node* node = document.FirstChild(); node; node = node->NextPreOrder(&document)) {
        if (auto* inlineNode = dynamic_cast<Inline*>(node)) {
            usage.UseStyle(inlineNode->RunPr()->FetchAttr(RunPr::kIstd).AsInt32());
        } else if (auto* paragraph = dynamic_cast<Paragraph*>(node)) {
            usage.UseStyle(paragraph->ParaPr()->FetchAttr(ParaPr::kIstd).AsInt32());
            usage.UseList(paragraph->ParaPr()->FetchAttr(ParaPr::kListId).AsInt32());
            usage.UseStyle(paragraph->ParagraphBreakRunPr()->FetchAttr(RunPr::kIstd).AsInt32());
        } else if (auto* row = dynamic_cast<Tables::Row*>(node)) {
            usage.UseStyle(row->TablePr()->FetchAttr(Tables::TablePr::kIstd).AsInt32());
        } else if (auto* tag = dynamic_cast<Markup::StructuredDocumentTag*>(node)) {
            usage.UseStyle(tag->ContentsRunPr()->FetchAttr(RunPr::kIstd).AsInt32());
        }
    }
}

void RemoveUnusedLists(Lists::ListCollection& lists, const UsageCollector& usage) {
    // The last list stays while any paragraph names a list id, so that a dangling id still finds
    // a list.
    for (int32_t i = 0; i < lists.Count();) {
        const int32_t listId = lists.Item(i)->ListId();
        const bool last = lists.Count() == 1;
        if (usage.IsListUsed(listId) || (last && usage.AnyListUsed())) {
            ++i;
            continue;
        }
        lists.RemoveCore(listId);
    }
    std::vector<const Lists::ListDef*> unused;
    for (const Ref<Lists::ListDef>& definition : lists.ListDefs())
        if (!usage.IsListDefUsed(definition->ListDefId()))
            unused.push_back(definition.Get());
    for (const Lists::ListDef* definition : unused)
        lists.RemoveListDef(definition);
}

bool IsAlwaysKept(int32_t istd) noexcept {
    return istd == StyleCollection::kNormalIstd || istd == StyleCollection::kDefaultParagraphFontIstd ||
           istd == StyleCollection::kTableNormalIstd;
}

void RemoveUnusedStyles(StyleCollection& styles, const UsageCollector& usage) {
    std::vector<Ref<Style>> unused;
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.Item(i);
        if (!IsAlwaysKept(style->Istd()) && !usage.IsStyleUsed(style->Istd()))
            unused.emplace_back(style);
    }
    for (const Ref<Style>& style : unused)
        styles.RemoveCore(style.Get());
}

}  // namespace

void DocumentCleaner::Execute(DocumentBase& document, const CleanupOptions& options) {
    UsageCollector usage(document);
    CollectNodeUsers(document, usage);
    StyleCollection& styles = *document.Styles();
    // The settings name the click-and-type style and the default table style.
    if (const Settings::DocPr* docPr = document.DocPr())
        for (int32_t istd : {docPr->ClickAndTypeStyle(), docPr->DefaultTableStyle()})
            if (styles.GetByIstd(istd))
                usage.UseStyle(istd);
    if (!options.UnusedBuiltinStyles())
        for (int32_t i = 0; i < styles.Count(); ++i)
            if (styles.Item(i)->BuiltIn())
                usage.UseStyle(styles.Item(i)->Istd());
    usage.Drain();
    // A list whose list style is used is used itself.
    Lists::ListCollection& lists = *document.Lists();
    for (int32_t i = 0; i < lists.Count(); ++i) {
        const Lists::List* list = lists.Item(i);
        const Lists::ListDef* definition = lists.GetListDefByListDefId(list->ListDefId());
        if (definition && HasListStyle(*definition) && usage.IsStyleUsed(definition->ListStyleIstd()))
            usage.UseList(list->ListId());
    }
    usage.Drain();
    if (options.UnusedLists())
        RemoveUnusedLists(lists, usage);
    if (options.UnusedStyles())
        RemoveUnusedStyles(styles, usage);
    if (options.DuplicateStyle())
        DuplicateStyleRemover::Execute(document);
    // The gaps left behind close; with neither option no style moves.
    if (options.UnusedStyles() || options.DuplicateStyle())
        StyleIstdNormalizer::Execute(document);
}

}  // namespace Quiren::Tarnel
