#include "model/validation/DuplicateStyleRemover.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <unordered_set>

#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kUser = Style::kUserDefined;
constexpr int32_t kIgnoredTableKeys[] = {4005, 4400};
// How far linked and next styles are followed from a style; base chains are followed to their end.
constexpr int32_t kReferenceDepth = 4;

// Identifiers that never represent a merged class: headings and the other built-in styles whose
// identity carries meaning beyond their formatting.
bool IsExcludedRepresentative(int32_t id) noexcept {
    return (id >= 1 && id <= 64) || (id >= 68 && id <= 76) || id == 79 || (id >= 84 && id <= 86) ||
           (id >= 88 && id <= 104) || (id >= 106 && id <= 110) || id == 153 || id == 156 || id == 157 ||
           (id >= 178 && id <= 181) || (id >= 260 && id <= 266) || id == Style::kNil;
}

const Style* LinkedOf(const Style& style) {
    const int32_t linked = style.LinkedIstd();
    return linked == Style::kNil || !style.Collection() ? nullptr : style.Collection()->GetByIstd(linked);
}

bool CanReplaceStyle(const Style& style) {
    if (style.StyleIdentifier() != kUser)
        return false;
    const Style* linked = LinkedOf(style);
    return !linked || linked->StyleIdentifier() == kUser;
}

bool CanReplaceWithStyle(const Style& style) {
    if (IsExcludedRepresentative(style.StyleIdentifier()))
        return false;
    const Style* linked = LinkedOf(style);
    return !linked || !IsExcludedRepresentative(linked->StyleIdentifier());
}

void Fold(int32_t& hash, int32_t value) noexcept {
    hash = static_cast<int32_t>(static_cast<uint32_t>(hash) * 397u ^ static_cast<uint32_t>(value));
}

// Type, flags and own formatting: what Style::Equals compares of the style itself.
int32_t OwnHash(const Style& style) {
    int32_t hash = static_cast<int32_t>(style.Type());
    for (bool flag : {style.IsHeading(), style.IsQuickStyle(), style.AutomaticallyUpdate(), style.Locked(),
                      style.UnhideWhenUsed(), style.PersonalCompose(), style.PersonalReply(),
                      style.Personal(), style.LidsSet(), style.IsTopLevelParaStyle(), style.HasRevisions()})
        Fold(hash, flag ? 1 : 0);
    Fold(hash, style.RunPr()->GetHashCode(std::span<const int32_t>(Style::kEqualsIgnoredRunKeys)));
    if (style.Type() != StyleType::Character && style.Type() != StyleType::List)
        Fold(hash, style.ParaPr()->GetHashCode(std::span<const int32_t>(Style::kEqualsIgnoredParaKeys)));
    if (const auto* table = dynamic_cast<const TableStyle*>(&style)) {
        if (const Tables::CellPr* cellPr = table->CellPr())
            Fold(hash, cellPr->GetHashCode());
        if (const Tables::TablePr* rowPr = table->RowPr())
            Fold(hash, rowPr->GetHashCode(std::span<const int32_t>(kIgnoredTableKeys)));
        if (const Tables::TablePr* tablePr = table->TablePr())
            Fold(hash, tablePr->GetHashCode(std::span<const int32_t>(kIgnoredTableKeys)));
    }
    return hash;
}

}  // namespace

int32_t DuplicateStyleRemover::GetStyleHashCodeForEquality(const Style& style) {
    int32_t hash = OwnHash(style);
    const StyleCollection* styles = style.Collection();
    if (!styles)
        return hash;
    // Base chain to its end, linked and next styles to a depth; every style is expanded once, so
    // a loop of references ends. A work list instead of recursion: chains come from files.
    std::unordered_map<int32_t, int32_t> ownHashes{{style.Istd(), hash}};
    std::unordered_set<int32_t> expanded{style.Istd()};
    struct Step {
        const Style* from;
        int32_t depth;
        bool followBase;
    };
    std::vector<Step> pending{{&style, kReferenceDepth, true}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        std::vector<std::tuple<int32_t, int32_t, bool>> targets;  // istd, depth, follow base
        if (step.followBase || step.depth > 0)
            targets.emplace_back(step.from->BaseIstd(), step.depth, step.followBase);
        if (step.depth > 0) {
            targets.emplace_back(step.from->LinkedIstd(), step.depth, false);
            targets.emplace_back(step.from->NextIstd(), step.depth, false);
        }
        // Pushed in reverse so that they are taken in order.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            const auto [istd, depth, followBase] = *it;
            const Style* target = istd == Style::kNil ? nullptr : styles->GetByIstd(istd);
            if (!target)
                continue;
            auto [known, added] = ownHashes.emplace(istd, 0);
            if (added)
                known->second = OwnHash(*target);
            Fold(hash, known->second);
            if ((followBase || depth > 0) && expanded.insert(istd).second)
                pending.push_back({target, depth - 1, followBase});
        }
    }
    return hash;
}

void DuplicateStyleRemover::Execute(DocumentBase& document) {
    DuplicateStyleRemover(document).Merge();
}

void DuplicateStyleRemover::BuildMap(StyleCollection& styles) {
    std::unordered_map<int32_t, std::vector<Style*>> groups;
    std::vector<int32_t> groupOrder;
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.Item(i);
        if (!CanReplaceStyle(*style) && !CanReplaceWithStyle(*style))
            continue;
        auto [group, added] = groups.try_emplace(GetStyleHashCodeForEquality(*style));
        if (added)
            groupOrder.push_back(group->first);
        group->second.push_back(style);
    }
    for (int32_t key : groupOrder) {
        std::vector<Style*>& group = groups[key];
        while (group.size() > 1) {
            // One class of styles equal to the first remaining one.
            std::vector<Style*> equal{group.front()};
            std::vector<Style*> rest;
            for (size_t i = 1; i < group.size(); ++i)
                (group[i]->Equals(group.front()) ? equal : rest).push_back(group[i]);
            group = std::move(rest);
            auto representative = equal.end();
            for (auto it = equal.begin(); it != equal.end(); ++it)
                if (CanReplaceWithStyle(**it) &&
                    (representative == equal.end() || (*it)->Istd() < (*representative)->Istd()))
                    representative = it;
            if (representative == equal.end() || equal.size() < 2)
                continue;
            std::rotate(equal.begin(), representative, representative + 1);
            for (size_t i = 1; i < equal.size(); ++i) {
                if (!CanReplaceStyle(*equal[i]))
                    continue;
                replacements_.emplace(equal[i]->Istd(), equal.front()->Istd());
                toRemove_.push_back(equal[i]);
            }
        }
    }
}

int32_t DuplicateStyleRemover::Replace(int32_t istd) const {
    if (istd == Style::kNil)
        return istd;
    auto found = replacements_.find(istd);
    return found == replacements_.end() ? istd : found->second;
}

void DuplicateStyleRemover::Merge() {
    StyleCollection& styles = *document_.Styles();
    BuildMap(styles);
    if (toRemove_.empty())
        return;
    std::vector<Ref<Style>> removed(toRemove_.begin(), toRemove_.end());  // alive until the end
    for (Style* style : toRemove_)
        styles.RemoveCore(style);
    Run(document_);
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style& style = *styles.Item(i);
        style.SetLinkedIstd(Replace(style.LinkedIstd()));
        style.SetBaseIstd(Replace(style.BaseIstd()));
        style.SetNextIstd(Replace(style.NextIstd()));
    }
    for (const Ref<Lists::ListDef>& definition : document_.Lists()->ListDefs()) {
        definition->SetListStyleIstd(Replace(definition->ListStyleIstd()));
        Lists::ListLevelCollection* levels = definition->Levels();
        for (int32_t i = 0; levels && i < levels->Count(); ++i)
            levels->Item(i)->SetParaStyleIstd(Replace(levels->Item(i)->ParaStyleIstd()));
    }
}

}  // namespace Quiren::Tarnel
