#include "model/formatting/interning/InternManager.h"

#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

namespace Quiren::Tarnel {

void InternManager::Add(DocumentBase& document) {
    auto* manager = dynamic_cast<InternManager*>(document.InternManager());
    if (!manager) {
        auto created = MakeRef<InternManager>();
        manager = created.Get();
        document.SetInternManager(std::move(created));
    }
    manager->removing_ = false;
    document.Accept(*manager);
}

void InternManager::Remove(DocumentBase& document) {
    Ref<InternManager> manager(dynamic_cast<InternManager*>(document.InternManager()));
    if (!manager)
        return;
    manager->removing_ = true;
    document.Accept(*manager);
    document.SetInternManager(nullptr);
}

void InternManager::Process(AttrCollection& collection) {
    if (removing_)
        Remove(collection);
    else
        Add(collection);
}

VisitorAction InternManager::VisitDocumentStart(Document* document) {
    StyleCollection* styles = document->Styles();
    for (int32_t i = 0; i < styles->Count(); ++i) {
        Style* style = styles->StyleAt(i);
        Process(*style->RunPr());
        if (style->Type() == StyleType::Paragraph)
            Process(*style->ParaPr());
        if (auto* table = dynamic_cast<TableStyle*>(style))
            Process(*table->TablePr());
    }
    // Every level of the list definitions and of the lists' overrides: run, then paragraph
    // formatting.
    Lists::ListCollection* lists = document->Lists();
    auto processLevel = [this](Lists::ListLevel* level) {
        if (!level)
            return;
        Process(*level->RunPr());
        Process(*level->ParaPr());
    };
    for (const Ref<Lists::ListDef>& definition : lists->ListDefs())
        for (const Ref<Lists::ListLevel>& level : *definition->Levels())
            processLevel(level.Get());
    for (const Ref<Lists::List>& list : *lists)
        for (const Ref<Lists::ListLevelOverride>& o : *list->Overrides())
            processLevel(o->ListLevel());
    return VisitorAction::Continue;
}

VisitorAction InternManager::VisitParagraphStart(Paragraph* paragraph) {
    Process(*paragraph->ParaPr());
    Process(*paragraph->ParagraphBreakRunPr());
    return VisitorAction::Continue;
}

VisitorAction InternManager::VisitRun(Run* run) {
    Process(*run->RunPr());
    return VisitorAction::Continue;
}

VisitorAction InternManager::VisitRowStart(Tables::Row* row) {
    Process(*row->TablePr());
    return VisitorAction::Continue;
}

VisitorAction InternManager::VisitCellStart(Tables::Cell* cell) {
    Process(*cell->CellPr());
    return VisitorAction::Continue;
}

}  // namespace Quiren::Tarnel
