// The members of content controls that build or look at table nodes, defined here where rows and
// cells are known (the content controls sit below the table model).
#include "base/core/Exceptions.h"
#include "model/markup/SdtContentHelper.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Markup {

Node* SdtContentHelper::InsertCellRowContent(StructuredDocumentTag& sdt, Node* node) {
    const MarkupLevel level = sdt.Level();
    if ((level == MarkupLevel::Row && NodeUtil::IsRowLevelNode(node)) ||
        (level == MarkupLevel::Cell && NodeUtil::IsCellLevelNode(node))) {
        sdt.AppendChild(node);
        return node;
    }
    if (NodeUtil::IsBlockLevelNode(node)) {
        CompositeNode* container = nullptr;
        if (level == MarkupLevel::Cell) {
            Node* first = sdt.FirstChild();
            container = first && first->NodeType() == NodeType::Cell
                            ? static_cast<CompositeNode*>(first)
                            : sdt.AppendChild(MakeRef<Tables::Cell>(sdt.Document()));
        } else {
            auto* row = sdt.AppendChild(MakeRef<Tables::Row>(sdt.Document()));
            container = row;
            if (!NodeUtil::IsCellLevelNode(node))
                container = row->AppendChild(MakeRef<Tables::Cell>(sdt.Document()));
        }
        container->AppendChild(node);
        return node;
    }
    if (NodeUtil::IsInlineLevelNode(node))
        return InsertInlineNode(node, sdt, nullptr);
    throw InvalidOperationException(u"Can not insert node at this level.");
}

void StructuredDocumentTag::EnsureCorrectLastChild() {
    Node* last = LastNonAnnotationChild();
    if (!last || last->NodeType() != NodeType::Table)
        return;
    Tables::Row* row = static_cast<Tables::Table*>(last)->LastRow();
    if (!row || !row->HasOneChildOnly() || row->FirstChild()->NodeType() != NodeType::Cell)
        return;
    auto* cell = static_cast<Tables::Cell*>(row->FirstChild());
    if (cell->CellPr()->HorizontalMerge() == Tables::CellMerge::Previous)
        AppendChild(MakeRef<Paragraph>(Document()));
}

}  // namespace Quiren::Tarnel::Markup
