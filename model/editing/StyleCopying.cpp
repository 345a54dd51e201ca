// Copying styles between documents: AddCopy, the recomputation that makes a copy look as it did in
// its own document, and the copy of a whole style sheet from a template. Members of StyleCollection
// declared with it; they need the import context and the themes, which sit above the style sheet.
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/editing/ImportContext.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"
#include "model/styles/StyleIndex.h"
#include "model/styles/TableStyle.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"
#include "model/themes/Theme.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

namespace {

// Expansion flags: document and class defaults first; inherited part only.
constexpr int32_t kRunDefaults = 0x21;
constexpr int32_t kSkipOwn = 0x80;
constexpr int32_t kRunIstdKeys[] = {RunPr::kIstd, RunPr::kRsidR, RunPr::kRsidRPr};
constexpr int32_t kParaIstdKeys[] = {ParaPr::kIstd, ParaPr::kListId, ParaPr::kRsidP};

bool IsGlossary(const DocumentBase* document) {
    return dynamic_cast<const BuildingBlocks::GlossaryDocument*>(document) != nullptr;
}

// The keys kept through a collapse: those the source holds itself when the copy must keep every
// value it states (KeepDifferentStyles), else none.
// FIXME: the import option ForceCopyStyles keeps them too (node import).
std::vector<int32_t> KeptKeys(const AttrCollection& own, const ImportContext* context) {
    std::vector<int32_t> keys;
    if (context && context->ImportFormatMode() == ImportFormatMode::KeepDifferentStyles) {
        Array<int32_t> ownKeys = own.GetKeys();
        keys.assign(ownKeys.Span().begin(), ownKeys.Span().end());
    }
    return keys;
}

// Both expansions start from the class defaults, so a key the inherited part holds and the source
// lacks was dropped on the way (a theme colour name equal to its default); left in, the collapse
// would write it back as an explicit default.
void DropDefaultsMissingFrom(AttrCollection& inherited, const AttrCollection& result) {
    Array<int32_t> keys = inherited.GetKeys();
    for (int32_t key : keys.Span())
        if (!result.ContainsKey(key) && inherited.IsDefaultValue(key))
            inherited.Remove(key);
}

// The class defaults, the document defaults, the base chain and (unless `inheritedOnly`) the
// style's own paragraph attributes.
Ref<ParaPr> ExpandParagraph(const Style* style, bool inheritedOnly) {
    Ref<ParaPr> result = ParaPr::Create();
    ParaPr::Defaults().ExpandTo(result.Get());
    if (const StyleCollection* styles = style->Collection())
        styles->DefaultParaPr()->ExpandTo(result.Get());
    style->ExpandParaPr(*result, inheritedOnly ? kSkipOwn : 0);
    return result;
}

const Themes::Theme* ThemeOf(const Style* style, const ImportContext* context) {
    if (context)
        return context->SrcTheme();
    const StyleCollection* styles = style->Collection();
    const auto* document = styles ? dynamic_cast<const Document*>(styles->Document()) : nullptr;
    if (document && document->ThemeIfAny())
        return document->ThemeIfAny();
    return Themes::Theme::BuiltInTheme();
}

// The table, row and cell properties of a table style copied onto another.
void CloneTableProperties(const TableStyle& source, TableStyle& target) {
    target.SetTablePr(AttrCollection::Clone(*source.TablePr()));
    target.SetRowPr(AttrCollection::Clone(*source.RowPr()));
    target.SetCellPr(AttrCollection::Clone(*source.CellPr()));
}

const DocumentBase* DocumentOf(const Style* style) {
    return style->Collection() ? style->Collection()->Document() : nullptr;
}

}  // namespace

// ---- Recomputing formatting ----

void StyleCollection::CopyStyleAttributes(const Style* src, Style* dst, ImportContext* context) {
    switch (src->Type()) {
        case StyleType::Paragraph:
            CopyRunPr(src, dst, context);
            CopyParaPr(src, dst, context);
            break;
        case StyleType::Character:
            CopyRunPr(src, dst, context);
            break;
        case StyleType::Table:
            CopyTableStyle(src, dst, context);
            break;
        case StyleType::List:
            break;
        default:
            throw ArgumentException(u"Unknown style type");
    }
}

void StyleCollection::CopyRunPr(const Style* src, Style* dst, ImportContext* context) {
    const DocumentBase* srcDoc = DocumentOf(src);
    const DocumentBase* dstDoc = DocumentOf(dst);
    const Themes::Theme* srcTheme = ThemeOf(src, context);
    const bool fontsMatter = !IsGlossary(srcDoc) && !IsGlossary(dstDoc) &&
                             (context ? context->IsThemeFontsDifferent()
                                      : !Themes::Theme::ThemeFontsEquals(srcTheme, ThemeOf(dst, nullptr)));
    const bool srcLinkedCharacter = src->Type() == StyleType::Character && src->LinkedIstd() != Style::kNil;
    const bool dstPlainCharacter = dst->Type() == StyleType::Character && dst->LinkedIstd() == Style::kNil;
    const int32_t flags = dstPlainCharacter && !srcLinkedCharacter ? 0 : kRunDefaults;

    Ref<RunPr> result = src->GetExpandedRunPr(flags);
    if (fontsMatter)
        Themes::Theme::Apply(srcTheme, *result);
    if (!dstPlainCharacter || srcLinkedCharacter) {
        Ref<RunPr> inherited = dst->GetExpandedRunPr(flags | kSkipOwn);
        DropDefaultsMissingFrom(*inherited, *result);
        std::vector<int32_t> kept = KeptKeys(*src->RunPr(), context);
        result->Collapse(inherited.Get(), kept);
    }
    dst->RunPr()->MirrorTo(*result, kRunIstdKeys);
    dst->runPr_ = result;
}

void StyleCollection::CopyParaPr(const Style* src, Style* dst, ImportContext* context) {
    Ref<ParaPr> result = ExpandParagraph(src, false);
    Ref<ParaPr> inherited = ExpandParagraph(dst, true);
    DropDefaultsMissingFrom(*inherited, *result);
    // The copy's list brings its level's formatting itself.
    AttrValue srcListId = result->GetDirectAttr(ParaPr::kListId);
    if (!srcListId.IsNull() && srcListId.AsInt32() != 0)
        ExpandDirectList(src, *result, *inherited);
    std::vector<int32_t> kept = KeptKeys(*src->ParaPr(), context);
    result->Collapse(inherited.Get(), kept);
    AttrValue listId = result->GetDirectAttr(ParaPr::kListId);
    if (!listId.IsNull() && listId.AsInt32() == 0)
        dst->ParaPr()->SetAttr(ParaPr::kListId, AttrValue::FromInt32(0));
    dst->ParaPr()->MirrorTo(*result, kParaIstdKeys);
    dst->paraPr_ = result;
}

void StyleCollection::CopyTableStyle(const Style* src, Style* dst, ImportContext* context) {
    CopyRunPr(src, dst, context);
    CopyParaPr(src, dst, context);
    const auto* source = dynamic_cast<const TableStyle*>(src);
    auto* target = dynamic_cast<TableStyle*>(dst);
    if (!source || !target)
        return;
    Ref<Tables::TablePr> tablePr = source->GetExpandedTablePr();
    Ref<Tables::TablePr> rowPr = source->GetExpandedRowPr();
    Ref<Tables::CellPr> cellPr = source->GetExpandedCellPr();
    if (const auto* base = dynamic_cast<const TableStyle*>(target->BaseStyle())) {
        const bool keep = context && context->ImportFormatMode() == ImportFormatMode::KeepDifferentStyles;
        std::vector<int32_t> none;
        tablePr->Collapse(base->GetExpandedTablePr().Get(),
                          keep ? KeptKeys(*source->TablePr(), context) : none);
        rowPr->Collapse(base->GetExpandedRowPr().Get(), keep ? KeptKeys(*source->RowPr(), context) : none);
        cellPr->Collapse(base->GetExpandedCellPr().Get(), keep ? KeptKeys(*source->CellPr(), context) : none);
    }
    target->SetTablePr(tablePr);
    target->SetRowPr(rowPr);
    target->SetCellPr(cellPr);
}

// ---- AddCopy ----

Style* StyleCollection::AddCopy(Style* style) {
    return AddCopy(style, nullptr);
}

Style* StyleCollection::AddCopy(Style* style, ImportContext* context) {
    if (!style)
        throw ArgumentException(u"Style can not be null.");
    Ref<Style> keep(style);
    Style* copy = AddCopyCore(style, context);
    const StyleCollection* source = style->Collection();
    if (style->LinkedIstd() == Style::kNil || !source)
        return copy;
    Style* linked = source->GetByIstd(style->LinkedIstd());
    if (!linked || linked == style) {
        copy->SetLinkedIstd(Style::kNil);
        return copy;
    }
    Style* linkedCopy = AddCopyCore(linked, context);
    copy->SetLinkedIstd(linkedCopy->Istd());
    linkedCopy->SetLinkedIstd(copy->Istd());
    return copy;
}

Style* StyleCollection::AddCopyCore(Style* source, ImportContext* context) {
    Ref<Style> copy = source->Clone();
    copy->name_ = GetByName(source->Name()) ? GetUniqueStyleName(source->Name()) : source->Name();
    const StyleIdentifier identifier = StyleIndex::BuiltInStyleNameEnglish(copy->name_);
    int32_t istd = Style::kNil;
    if (identifier == StyleIdentifier::User) {
        copy->styleIdentifier_ = Style::kUserDefined;
    } else {
        copy->styleIdentifier_ = static_cast<int32_t>(identifier);
        istd = StyleIndex::StyleIdentifierToIstd(identifier);
    }
    // A reserved istd held here by another style is not taken over: adding would push that style
    // out of the sheet.
    copy->istd_ = istd != Style::kNil && !GetByIstd(istd) ? istd : GetNextFreeIstd();
    const bool reservedNext = StyleIndex::IsIstdReserved(source->NextIstd());
    const bool reservedBase = StyleIndex::IsIstdReserved(source->BaseIstd());
    copy->nextIstd_ = reservedNext ? source->NextIstd() : copy->istd_;
    copy->baseIstd_ = reservedBase ? source->BaseIstd() : Style::kNil;
    // The source's link names a style of its own sheet; AddCopy links the copies itself.
    copy->linkedIstd_ = Style::kNil;
    Add(copy);
    CopyListOf(source, copy.Get());
    // FIXME: format revisions of the copy are registered with the document's revisions once style
    // revisions exist.
    const StyleCollection* sourceStyles = source->Collection();
    if (sourceStyles && dynamic_cast<const Tarnel::Document*>(sourceStyles->Document()) &&
        !sourceStyles->IsBuiltinStylesTemplate())
        CopyStyleAttributes(source, copy.Get(), context);
    return copy.Get();
}

// ---- Matching ----

Style* StyleCollection::FindLocaleIndependentMatchSameType(const Style* style) const {
    if (style->BuiltIn())
        if (Style* match = GetBySti(style->StyleIdentifier()); match && match->Type() == style->Type())
            return match;
    return GetByNameSameType(style);
}

Style* StyleCollection::GetByNameSameType(const Style* style) const {
    // The style's aliases as its own sheet keeps them, then its name.
    const Array<String> aliases = style->Aliases();
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < aliases.Length(); ++i)
        names.push_back(aliases[i].ToU16String());
    names.push_back(style->Name().ToU16String());
    for (int32_t i = 0; i < names_->Count(); ++i) {
        Style* candidate = names_->GetByIndex(i);
        if (candidate->Type() != style->Type())
            continue;
        std::u16string_view key = names_->GetKey(i).View();
        for (const std::u16string& name : names)
            if (key == name)
                return candidate;
    }
    return nullptr;
}

Style* StyleCollection::FindEqualStyle(const Style* style) const {
    for (const Ref<Style>& candidate : styles_)
        if (candidate.Get() != style && candidate->Equals(style))
            return candidate.Get();
    return nullptr;
}

// ---- Copying from a template ----

struct StyleCollection::CopyTask {
    Style* source;  // not owned: a style of the template, which outlives the copy
    Ref<Style> destination;
};

void StyleCollection::CopyStylesFromTemplate(StyleCollection* templateStyles) {
    if (!templateStyles)
        throw ArgumentNullException(u"templateStyles");
    if (templateStyles == this)
        return;
    defaultRunPr_ = AttrCollection::Clone(*templateStyles->DefaultRunPr());
    defaultParaPr_ = AttrCollection::Clone(*templateStyles->DefaultParaPr());
    ImportContext context(templateStyles, this);
    for (auto styles = templateStyles->GetEnumerator(); styles.MoveNext();)
        (void)CopyStyle(styles.Current(), context);
}

int32_t StyleCollection::CopyStyle(Style* source, ImportContext& context) {
    if (!source)
        throw ArgumentNullException(u"source");
    // A copy under way (a list copied with its style asks for its list style and linked styles)
    // queues the style with the others, so nothing recurses.
    if (pendingCopies_)
        return CopyStyleShallow(source, context, *pendingCopies_);
    // Each copied style is queued for its base, linked and next styles and its list instead of
    // recursing: chains of them come from files and may be long.
    std::vector<CopyTask> tasks;
    pendingCopies_ = &tasks;
    struct ClearPending {
        std::vector<CopyTask>*& pending;
        ~ClearPending() { pending = nullptr; }
    } clearPending{pendingCopies_};
    const int32_t result = CopyStyleShallow(source, context, tasks);
    while (!tasks.empty()) {
        CopyTask task = std::move(tasks.back());
        tasks.pop_back();
        Style* copied = task.source;
        Style* destination = task.destination.Get();
        if (Style* base = copied->BaseStyle())
            destination->SetBaseIstd(CopyStyleShallow(base, context, tasks));
        if (Style* linked = copied->GetLinkedStyle())
            destination->SetLinkedIstd(CopyStyleShallow(linked, context, tasks));
        if (Style* next = copied->GetNextStyle())
            destination->SetNextIstd(CopyStyleShallow(next, context, tasks));
        CopyListOf(context, copied, destination);
    }
    return result;
}

int32_t StyleCollection::CopyStyleShallow(Style* source, ImportContext& context,
                                          std::vector<CopyTask>& tasks) {
    const int32_t recorded = context.ImportedIstds().TryGetValueDirect(source->Istd());
    if (recorded != Collections::BidirectionalMapUtil::kNullSubstitute)
        return recorded;
    Style* destination = CopyStyleCore(source, context);
    if (!destination)
        return Style::kNil;
    destination->baseIstd_ = Style::kNil;
    destination->linkedIstd_ = Style::kNil;
    destination->nextIstd_ = Style::kNil;
    tasks.push_back(CopyTask{source, Ref<Style>(destination)});
    return destination->Istd();
}

Style* StyleCollection::CopyStyleCore(Style* source, ImportContext& context) {
    Style* match = FindLocaleIndependentMatch(source);
    bool rename = false;
    if (match && match->Type() != source->Type()) {
        const StyleCollection* sourceStyles = source->Collection();
        if (!sourceStyles || !sourceStyles->FindLocaleIndependentMatchSameType(match)) {
            if (IWarningCallback* callback = document_ ? document_->WarningCallback() : nullptr) {
                auto info = MakeRef<WarningInfo>(
                    WarningType::DataLoss, WarningSource::Unknown,
                    Format(u"Cannot copy style {0} because it matches a style of a different type.",
                           source->Name()));
                callback->Warning(info.Get());
            }
            context.ImportedIstds().SetItem(source->Istd(), Style::kNil);
            return nullptr;
        }
        // The template holds a partner of the right type for the match; this style is added as a
        // copy of its own under a unique name.
        match = nullptr;
        rename = true;
    }
    Style* destination = match;
    if (destination) {
        CloneFormatting(destination, source);
    } else {
        Ref<Style> copy = source->Clone();
        if (rename || GetByName(copy->name_)) {
            copy->name_ = GetUniqueStyleName(source->Name());
            copy->styleIdentifier_ = Style::kUserDefined;
        }
        if (GetByIstd(copy->istd_) || (rename && StyleIndex::IsIstdReserved(copy->istd_)))
            copy->istd_ = GetNextFreeIstd();
        Add(copy);
        destination = copy.Get();
    }
    context.ImportedIstds().SetItem(source->Istd(), destination->Istd());
    return destination;
}

void StyleCollection::CloneFormatting(Style* dst, const Style* src) {
    // The name map: the source's name and aliases now lead to the destination style, which keeps
    // its own name.
    RemoveAliases(dst);
    const Array<String> aliases = src->Aliases();
    for (int32_t i = 0; i < aliases.Length(); ++i) {
        const String& alias = aliases[i];
        if (!GetByName(alias))
            AddAlias(dst, alias);
    }
    if (src->Name() != dst->Name() && !GetByName(src->Name()))
        AddAlias(dst, src->Name());
    dst->CopyGenerics(*src);
    dst->runPr_ = AttrCollection::Clone(*src->RunPr());
    if (dst->Type() != StyleType::Character)
        dst->paraPr_ = AttrCollection::Clone(*src->ParaPr());
    const auto* sourceTable = dynamic_cast<const TableStyle*>(src);
    if (auto* target = dynamic_cast<TableStyle*>(dst); target && sourceTable)
        CloneTableProperties(*sourceTable, *target);
}

// ---- Refreshing from the attached template ----

void StyleCollection::UpdateFromTemplate(Tarnel::Document* templateDocument) {
    if (!templateDocument)
        throw ArgumentNullException(u"templateDocument");
    StyleCollection* templateStyles = templateDocument->Styles();
    if (templateStyles == this)
        return;
    ImportContext context(templateDocument, document_, ImportFormatMode::UseDestinationStyles);
    const bool fontsDiffer = context.IsThemeFontsDifferent();
    for (auto styles = GetEnumerator(); styles.MoveNext();) {
        Style* style = styles.Current();
        const Style* match = templateStyles->FindLocaleIndependentMatch(style);
        if (!match)
            continue;
        if (style->StyleIdentifier() != static_cast<int32_t>(StyleIdentifier::Normal)) {
            style->runPr_ = AttrCollection::Clone(*match->RunPr());
            style->paraPr_ = AttrCollection::Clone(*match->ParaPr());
            ImportTemplateList(context, style);
            const auto* sourceTable = dynamic_cast<const TableStyle*>(match);
            if (auto* target = dynamic_cast<TableStyle*>(style); target && sourceTable) {
                CloneTableProperties(*sourceTable, *target);
                target->ClearConditionalStyles();
                if (ConditionalStyleCollection* regions = sourceTable->ConditionalStylesIfAny())
                    for (const Ref<ConditionalStyle>& region : regions->DefinedStyles())
                        target->AddConditionalStyle(region->Clone());
            }
        } else {
            // The template's defaults and Normal together become this document's Normal.
            Ref<RunPr> runPr = AttrCollection::Clone(*templateStyles->DefaultRunPr());
            match->RunPr()->ExpandTo(runPr.Get());
            Ref<ParaPr> paraPr = AttrCollection::Clone(*templateStyles->DefaultParaPr());
            match->ParaPr()->ExpandTo(paraPr.Get());
            style->runPr_ = runPr;
            style->paraPr_ = paraPr;
        }
        if (fontsDiffer)
            Themes::Theme::Apply(context.SrcTheme(), *style->RunPr());
    }
}

}  // namespace Quiren::Tarnel

// ---- Document ----

namespace Quiren::Tarnel {

void Document::CopyStylesFromTemplate(Document* templateDocument) {
    if (!templateDocument)
        throw ArgumentNullException(u"template");
    Styles()->CopyStylesFromTemplate(templateDocument->Styles());
}

void Document::CopyStylesFromTemplate(const String& fileName) {
    auto templateDocument = MakeRef<Document>(fileName);
    CopyStylesFromTemplate(templateDocument.Get());
}

}  // namespace Quiren::Tarnel
