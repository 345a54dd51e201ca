// ListLabelUtil: the label walk's decisions for one paragraph.
#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabel.h"
#include "model/lists/ListLabelUtil.h"
#include "model/lists/ListNumberGenerator.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/settings/DocPr.h"
#include "model/tables/Cell.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Lists {

namespace {

int32_t ListIdIn(const Paragraph& paragraph, RevisionsView view) {
    AttrValue value = paragraph.FetchParaAttr(ParaPr::kListId, view);
    return value.IsNull() ? 0 : value.AsInt32();
}

RevisionsView ViewOf(bool final) {
    return final ? RevisionsView::Final : RevisionsView::Original;
}

bool IsMergedToPrevious(const Paragraph& paragraph) {
    Tables::Cell* cell = paragraph.ParentCell();
    return cell && cell->CellPr()->IsMergedToPrevious();
}

}  // namespace

bool ListLabelUtil::ContainsNonPageBreakChars(const String& text) noexcept {
    for (int32_t i = 0; i < text.Length(); ++i)
        if (text[i] != u'\f')
            return true;
    return false;
}

bool ListLabelUtil::IsActionUpdateAndSet(const Paragraph& paragraph) {
    if (paragraph.IsInCell())
        return true;
    DocumentBase* document = paragraph.Document();
    return document && document->DocPr()->CompatibilityOptions().SplitPgBreakAndParaMark();
}

int32_t ListLabelUtil::AnalyzeEmptinessAndPageBreaksInParagraph(const Paragraph& paragraph) {
    int32_t result = 0;
    for (Node* child = paragraph.FirstChild(); child; child = child->NextSibling()) {
        switch (child->NodeType()) {
            case NodeType::BookmarkStart:
            case NodeType::BookmarkEnd:
            case NodeType::EditableRangeStart:
            case NodeType::EditableRangeEnd:
                continue;
            case NodeType::Run: {
                const String& text = static_cast<Run*>(child)->Text();
                if (String::IsNullOrEmpty(text))
                    continue;
                if (IsActionUpdateAndSet(paragraph) || ContainsNonPageBreakChars(text))
                    return static_cast<int32_t>(ListLabelAction::UpdateAndSet);
                result = static_cast<int32_t>(ListLabelAction::UpdateOnly);
                continue;
            }
            default:
                return static_cast<int32_t>(ListLabelAction::UpdateAndSet);
        }
    }
    return result;
}

ListLabelAction ListLabelUtil::GetListLabelAction(Paragraph& paragraph, bool final) {
    if (final && paragraph.IsDeleteRevision())
        return ListLabelAction::Skip;
    if (!final && paragraph.IsInsertRevision())
        return ListLabelAction::Skip;
    if (ListIdIn(paragraph, ViewOf(final)) == 0)
        return ListLabelAction::Skip;
    if (paragraph.IsInCell() && IsMergedToPrevious(paragraph))
        return ListLabelAction::Skip;
    if (int32_t r = AnalyzeEmptinessAndPageBreaksInParagraph(paragraph))
        return static_cast<ListLabelAction>(r);
    if (!paragraph.IsEndOfSection() || paragraph.IsEndOfDocument())
        return ListLabelAction::UpdateAndSet;
    CompositeNode* parent = paragraph.ParentNode();
    bool inMarkup = parent && (parent->NodeType() == NodeType::SmartTag ||
                               parent->NodeType() == NodeType::StructuredDocumentTag);
    return inMarkup ? ListLabelAction::UpdateAndSet : ListLabelAction::Skip;
}

bool ListLabelUtil::UpdateParagraphListLabel(Paragraph& paragraph, ListNumberGenerator& generator,
                                             bool final) {
    ListLabelAction action = GetListLabelAction(paragraph, final);
    int32_t idOriginal = ListIdIn(paragraph, RevisionsView::Original);
    int32_t idFinal = ListIdIn(paragraph, RevisionsView::Final);
    int32_t id = final ? idFinal : idOriginal;
    if (idOriginal != idFinal && !paragraph.ParaPr()->HasFormatRevision())
        id = idFinal;
    DocumentBase* document = paragraph.Document();
    List* list = document ? document->Lists()->GetListByListId(id) : nullptr;
    if (!list)
        action = ListLabelAction::Skip;
    if (action != ListLabelAction::Skip) {
        AttrValue level = paragraph.FetchParaAttr(ParaPr::kListLevel, ViewOf(final));
        ListNumberState* state = generator.GetNextListNumberState(list, level.IsNull() ? 0 : level.AsInt32());
        state->SetLocaleId(paragraph.ParagraphBreakFont()->LocaleId());
        if (action == ListLabelAction::UpdateAndSet) {
            Array<String> fragments = BuildListLabelFragments(*state, false);
            Array<String> arabic = BuildListLabelFragments(*state, true);
            ListLabel* label = paragraph.ListLabel();
            label->SetLabelStringAndValue(fragments, arabic, state->Snapshot(), final);
            if (!final)
                label->SetLabelStringAndValue(fragments, arabic, state->Snapshot(), true);
            return true;
        }
    }
    paragraph.ResetListLabel(final);
    if (!final)
        paragraph.ResetListLabel(true);
    return action != ListLabelAction::Skip;
}

}  // namespace Quiren::Tarnel::Lists
