#include "model/validation/IstdVisitor.h"

#include <algorithm>
#include <vector>

#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/FootnoteSeparatorCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Row.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {

void IstdVisitor::Run(DocumentBase& document) {
    StyleCollection& styles = *document.Styles();
    if (RunPr* runPr = styles.DefaultRunPr())
        OnRunPr(*runPr);
    if (ParaPr* paraPr = styles.DefaultParaPr())
        OnParaPr(*paraPr);
    document.Accept(*this);
    if (Notes::FootnoteSeparatorCollection* separators = document.FootnoteSeparators())
        for (const Ref<Notes::FootnoteSeparator>& separator : separators->ToArray())
            separator->Accept(*this);
    if (Settings::DocPr* docPr = document.DocPr())
        OnDocPr(*docPr);
}

void IstdVisitor::VisitRunPr(RunPr* runPr) {
    if (runPr)
        OnRunPr(*runPr);
}

void IstdVisitor::VisitRunPrWithRevision(RunPr* runPr) {
    if (!runPr)
        return;
    OnRunPr(*runPr);
    if (const FormatRevision* revision = runPr->FormatRevision())
        if (auto* former = dynamic_cast<RunPr*>(revision->RevPr()))
            OnRunPr(*former);
}

VisitorAction IstdVisitor::VisitParagraphStart(Paragraph* paragraph) {
    ParaPr* paraPr = paragraph->ParaPr();
    RunPr* markPr = paragraph->ParagraphBreakRunPr();
    if (paraPr)
        OnParaPr(*paraPr);
    VisitRunPr(markPr);
    if (paraPr)
        if (const FormatRevision* revision = paraPr->FormatRevision())
            if (auto* former = dynamic_cast<ParaPr*>(revision->RevPr()))
                OnParaPr(*former);
    if (markPr)
        if (const FormatRevision* revision = markPr->FormatRevision())
            if (auto* former = dynamic_cast<RunPr*>(revision->RevPr()))
                OnRunPr(*former);
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitRun(Tarnel::Run* run) {
    VisitRunPrWithRevision(run->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitRowStart(Tables::Row* row) {
    if (Tables::TablePr* rowPr = row->TablePr())
        OnRowPr(*rowPr);
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitSpecialChar(SpecialChar* node) {
    VisitRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitFieldStart(Fields::FieldStart* node) {
    VisitRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitFieldSeparator(Fields::FieldSeparator* node) {
    VisitRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitFieldEnd(Fields::FieldEnd* node) {
    VisitRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitFormField(Fields::FormField* node) {
    VisitRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitFootnoteStart(Notes::Footnote* footnote) {
    VisitRunPr(footnote->RunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitStructuredDocumentTagStart(Markup::StructuredDocumentTag* tag) {
    VisitRunPr(tag->ContentsRunPr());
    VisitRunPr(tag->EndCharacterRunPr());
    return VisitorAction::Continue;
}

VisitorAction IstdVisitor::VisitShapeStart(Drawing::Shape* shape) {
    VisitRunPr(shape->RunPr());
    return VisitorAction::Continue;
}

void StyleIstdNormalizer::Execute(DocumentBase& document) {
    StyleIstdNormalizer(document).Normalize();
}

int32_t StyleIstdNormalizer::GetNewIstd(int32_t istd) const {
    if (istd <= 14)
        return istd;
    if (auto found = map_.find(istd); found != map_.end())
        return found->second;
    // A reference naming no style moves past the renumbered range instead of onto a style.
    return istd < nextIstd_ ? nextIstd_ : istd;
}

void StyleIstdNormalizer::Normalize() {
    StyleCollection& styles = *document_.Styles();
    std::vector<Style*> ordered;
    ordered.reserve(static_cast<size_t>(styles.Count()));
    for (int32_t i = 0; i < styles.Count(); ++i)
        ordered.push_back(styles.Item(i));
    std::sort(ordered.begin(), ordered.end(),
              [](const Style* a, const Style* b) { return a->Istd() < b->Istd(); });
    for (const Style* style : ordered)
        if (style->Istd() > 14)
            map_.emplace(style->Istd(), nextIstd_++);

    Run(document_);

    for (const Ref<Lists::ListDef>& definition : document_.Lists()->ListDefs()) {
        definition->SetListStyleIstd(GetNewIstd(definition->ListStyleIstd()));
        Lists::ListLevelCollection* levels = definition->Levels();
        for (int32_t i = 0; levels && i < levels->Count(); ++i) {
            Lists::ListLevel& level = *levels->Item(i);
            const int32_t istd = level.ParaStyleIstd();
            level.SetParaStyleIstd(styles.GetByIstd(istd) ? GetNewIstd(istd) : Style::kNil);
        }
    }

    // The old numbers stay readable until every style has its new one.
    struct Links {
        Style* style;
        int32_t linked;
        int32_t based;
        int32_t next;
    };
    std::vector<Links> links;
    links.reserve(ordered.size());
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.Item(i);
        const int32_t next = style->NextIstd();
        links.push_back({style, GetNewIstd(style->LinkedIstd()), GetNewIstd(style->BaseIstd()),
                         styles.GetByIstd(next) ? GetNewIstd(next) : Style::kNil});
    }
    for (const Links& entry : links) {
        if (entry.style->Istd() > 14)
            entry.style->SetIstd(GetNewIstd(entry.style->Istd()));
        entry.style->SetLinkedIstd(entry.linked);
        entry.style->SetBaseIstd(entry.based);
        entry.style->SetNextIstd(entry.next);
    }
    styles.UpdateIstdMap();
}

void IstdRemappingVisitor::OnRunPr(RunPr& runPr) {
    if (runPr.ContainsKey(RunPr::kIstd))
        runPr.SetAttr(RunPr::kIstd, AttrValue::FromInt32(Remap(runPr.GetDirectAttr(RunPr::kIstd).AsInt32())));
}

void IstdRemappingVisitor::OnParaPr(ParaPr& paraPr) {
    if (paraPr.ContainsKey(ParaPr::kIstd))
        paraPr.SetAttr(ParaPr::kIstd,
                       AttrValue::FromInt32(Remap(paraPr.GetDirectAttr(ParaPr::kIstd).AsInt32())));
}

void IstdRemappingVisitor::OnRowPr(Tables::TablePr& rowPr) {
    if (rowPr.ContainsKey(Tables::TablePr::kIstd))
        rowPr.SetAttr(Tables::TablePr::kIstd,
                      AttrValue::FromInt32(Remap(rowPr.GetDirectAttr(Tables::TablePr::kIstd).AsInt32())));
}

void IstdRemappingVisitor::OnDocPr(Settings::DocPr& docPr) {
    docPr.SetClickAndTypeStyle(Remap(docPr.ClickAndTypeStyle()));
    docPr.SetDefaultTableStyle(Remap(docPr.DefaultTableStyle()));
}

}  // namespace Quiren::Tarnel
