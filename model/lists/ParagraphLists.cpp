// The list members of Paragraph, defined here because the list model sits above the node tree.
#include "model/formatting/ParaPr.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListFormat.h"
#include "model/lists/ListLabel.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {

Lists::ListFormat* Paragraph::ListFormat() {
    if (!listFormat_)
        listFormat_.Reset(new Lists::ListFormat(this, this, this, Document()->Lists(), this));
    return static_cast<Lists::ListFormat*>(listFormat_.Get());
}

Lists::ListLabel* Paragraph::ListLabel() {
    if (!listLabel_)
        listLabel_.Reset(new Lists::ListLabel(this));
    return static_cast<Lists::ListLabel*>(listLabel_.Get());
}

void Paragraph::ResetListLabel(bool final) {
    if (listLabel_)
        static_cast<Lists::ListLabel*>(listLabel_.Get())
            ->SetLabelStringAndValue(Array<String>(), Array<String>(), nullptr, final);
}

void Paragraph::CloneListLabelStringAndValueIfNeeded(Paragraph& source) {
    if (!source.listLabel_)
        return;
    auto* from = static_cast<Lists::ListLabel*>(source.listLabel_.Get());
    if (!from->LabelFragmentsOriginal().IsNull() && from->NumberState())
        ListLabel()->SetLabelStringAndValue(from->LabelFragmentsOriginal(),
                                            from->LabelArabicNumbersOriginal(),
                                            from->NumberState()->Snapshot(), false);
    if (!from->LabelFragmentsFinal().IsNull() && from->NumberStateFinal())
        ListLabel()->SetLabelStringAndValue(from->LabelFragmentsFinal(), from->LabelArabicNumbersFinal(),
                                            from->NumberStateFinal()->Snapshot(), true);
}

Lists::ListLevel* Paragraph::GetListLevel(bool final) const {
    RevisionsView view = final ? RevisionsView::Final : RevisionsView::Original;
    AttrValue listId = FetchParaAttr(Tarnel::ParaPr::kListId, view);
    if (listId.IsNull() || listId.AsInt32() == 0 || !Document())
        return nullptr;
    AttrValue level = FetchParaAttr(Tarnel::ParaPr::kListLevel, view);
    Lists::List* list = Document()->Lists()->FetchListByListId(listId.AsInt32());
    return list->GetListLevelOverrideAware(level.IsNull() ? 0 : level.AsInt32());
}

AttrValue Paragraph::GetDirectListLevelParaAttr(int32_t key, RevisionsView view) const {
    DocumentBase* document = Document();
    if (!document)
        return AttrValue();
    Lists::ListLevel* level = document->Lists()->GetDirectListLevel(*paraPr_, view);
    return level ? level->ParaPr()->GetDirectAttr(key) : AttrValue();
}

void Paragraph::ExpandDirectList(const Tarnel::ParaPr& source, Tarnel::ParaPr& target) const {
    if (DocumentBase* document = Document())
        document->Lists()->ExpandDirectList(source, target);
}

}  // namespace Quiren::Tarnel
