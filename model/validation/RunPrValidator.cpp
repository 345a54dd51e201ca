#include "model/validation/RunPrValidator.h"

#include <array>

#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/lists/ListLevelOverride.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/themes/Theme.h"
#include "model/themes/ThemeFonts.h"
#include "model/themes/update/ThemeColorUpdater.h"

namespace Quiren::Tarnel {

namespace {

constexpr std::array<int32_t, 4> kFontNameKeys = {RunPr::kNameAscii, RunPr::kNameBi, RunPr::kNameFarEast,
                                                  RunPr::kNameOther};

// The theme's fonts, minor then major, each Latin, East Asian and complex script.
void AddThemeFonts(const Themes::Theme& theme, RunPrValidator::FontNameSet& names) {
    for (const Themes::ThemeFonts* fonts : {theme.MinorFonts(), theme.MajorFonts()}) {
        if (!fonts)
            continue;
        for (const String& name : {fonts->Latin(), fonts->EastAsian(), fonts->ComplexScript()})
            if (!String::IsNullOrEmpty(name))
                names.insert(name);
    }
}

}  // namespace

VisitorAction RunPrCollectorBase::VisitParagraphStart(Paragraph* paragraph) {
    DoHandleRunPr(paragraph->ParagraphBreakRunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitCommentStart(Comment* comment) {
    DoHandleRunPr(comment->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitFootnoteStart(Notes::Footnote* footnote) {
    DoHandleRunPr(footnote->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitShapeStart(Drawing::Shape* shape) {
    DoHandleRunPr(shape->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitGroupShapeStart(Drawing::GroupShape* shape) {
    DoHandleRunPr(shape->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitFormField(Fields::FormField* node) {
    DoHandleRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitRun(Tarnel::Run* run) {
    DoHandleRunPr(run->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitFieldStart(Fields::FieldStart* node) {
    DoHandleRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitFieldSeparator(Fields::FieldSeparator* node) {
    DoHandleRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitFieldEnd(Fields::FieldEnd* node) {
    DoHandleRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitSpecialChar(SpecialChar* node) {
    DoHandleRunPr(node->RunPr());
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitDocumentEnd(Tarnel::Document* document) {
    CollectFromDocument(*document);
    return VisitorAction::Continue;
}

VisitorAction RunPrCollectorBase::VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument* document) {
    CollectFromDocument(*document);
    return VisitorAction::Continue;
}

void RunPrCollectorBase::CollectFromDocument(DocumentBase& document) {
    StyleCollection& styles = *document.Styles();
    DoHandleRunPr(styles.DefaultRunPr());
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.Item(i);
        DoHandleRunPr(style->RunPr());
        // The defined conditional styles only; asking for a region by position would create it.
        auto* table = dynamic_cast<TableStyle*>(style);
        ConditionalStyleCollection* conditionals = table ? table->ConditionalStylesIfAny() : nullptr;
        for (int32_t type = 0; conditionals && type < conditionals->Count(); ++type)
            if (ConditionalStyle* conditional =
                    conditionals->Find(ConditionalStyleCollection::ConditionalStyleTypeToOverrideType(
                        static_cast<ConditionalStyleType>(type))))
                DoHandleRunPr(conditional->RunPr());
    }
    Lists::ListCollection& lists = *document.Lists();
    for (const Ref<Lists::ListDef>& definition : lists.ListDefs()) {
        Lists::ListLevelCollection* levels = definition->Levels();
        for (int32_t i = 0; levels && i < levels->Count(); ++i)
            DoHandleRunPr(levels->Item(i)->RunPr());
    }
    for (int32_t i = 0; i < lists.Count(); ++i) {
        Lists::ListLevelOverrideCollection* overrides = lists.Item(i)->Overrides();
        for (int32_t j = 0; overrides && j < overrides->Count(); ++j)
            if (Lists::ListLevel* level = overrides->Item(j)->ListLevel())
                DoHandleRunPr(level->RunPr());
    }
}

void RunPrValidator::Execute(Document& document, FontNameSet* usedFontNames) {
    RunPrValidator validator(document.ThemeIfAny(), usedFontNames);
    document.Accept(validator);
    if (!usedFontNames)
        return;
    if (const Themes::Theme* theme = document.ThemeIfAny())
        AddThemeFonts(*theme, *usedFontNames);
    usedFontNames->insert(RunPr::DefaultNameAscii());
}

void RunPrValidator::DoHandleRunPr(RunPr* runPr) {
    if (!runPr)
        return;
    if (names_) {
        CollectOwn(*runPr);
        if (const FormatRevision* revision = runPr->FormatRevision())
            if (const auto* revised = dynamic_cast<const RunPr*>(revision->RevPr()))
                CollectOwn(*revised);
    }
    Themes::ThemeColorUpdater::Update(runPr, theme_);
}

void RunPrValidator::CollectOwn(const RunPr& runPr) {
    for (int32_t key : kFontNameKeys) {
        if (!runPr.ContainsKey(key))
            continue;
        const auto* name = dynamic_cast<const ComplexFontName*>(runPr.GetDirectAttr(key).GetObject());
        String resolved = ComplexFontName::Resolve(name, theme_);
        if (!String::IsNullOrEmpty(resolved))
            names_->insert(resolved);
    }
}

}  // namespace Quiren::Tarnel
