// Pools the attribute collections of a document for the length of a save with memory
// optimisation, and undoes it afterwards (see InternPool). The document keeps its manager while
// it is pooled; a write to a pooled collection releases that collection alone, so no other code
// notices the pooling.
#pragma once

#include "model/formatting/InternPool.h"
#include "model/formatting/InternPoolItem.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class AttrCollection;
class DocumentBase;

class InternManager : public DocumentVisitor {
public:
    // Creates the document's manager when it has none and pools its collections.
    static void Add(DocumentBase& document);
    // Releases every pooled collection of the document and drops its manager; nothing when the
    // document was never pooled.
    static void Remove(DocumentBase& document);

    // Pools the collection while pooling, releases it while undoing.
    void Process(AttrCollection& collection);
    void Add(AttrCollection& collection) { pool_.Add(collection); }
    void Remove(AttrCollection& collection) { InternPool::Remove(collection); }

    [[nodiscard]] bool IsRemoving() const noexcept { return removing_; }
    [[nodiscard]] const InternPool& Pool() const noexcept { return pool_; }

    // DocumentVisitor: the styles' collections (a table style's TablePr too) and the list levels',
    // each paragraph's and its mark's, each run's, each row's TablePr and each cell's CellPr.
    VisitorAction VisitDocumentStart(Document* document) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitRun(Run* run) override;
    VisitorAction VisitRowStart(Tables::Row* row) override;
    VisitorAction VisitCellStart(Tables::Cell* cell) override;

private:
    InternPool pool_;
    bool removing_ = false;
};

}  // namespace Quiren::Tarnel
