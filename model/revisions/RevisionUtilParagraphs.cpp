// Removing the mark of a paragraph whose deletion was accepted or insertion rejected: its content
// joins the following paragraph; the last mark of a cell takes the cell (and an emptied row and
// table) with it; the last mark of a section joins the section with the next one.
#include <unordered_set>

#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/revisions/Revision.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/RevisionUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::Revisions {

namespace {

// Moves the nodes, in their order, before the first child of target.
void MoveToBeginning(const std::vector<Ref<Node>>& nodes, CompositeNode* target) {
    Ref<Node> anchor(target->FirstChild());
    for (const Ref<Node>& node : nodes)
        target->InsertBefore(node.Get(), anchor.Get());
}

std::vector<Ref<Node>> ChildrenOf(const CompositeNode* node, const Node* stopAt = nullptr) {
    std::vector<Ref<Node>> children;
    for (Node* child = node->FirstChild(); child && child != stopAt; child = child->NextSibling())
        children.emplace_back(child);
    return children;
}

// A revision of the type in the work list whose parent node is the cell's last paragraph.
bool HasCellRevision(const Tables::Cell* cell, RevisionHandlingContext& context, RevisionType type) {
    const Paragraph* last = cell->LastParagraph();
    return last && context.HasWorkRevision(last, type);
}

// No cell left, or (when accepting) only inserted cells and no deleted one.
bool IsRowEmpty(const Tables::Row* row, RevisionHandlingContext& context) {
    for (Node* child = row->FirstChild(); child; child = child->NextSibling()) {
        const auto* cell = dynamic_cast<const Tables::Cell*>(child);
        if (!cell)
            continue;
        if (!context.IsAcceptance() || !context.AllRevisions())
            return false;
        if (!HasCellRevision(cell, context, RevisionType::Insertion) ||
            HasCellRevision(cell, context, RevisionType::Deletion))
            return false;
    }
    return true;
}

void DeleteLastParaFromCell(Paragraph* paragraph, RevisionHandlingContext& context) {
    Ref<Tables::Cell> cell(paragraph->ParentCell());
    if (!cell)
        return;
    Ref<Tables::Row> row(cell->ParentRow());
    Ref<Tables::Table> table(cell->ParentTable());
    cell->Remove();
    if (row && row->ParentNode() && IsRowEmpty(row.Get(), context))
        row->Remove();
    if (table && table->ParentNode() && !table->FirstRow())
        table->Remove();
}

// The annotation markers right after the paragraph move to the start of the target; content
// control range markers stay.
void MoveNextNonSdtAnnotations(Paragraph* paragraph, CompositeNode* target) {
    if (!target)
        return;
    std::vector<Ref<Node>> markers;
    for (Node* next = paragraph->NextSibling(); next && NodeUtil::IsCrossStructureAnnotation(next);
         next = next->NextSibling()) {
        const NodeType type = next->NodeType();
        if (type != NodeType::StructuredDocumentTagRangeStart &&
            type != NodeType::StructuredDocumentTagRangeEnd)
            markers.emplace_back(next);
    }
    MoveToBeginning(markers, target);
}

void MoveChildrenAndRemove(Paragraph* paragraph, CompositeNode* target) {
    if (target)
        MoveToBeginning(ChildrenOf(paragraph), target);
    if (paragraph->HasChildNodes()) {
        RevisionUtil::RemoveEditRevisions(*paragraph);
        return;
    }
    paragraph->Remove();
}

bool DeleteParagraphCore(Paragraph* paragraph, std::vector<Ref<Paragraph>>* tablePending) {
    Node* next = paragraph->NextNonMarkupCompositeLimited();
    CompositeNode* target = nullptr;
    // FIXME: joining across content-control boundaries (a block control turned inline inside the
    // joined paragraph) is not done yet; the content joins the next paragraph as it is.
    if (next && next->NodeType() == NodeType::Paragraph) {
        target = static_cast<Paragraph*>(next);
    } else if (next && next->NodeType() == NodeType::Table) {
        if (tablePending) {
            tablePending->emplace_back(paragraph);
            return true;
        }
        target = NodeUtil::FindNextParagraph(paragraph);
    }
    MoveNextNonSdtAnnotations(paragraph, target);
    MoveChildrenAndRemove(paragraph, target);
    return true;
}

void DeleteLastParaFromSection(Paragraph* paragraph) {
    CompositeNode* body = paragraph->FirstNonMarkupParentNode();
    Ref<Section> section(body ? static_cast<Body*>(body)->ParentSection() : nullptr);
    auto* next = section ? dynamic_cast<Section*>(section->NextSibling()) : nullptr;
    if (!next) {
        DeleteParagraphCore(paragraph, nullptr);
        return;
    }
    next->EnsureMinimum();
    Body* nextBody = next->Body();
    MoveToBeginning(ChildrenOf(paragraph), nextBody->FirstParagraph());
    if (paragraph->ParentNode() == body) {
        MoveToBeginning(ChildrenOf(body, paragraph), nextBody);
    } else {
        MoveToBeginning(ChildrenOf(body), nextBody);
        paragraph->ParagraphBreakRunPr()->Remove(WordAttrCollection::kDeleteRevisionKey);
    }
    bool nextHasHeadersFooters = false;
    for (Node* child = next->FirstChild(); child; child = child->NextSibling())
        nextHasHeadersFooters |= child->NodeType() == NodeType::HeaderFooter;
    if (!nextHasHeadersFooters) {
        std::vector<Ref<Node>> headersFooters;
        for (Node* child = section->FirstChild(); child; child = child->NextSibling())
            if (child->NodeType() == NodeType::HeaderFooter)
                headersFooters.emplace_back(child);
        for (const Ref<Node>& headerFooter : headersFooters)
            next->InsertBefore(headerFooter.Get(), nextBody);
    }
    section->Remove();
}

}  // namespace

bool RevisionUtil::DeleteRevisedParagraph(Paragraph* paragraph, RevisionHandlingContext& context,
                                          std::vector<Ref<Paragraph>>* tablePending) {
    Ref<Paragraph> keep(paragraph);
    if (paragraph->IsEndOfCell()) {
        DeleteLastParaFromCell(paragraph, context);
        return true;
    }
    if (paragraph->IsEndOfSection()) {
        DeleteLastParaFromSection(paragraph);
        return true;
    }
    return DeleteParagraphCore(paragraph, tablePending);
}

}  // namespace Quiren::Tarnel::Revisions
