#include "model/editing/ImportContext.h"

#include <unordered_set>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "model/themes/Theme.h"
#include "model/themes/update/ThemeColorUpdater.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kLastReservedIstd = 14;
// KeepDifferentStyles compares a copy only once its next and linked styles are in, which nests one
// import inside another; chains from files can be long, so beyond this depth copies are kept
// without comparison.
constexpr int32_t kMaxComparisonDepth = 64;

const Themes::Theme* EffectiveTheme(const DocumentBase* document) {
    if (!document)
        return nullptr;
    const auto* owner = dynamic_cast<const Document*>(document);
    if (owner && owner->ThemeIfAny())
        return owner->ThemeIfAny();
    return Themes::Theme::BuiltInTheme();
}

bool IsRecorded(int32_t istd) noexcept {
    return istd != Collections::BidirectionalMapUtil::kNullSubstitute;
}

}  // namespace

ImportContext::ImportContext(DocumentBase* srcDoc, DocumentBase* dstDoc,
                             Tarnel::ImportFormatMode importFormatMode)
    : ImportContext(srcDoc, dstDoc, importFormatMode, nullptr, nullptr) {}

ImportContext::ImportContext(DocumentBase* srcDoc, DocumentBase* dstDoc,
                             Tarnel::ImportFormatMode importFormatMode,
                             Tarnel::ImportFormatOptions* importFormatOptions,
                             Collections::IntToIntBidirectionalMap* importedIstds)
    : srcDoc_(srcDoc),
      dstDoc_(dstDoc),
      srcStyles_(srcDoc ? srcDoc->Styles() : nullptr),
      dstStyles_(dstDoc ? dstDoc->Styles() : nullptr),
      importFormatMode_(importFormatMode),
      importFormatOptions_(importFormatOptions) {
    if (!importFormatOptions_) {
        importFormatOptions_ = MakeRef<Tarnel::ImportFormatOptions>();
        importFormatOptions_->SetUseExistingLists(true);
    }
    if (importedIstds)
        importedIstds_ = importedIstds;
    ComputeThemeDifferences();
}

ImportContext::ImportContext(StyleCollection* srcStyles, StyleCollection* dstStyles)
    : srcDoc_(srcStyles ? srcStyles->Document() : nullptr),
      dstDoc_(dstStyles ? dstStyles->Document() : nullptr),
      srcStyles_(srcStyles),
      dstStyles_(dstStyles),
      importFormatMode_(Tarnel::ImportFormatMode::KeepSourceFormatting),
      importFormatOptions_(MakeRef<Tarnel::ImportFormatOptions>()) {
    importFormatOptions_->SetUseExistingLists(true);
    ComputeThemeDifferences();
}

// Fonts are compared only where a main document takes part (a glossary document has no theme of
// its own); colours always.
void ImportContext::ComputeThemeDifferences() {
    const Themes::Theme* srcTheme = SrcTheme();
    const Themes::Theme* dstTheme = DstTheme();
    themeColorsDifferent_ = !Themes::Theme::ThemeColorsEquals(srcTheme, dstTheme);
    const bool anyMain = dynamic_cast<const Document*>(srcDoc_) != nullptr ||
                         dynamic_cast<const Document*>(dstDoc_) != nullptr;
    if (!anyMain || srcTheme == dstTheme || !srcTheme || !dstTheme)
        return;
    for (Themes::ThemeFontCore font : Themes::Theme::kThemeFonts) {
        String srcName = srcTheme->GetFontName(font);
        String dstName = dstTheme->GetFontName(font);
        if (srcName.IsNull() != dstName.IsNull() || srcName.View() != dstName.View())
            themeFontDifferences_.emplace(font, std::move(srcName));
    }
}

void ImportContext::ApplyThemeDifference(RunPr& runPr) const {
    if (IsThemeFontsDifferent()) {
        // ASCII, complex script, far East, other.
        for (int32_t key : {230, 270, 235, 240}) {
            const AttrValue value = runPr.GetDirectAttr(key);
            const auto* font = value.As<ComplexFontName>();
            if (!font || !font->IsThemeFont())
                continue;
            const auto found = themeFontDifferences_.find(font->ThemeFontCore());
            if (found != themeFontDifferences_.end() && !String::IsNullOrEmpty(found->second))
                runPr.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(found->second)));
        }
    }
    if (!themeColorsDifferent_)
        return;
    if (!runPr.ContainsKey(RunPr::kColor))
        Themes::ThemeColorUpdater::Update(&runPr, DstTheme());
    runPr.Remove(RunPr::kThemeColor);
}

bool ImportContext::IsImported(const Style* style) const {
    return style && IsRecorded(importedIstds_->TryGetValueDirect(style->Istd()));
}

const Themes::Theme* ImportContext::SrcTheme() const {
    return EffectiveTheme(srcDoc_);
}

const Themes::Theme* ImportContext::DstTheme() const {
    return EffectiveTheme(dstDoc_);
}

// The import members of StyleCollection are declared with it: the context sits above the style
// sheet.

// A copy whose next and linked styles are still to be brought over (stage 0: next, 1: linked).
struct StyleCollection::ImportTask {
    Ref<Style> copy;
    Style* source;  // not owned: a style of the source sheet, which outlives the import
    int32_t stage = 0;
};

Style* StyleCollection::FindLocaleIndependentMatch(const Style* style) const {
    if (style->BuiltIn())
        if (Style* match = GetBySti(style->StyleIdentifier()))
            return match;
    return GetByName(style->Name());
}

int32_t StyleCollection::GetDstBasedOnIstd(ImportContext& context, const Style* srcStyle) const {
    const Style* base = srcStyle->BaseStyle();
    if (!base)
        return Style::kNil;
    const int32_t recorded = context.ImportedIstds().TryGetValueDirect(base->Istd());
    if (IsRecorded(recorded))
        return recorded;
    const Style* match = StyleIndex::IsNonModifiable(static_cast<StyleIdentifier>(base->StyleIdentifier()))
                             ? GetBySti(base->StyleIdentifier())
                             : FindLocaleIndependentMatch(base);
    if (!match && context.ImportFormatMode() == Tarnel::ImportFormatMode::KeepDifferentStyles)
        match = FindEqualStyle(base);
    return match ? match->Istd() : Style::kNil;
}

Style* StyleCollection::ImportStyle(Style* srcStyle) {
    if (!srcStyle)
        throw ArgumentNullException(u"srcStyle");
    StyleCollection* source = srcStyle->Collection();
    ImportContext context(source ? source->Document() : nullptr, document_,
                          Tarnel::ImportFormatMode::UseDestinationStyles);
    return ImportStyle(context, srcStyle);
}

Style* StyleCollection::ImportStyle(ImportContext& context, Style* srcStyle) {
    if (!srcStyle)
        throw ArgumentNullException(u"srcStyle");
    if (srcStyle->Collection() == this)
        return srcStyle;
    // Next and linked styles are brought over from a stack instead of by recursion: chains of them
    // come from files and may be thousands of styles long.
    std::vector<ImportTask> tasks;
    Style* result = ImportWithBases(context, srcStyle, tasks);
    RunImportTasks(context, tasks, 0);
    return result;
}

void StyleCollection::RunImportTasks(ImportContext& context, std::vector<ImportTask>& tasks, size_t floor) {
    while (tasks.size() > floor) {
        ImportTask& task = tasks.back();
        Ref<Style> copy = task.copy;
        Style* source = task.source;
        if (task.stage++ == 0) {
            if (source->NextIstd() != Style::kNil)
                if (Style* next = source->GetNextStyle())
                    copy->SetNextIstd(ImportWithBases(context, next, tasks)->Istd());
            continue;
        }
        tasks.pop_back();
        StyleCollection* sourceStyles = source->Collection();
        if (source->LinkedIstd() != Style::kNil && sourceStyles)
            if (Style* linked = sourceStyles->GetByIstd(source->LinkedIstd()))
                copy->SetLinkedIstd(ImportWithBases(context, linked, tasks)->Istd());
    }
}

Style* StyleCollection::ImportWithBases(ImportContext& context, Style* srcStyle,
                                        std::vector<ImportTask>& tasks) {
    // Bases without a destination come first, outermost first, so that each copy finds its base.
    std::vector<Style*> bases;
    std::unordered_set<const Style*> seen{srcStyle};
    for (Style* style = srcStyle; GetDstBasedOnIstd(context, style) == Style::kNil;) {
        Style* base = style->BaseStyle();
        if (!base || !seen.insert(base).second || base->Collection() == this || context.IsImported(base))
            break;
        bases.push_back(base);
        style = base;
    }
    for (auto it = bases.rbegin(); it != bases.rend(); ++it)
        (void)ImportSingle(context, *it, tasks);
    return ImportSingle(context, srcStyle, tasks);
}

Style* StyleCollection::ImportSingle(ImportContext& context, Style* srcStyle,
                                     std::vector<ImportTask>& tasks) {
    if (srcStyle->Collection() == this)
        return srcStyle;
    if (context.IsImported(srcStyle))
        if (Style* imported = GetByIstd(context.ImportedIstds().TryGetValueDirect(srcStyle->Istd())))
            return imported;
    switch (context.ImportFormatMode()) {
        case Tarnel::ImportFormatMode::UseDestinationStyles:
            if (Style* match = FindLocaleIndependentMatch(srcStyle))
                return match;
            return ImportKeepSourceFormatting(context, srcStyle, tasks);
        case Tarnel::ImportFormatMode::KeepSourceFormatting:
            return ImportKeepSourceFormatting(context, srcStyle, tasks);
        case Tarnel::ImportFormatMode::KeepDifferentStyles:
            if (!FindLocaleIndependentMatch(srcStyle))
                return ImportKeepSourceFormatting(context, srcStyle, tasks);
            return ImportKeepDifferentStyles(context, srcStyle, tasks);
        default:
            throw InvalidOperationException(u"Unknown import format action.");
    }
}

Style* StyleCollection::ImportKeepSourceFormatting(ImportContext& context, Style* srcStyle,
                                                   std::vector<ImportTask>& tasks) {
    const auto identifier = static_cast<StyleIdentifier>(srcStyle->StyleIdentifier());
    if (StyleIndex::IsNonModifiable(identifier))
        if (Style* present = GetBySti(srcStyle->StyleIdentifier()))
            return present;
    Ref<Style> copy = srcStyle->Clone();
    if (context.IsThemeFontsDifferent())
        Themes::Theme::Apply(context.SrcTheme(), *copy->RunPr());
    if (context.IsThemeColorsDifferent())
        Themes::ThemeColorUpdater::Update(copy.Get(), context.DstTheme());
    if (FindLocaleIndependentMatch(srcStyle)) {
        copy->name_ = GetUniqueStyleName(srcStyle->Name());
        copy->istd_ = GetNextFreeIstd();
        copy->styleIdentifier_ = Style::kUserDefined;
    } else if (copy->istd_ > kLastReservedIstd || GetByIstd(copy->istd_)) {
        // A reserved istd already held here gives way too: adding would push its style out.
        copy->istd_ = GetNextFreeIstd();
    }
    copy->baseIstd_ = Style::kNil;
    copy->nextIstd_ = Style::kNil;
    copy->linkedIstd_ = Style::kNil;
    Add(copy);
    context.ImportedIstds().SetItem(srcStyle->Istd(), copy->Istd());
    if (srcStyle->BaseStyle())
        copy->SetBaseIstd(GetDstBasedOnIstd(context, srcStyle));
    ImportListDefinition(context, srcStyle, copy.Get());
    const StyleCollection* sourceStyles = srcStyle->Collection();
    if (!sourceStyles || !sourceStyles->IsBuiltinStylesTemplate())
        CalculateDifference(context, srcStyle, copy.Get());
    tasks.push_back(ImportTask{copy, srcStyle});
    return copy.Get();
}

Style* StyleCollection::ImportKeepDifferentStyles(ImportContext& context, Style* srcStyle,
                                                  std::vector<ImportTask>& tasks) {
    const size_t floor = tasks.size();
    Style* copy = ImportKeepSourceFormatting(context, srcStyle, tasks);
    // With the source numbering kept, a copy stays apart from look-alike destination styles.
    if (context.KeepSourceNumbering() || context.ComparisonDepth() >= kMaxComparisonDepth)
        return copy;
    // The copy's next and linked styles take part in the comparison: bring them over first.
    ++context.ComparisonDepth();
    RunImportTasks(context, tasks, floor);
    --context.ComparisonDepth();
    Style* equal = FindEqualStyle(copy);
    if (!equal)
        return copy;
    const int32_t equalIstd = equal->Istd();
    const int32_t equalLinkedIstd = equal->LinkedIstd();
    Ref<Style> equalRef(equal);
    copy->Remove();
    context.ImportedIstds().SetItem(srcStyle->Istd(), equalIstd);
    if (srcStyle->LinkedIstd() != Style::kNil)
        context.ImportedIstds().SetItem(srcStyle->LinkedIstd(), equalLinkedIstd);
    return GetByIstd(equalIstd) ? GetByIstd(equalIstd) : equalRef.Get();
}

void StyleCollection::CalculateDifference(ImportContext& context, const Style* srcStyle, Style* copy) {
    if (StyleIndex::IsNonModifiable(static_cast<StyleIdentifier>(copy->StyleIdentifier())))
        return;
    if (const Style* base = srcStyle->BaseStyle()) {
        const Style* match = FindLocaleIndependentMatch(base);
        // A match of another type cannot be a base; the type's default base stands in.
        copy->SetBaseIstd(match && match->Type() == copy->Type() ? match->Istd()
                                                                 : DefaultBaseIstd(copy->Type()));
    }
    CopyStyleAttributes(srcStyle, copy, &context);
}

}  // namespace Quiren::Tarnel
