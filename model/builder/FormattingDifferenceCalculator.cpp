#include "model/builder/FormattingDifferenceCalculator.h"

#include <array>
#include <utility>
#include <vector>

#include "model/editing/ImportContext.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListEnums.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Node.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Table.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel {

namespace {

// Run expansion: document defaults (0x01), format revision applied (0x08), class defaults (0x20),
// no table style (0x40), Normal in place of the paragraph style (0x100), no comment-text size
// (0x200).
constexpr int32_t kRunDocumentDefaults = InlineHelper::kUseDocumentDefaults;
constexpr int32_t kRunFinalView = InlineHelper::kFinalView;
constexpr int32_t kRunBase = InlineHelper::kIncludeClassDefaults | InlineHelper::kSkipCommentSize;
constexpr int32_t kRunSkipTableStyle = InlineHelper::kSkipTableStyle;
constexpr int32_t kRunNormalParagraphStyle = InlineHelper::kNormalParagraphStyle;
// Paragraph expansion: document defaults (0x01), table style (0x04), format revision applied
// (0x10).
constexpr int32_t kParaDocumentDefaults = 0x01;
constexpr int32_t kParaTableStyle = 0x04;
constexpr int32_t kParaFinalView = 0x10;

// Revision markers that stay with the copy when its formatting is replaced.
constexpr std::array<int32_t, 5> kRevisionKeys = {12, 13, 14, 15, 10010};
// Keys taken over exactly as the source sets them (list revision data, save ids).
constexpr std::array<int32_t, 5> kParaMirrorKeys = {1580, 1610, 1620, 1630, 1640};
constexpr std::array<int32_t, 3> kRunMirrorKeys = {30, 40, 890};

bool DiffHasFormatRevision(const AttrCollection& attrs) {
    const auto* word = dynamic_cast<const WordAttrCollection*>(&attrs);
    return word && word->FormatRevision() != nullptr;
}

bool DiffHasRevisions(const AttrCollection& attrs) {
    const auto* word = dynamic_cast<const WordAttrCollection*>(&attrs);
    return word && word->HasRevisions();
}

// The properties before the format revision, or null.
AttrCollection* DiffFormerAttrs(const AttrCollection& attrs) {
    const auto* word = dynamic_cast<const WordAttrCollection*>(&attrs);
    FormatRevision* revision = word ? word->FormatRevision() : nullptr;
    return revision ? revision->RevPr() : nullptr;
}

std::vector<int32_t> DiffDirectKeys(const AttrCollection* attrs) {
    std::vector<int32_t> keys;
    if (!attrs)
        return keys;
    for (int32_t i = 0; i < attrs->Count(); ++i)
        keys.push_back(attrs->GetKey(i));
    return keys;
}

const Paragraph* DiffParagraphOf(const Node& node) {
    if (node.NodeType() == NodeType::Paragraph)
        return static_cast<const Paragraph*>(&node);
    return static_cast<const Paragraph*>(node.GetAncestor(NodeType::Paragraph));
}

}  // namespace

FormattingDifferenceCalculator::FormattingDifferenceCalculator(ImportContext& context,
                                                               ListImporter listImporter)
    : context_(context), listImporter_(std::move(listImporter)) {
    StyleCollection* dstStyles = context.DstStyles();
    StyleCollection* srcStyles = context.SrcStyles();
    Style* dstNormal = dstStyles ? dstStyles->GetByIstd(StyleCollection::kNormalIstd) : nullptr;
    if (dstNormal) {
        plainRunPr_ = dstNormal->GetExpandedRunPr(InlineHelper::kIncludeClassDefaults | kRunFinalView);
        plainParaPr_ = dstNormal->GetExpandedParaPr(kParaFinalView);
        documentRunPr_ = dstNormal->GetExpandedRunPr(InlineHelper::kIncludeClassDefaults | kRunFinalView |
                                                     kRunDocumentDefaults);
        documentParaPr_ = AttrCollection::Clone(*dstStyles->DefaultParaPr());
        dstNormal->ExpandParaPr(*documentParaPr_, kParaFinalView);
        normalStyle_ = Ref<Style>(dstNormal);
        return;
    }
    // Without a destination Normal the source's defaults and Normal stand in.
    plainRunPr_ = AttrCollection::Clone(RunPr::Defaults());
    documentRunPr_ = AttrCollection::Clone(RunPr::Defaults());
    documentParaPr_ = srcStyles ? AttrCollection::Clone(*srcStyles->DefaultParaPr()) : ParaPr::Create();
    plainParaPr_ = ParaPr::Create();
    if (srcStyles)
        srcStyles->DefaultRunPr()->ExpandTo(documentRunPr_.Get());
    Style* srcNormal = srcStyles ? srcStyles->GetByIstd(StyleCollection::kNormalIstd) : nullptr;
    if (!srcNormal)
        return;
    srcNormal->RunPr()->ExpandTo(plainRunPr_.Get());
    srcNormal->RunPr()->ExpandTo(documentRunPr_.Get());
    srcNormal->ParaPr()->ExpandTo(documentParaPr_.Get());
    normalStyle_ = Ref<Style>(srcNormal);
}

const RunPr& FormattingDifferenceCalculator::GetNormalRunPr(int32_t options) const {
    return (options & kRunDocumentDefaults) ? *documentRunPr_ : *plainRunPr_;
}

const ParaPr& FormattingDifferenceCalculator::GetNormalParaPr(int32_t options) const {
    return (options & kParaDocumentDefaults) ? *documentParaPr_ : *plainParaPr_;
}

bool FormattingDifferenceCalculator::IsWithinTopmost(const Node* node) const {
    const Node* topmost = context_.TopmostNode();
    for (const Node* n = node; n; n = n->ParentNode())
        if (n == topmost)
            return true;
    return false;
}

bool FormattingDifferenceCalculator::IsParentTableWithinTopmost(const Paragraph* paragraph) const {
    const Tables::Table* table = paragraph ? paragraph->ParentTable() : nullptr;
    return table && IsWithinTopmost(table);
}

Style* FormattingDifferenceCalculator::ImportParentTableStyle(const Paragraph* paragraph) {
    TableStyle* style = paragraph ? paragraph->ParentTableStyle() : nullptr;
    if (!style || !context_.DstStyles())
        return nullptr;
    return context_.DstStyles()->ImportStyle(context_, style);
}

Ref<RunPr> FormattingDifferenceCalculator::GetRunPrDiff(const Node& sourceNode, const RunPr& sourceRunPr,
                                                        bool former) {
    int32_t options = kRunBase;
    if (!DiffHasFormatRevision(sourceRunPr) || former)
        options |= kRunFinalView;
    const Paragraph* paragraph = DiffParagraphOf(sourceNode);
    const bool paragraphWithin = paragraph && IsWithinTopmost(paragraph);
    options |= paragraphWithin ? kRunDocumentDefaults : kRunNormalParagraphStyle;
    const bool tableWithin = paragraphWithin && IsParentTableWithinTopmost(paragraph);
    if (!tableWithin)
        options |= kRunSkipTableStyle;
    Ref<RunPr> diff = InlineHelper::GetExpandedRunPr(sourceNode, sourceRunPr, options);
    context_.ApplyThemeDifference(*diff);
    const AttrCollection* formerAttrs = former ? DiffFormerAttrs(sourceRunPr) : nullptr;
    const std::vector<int32_t> exempt = DiffDirectKeys(formerAttrs);
    diff->Collapse(&GetNormalRunPr(options), exempt);
    diff->Remove(RunPr::kIstd);
    (formerAttrs ? *formerAttrs : static_cast<const AttrCollection&>(sourceRunPr))
        .MirrorTo(*diff, kRunMirrorKeys);
    if (tableWithin)
        RemoveEqualAttrs(*diff, ImportParentTableStyle(paragraph), true, former);
    return diff;
}

Ref<ParaPr> FormattingDifferenceCalculator::GetParaPrDiff(const Paragraph& source, bool former) {
    const ParaPr& sourcePr = *source.ParaPr();
    int32_t options = kParaDocumentDefaults;
    if (!DiffHasFormatRevision(sourcePr) || former)
        options |= kParaFinalView;
    const bool tableWithin = IsParentTableWithinTopmost(&source);
    if (tableWithin)
        options |= kParaTableStyle;
    Ref<ParaPr> diff = source.GetExpandedParaPr(options);
    diff->Collapse(&GetNormalParaPr(options));
    diff->Remove(ParaPr::kIstd);
    if (source.IsInShape())
        diff->RemoveFloatingAttrs();
    const AttrCollection* formerAttrs = former ? DiffFormerAttrs(sourcePr) : nullptr;
    (formerAttrs ? *formerAttrs : static_cast<const AttrCollection&>(sourcePr))
        .MirrorTo(*diff, kParaMirrorKeys);
    ImportList(source, *diff);
    if (tableWithin)
        RemoveEqualAttrs(*diff, ImportParentTableStyle(&source), false, former);
    return diff;
}

Ref<RunPr> FormattingDifferenceCalculator::GetParagraphBreakRunPrDiff(const Paragraph& source, bool former) {
    const RunPr& markPr = *source.ParagraphBreakRunPr();
    const bool tableWithin = IsParentTableWithinTopmost(&source);
    int32_t options = kRunBase | kRunDocumentDefaults;
    if (!tableWithin)
        options |= kRunSkipTableStyle;
    if (!DiffHasFormatRevision(markPr) || former)
        options |= kRunFinalView;
    Ref<RunPr> diff = source.GetExpandedParagraphBreakRunPr(options);
    if (context_.IsThemeFontsDifferent())
        Themes::Theme::Apply(context_.SrcTheme(), *diff);
    diff->Collapse(&GetNormalRunPr(options));
    diff->Remove(RunPr::kIstd);
    const AttrCollection* formerAttrs = former ? DiffFormerAttrs(markPr) : nullptr;
    (formerAttrs ? *formerAttrs : static_cast<const AttrCollection&>(markPr)).MirrorTo(*diff, kRunMirrorKeys);
    if (tableWithin)
        RemoveEqualAttrs(*diff, ImportParentTableStyle(&source), true, former);
    return diff;
}

// What the imported table style gives goes, unless the destination Normal sets the key too (then
// the direct value is what keeps the source look).
void FormattingDifferenceCalculator::RemoveEqualAttrs(AttrCollection& diff, const Style* tableStyle,
                                                      bool isRunPr, bool former) const {
    if (!tableStyle)
        return;
    const AttrCollection* styleAttrs = isRunPr ? static_cast<const AttrCollection*>(tableStyle->RunPr())
                                               : static_cast<const AttrCollection*>(tableStyle->ParaPr());
    if (former)
        if (const AttrCollection* formerAttrs = DiffFormerAttrs(*styleAttrs))
            styleAttrs = formerAttrs;
    const AttrCollection* normalAttrs =
        normalStyle_ ? (isRunPr ? static_cast<const AttrCollection*>(normalStyle_->RunPr())
                                : static_cast<const AttrCollection*>(normalStyle_->ParaPr()))
                     : nullptr;
    // FIXME: a destination that ignores Normal's font size in tables lets a 12-point size and left
    // alignment of Normal give way too; that setting comes with the compatibility options.
    for (int32_t i = diff.Count() - 1; i >= 0; --i) {
        const int32_t key = diff.GetKey(i);
        const AttrValue styleValue = styleAttrs->GetDirectAttr(key);
        if (styleValue.IsNull() || !styleValue.Equals(diff.GetByIndex(i)))
            continue;
        if (!normalAttrs || !normalAttrs->ContainsKey(key))
            diff.Remove(key);
    }
}

// A difference naming a list is translated to the destination's lists; one without, whose
// destination style is numbered, keeps the source look by numbering nothing explicitly.
void FormattingDifferenceCalculator::ImportList(const Paragraph& source, ParaPr& diff) {
    DocumentBase* dstDoc = context_.DstDoc();
    if (!dstDoc)
        return;
    if (diff.ContainsKey(ParaPr::kListId)) {
        Ref<ParaPr> srcPr = AttrCollection::Clone(diff);
        if (listImporter_)
            listImporter_(*srcPr, diff);
        return;
    }
    StyleCollection* srcStyles = context_.SrcStyles();
    const Style* srcStyle = srcStyles ? srcStyles->GetByIstd(source.ParaPr()->Istd()) : nullptr;
    const Style* dstStyle = GetDstStyle(srcStyle);
    if (!dstStyle || !dstStyle->ParaPr()->ContainsKey(ParaPr::kListId))
        return;
    Lists::ListCollection* dstLists = dstDoc->Lists();
    int32_t listId = 1;
    if (!dstLists->GetListByListId(1))
        listId = dstLists->Add(Lists::ListTemplate::NumberDefault)->ListId();
    diff.SetListId(listId);
    diff.SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(0));
}

Style* FormattingDifferenceCalculator::GetDstStyle(const Style* srcStyle) const {
    StyleCollection* dstStyles = context_.DstStyles();
    if (!dstStyles)
        return nullptr;
    if (srcStyle) {
        const int32_t mapped = context_.ImportedIstds().TryGetValueDirect(srcStyle->Istd());
        if (Style* style = dstStyles->GetByIstd(mapped))
            return style;
        if (Style* match = dstStyles->FindLocaleIndependentMatch(srcStyle))
            return match;
    }
    return dstStyles->GetByIstd(StyleCollection::kNormalIstd);
}

Style* FormattingDifferenceCalculator::ImportOrCreateStyle(Style* srcStyle) {
    StyleCollection* dstStyles = context_.DstStyles();
    if (Style* named = dstStyles->GetByName(srcStyle->Name()))
        return named;
    if (srcStyle->BuiltIn()) {
        if (Style* match = dstStyles->GetBySti(srcStyle->StyleIdentifier()))
            return match;
        if (StyleCollection* builtIns = dstStyles->BuiltInStyles())
            if (Style* prototype = builtIns->GetBySti(srcStyle->StyleIdentifier()))
                return dstStyles->AddCopy(prototype);
    }
    ImportContext own(context_.SrcDoc(), context_.DstDoc(), ImportFormatMode::UseDestinationStyles);
    return dstStyles->ImportStyle(own, srcStyle);
}

void FormattingDifferenceCalculator::ApplyToRunPr(const Node& sourceNode, const RunPr& sourceRunPr,
                                                  RunPr& copyRunPr) {
    Ref<RunPr> diff = GetRunPrDiff(sourceNode, sourceRunPr, false);
    if (DiffHasRevisions(copyRunPr))
        copyRunPr.MirrorTo(*diff, kRevisionKeys);
    if (DiffHasFormatRevision(sourceRunPr))
        if (AttrCollection* formerCopy = DiffFormerAttrs(*diff)) {
            formerCopy->Clear();
            GetRunPrDiff(sourceNode, sourceRunPr, true)->ExpandTo(formerCopy);
            formerCopy->Collapse(diff.Get());
        }
    copyRunPr.Clear();
    diff->ExpandTo(&copyRunPr);
}

void FormattingDifferenceCalculator::Apply(const Inline& source, Inline& copy) {
    Ref<RunPr> diff = GetRunPrDiff(source, *source.RunPr(), false);
    if (DiffHasRevisions(*copy.RunPr()))
        copy.RunPr()->MirrorTo(*diff, kRevisionKeys);
    if (DiffHasFormatRevision(*source.RunPr()))
        if (AttrCollection* formerCopy = DiffFormerAttrs(*diff)) {
            formerCopy->Clear();
            GetRunPrDiff(source, *source.RunPr(), true)->ExpandTo(formerCopy);
            formerCopy->Collapse(diff.Get());
        }
    copy.SetRunPr(diff);
}

void FormattingDifferenceCalculator::Apply(const Paragraph& source, Paragraph& copy) {
    if (DiffHasFormatRevision(*source.ParaPr())) {
        const int32_t istd = source.ParaPr()->FetchAttr(ParaPr::kIstd).AsInt32();
        if (istd != StyleCollection::kNormalIstd && context_.SrcStyles())
            if (Style* srcStyle = context_.SrcStyles()->GetByIstd(istd))
                if (Style* dstStyle = ImportOrCreateStyle(srcStyle))
                    copy.ParaPr()->SetAttr(ParaPr::kIstd, AttrValue::FromInt32(dstStyle->Istd()));
        if (AttrCollection* formerCopy = DiffFormerAttrs(*copy.ParaPr())) {
            formerCopy->Clear();
            GetParaPrDiff(source, true)->ExpandTo(formerCopy);
        }
        // FIXME: the tracked change is to be reduced to a positive difference; the revision utility
        // that does it sits above the builder (model/rw reaches the builder through page setup).
    } else {
        Ref<ParaPr> diff = GetParaPrDiff(source, false);
        if (DiffHasRevisions(*copy.ParaPr()))
            copy.ParaPr()->MirrorTo(*diff, kRevisionKeys);
        copy.SetParaPr(diff);
    }
    const RunPr& sourceMark = *source.ParagraphBreakRunPr();
    if (DiffHasFormatRevision(sourceMark)) {
        if (AttrCollection* formerCopy = DiffFormerAttrs(*copy.ParagraphBreakRunPr())) {
            formerCopy->Clear();
            GetParagraphBreakRunPrDiff(source, true)->ExpandTo(formerCopy);
            formerCopy->Collapse(copy.ParagraphBreakRunPr());
        }
        return;
    }
    Ref<RunPr> markDiff = GetParagraphBreakRunPrDiff(source, false);
    if (DiffHasRevisions(*copy.ParagraphBreakRunPr()))
        copy.ParagraphBreakRunPr()->MirrorTo(*markDiff, kRevisionKeys);
    copy.SetParagraphBreakRunPr(markDiff);
}

}  // namespace Quiren::Tarnel
