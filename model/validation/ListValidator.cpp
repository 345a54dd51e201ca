#include "model/validation/ListValidator.h"

#include <unordered_set>
#include <vector>

#include "base/core/Enum.h"
#include "base/core/Format.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {

using Lists::List;
using Lists::ListDef;
using Lists::ListLevel;

ListValidator::ListValidator(Lists::ListCollection& lists, SaveInfo* saveInfo, IWarningCallback* callback)
    : lists_(lists), saveInfo_(saveInfo), callback_(callback) {
    // The lists are numbered 1..n already when each id translates to itself.
    for (const Ref<List>& list : lists_)
        if (lists_.GetTranslatedListId(list->ListId()) != list->ListId()) {
            translationRequired_ = true;
            break;
        }
}

void ListValidator::Warn(WarningType type, const String& text) const {
    WarningUtil::Warn(callback_, type, WarningSource::Validator, text);
}

void ListValidator::TranslateListId(ParaPr& paraPr) const {
    AttrValue value = paraPr.GetDirectAttr(ParaPr::kListId);
    if (value.IsNull() || value.AsInt32() == 0)
        return;
    paraPr.SetAttr(ParaPr::kListId, AttrValue::FromInt32(lists_.GetTranslatedListId(value.AsInt32())));
}

void ListValidator::VisitDocumentStart(DocumentBase& document) {
    if (!translationRequired_)
        return;
    StyleCollection* styles = document.Styles();
    for (int32_t i = 0; styles && i < styles->Count(); ++i)
        if (Style* style = styles->Item(i); style && style->ParaPr())
            TranslateListId(*style->ParaPr());
}

void ListValidator::VisitParagraphStart(Paragraph& paragraph) {
    if (!translationRequired_)
        return;
    ParaPr& paraPr = *paragraph.ParaPr();
    TranslateListId(paraPr);
    if (FormatRevision* revision = paraPr.FormatRevision()) {
        AttrCollection* former = revision->RevPr();
        AttrValue value = former ? former->Item(ParaPr::kListId) : AttrValue();
        if (!value.IsNull() && value.AsInt32() != 0)
            former->SetItem(ParaPr::kListId,
                            AttrValue::FromInt32(lists_.GetTranslatedListId(value.AsInt32())));
    }
}

void ListValidator::VisitDocumentEnd() {
    if (translationRequired_) {
        lists_.RemoveTranslation();
        translationRequired_ = false;
    }
    RemoveRepeatedDefinitions();
    ValidateListDefs();
    bool sorted = true;
    for (int32_t i = 1; i < lists_.ListDefCount() && sorted; ++i)
        sorted = lists_.GetListDefByIndex(i - 1)->ListDefId() < lists_.GetListDefByIndex(i)->ListDefId();
    if (!sorted)
        lists_.SortListDefsById();
    // FIXME: picture bullets of zero size keep it until shapes can fix a zero size.
    CheckDurableIds();
}

void ListValidator::RemoveRepeatedDefinitions() {
    std::unordered_set<int32_t> seen;
    std::vector<const ListDef*> repeated;
    for (int32_t i = 0; i < lists_.ListDefCount(); ++i) {
        const ListDef* definition = lists_.GetListDefByIndex(i);
        if (!seen.insert(definition->ListDefId()).second)
            repeated.push_back(definition);
    }
    for (const ListDef* definition : repeated) {
        lists_.RemoveListDef(definition);
        Warn(WarningType::MinorFormattingLoss, u"Non-unique list definition removed.");
    }
}

bool ListValidator::IsCustomNumberStyleSupported() const {
    if (!saveInfo_)
        return true;
    SaveFormat format = saveInfo_->SaveFormat();
    if (saveInfo_->IsOoxmlFormat())
        return saveInfo_->OoxmlCompliance() != Saving::OoxmlCompliance::Ecma376_2006;
    return format != SaveFormat::Doc && format != SaveFormat::Dot && format != SaveFormat::WordML &&
           format != SaveFormat::Rtf;
}

void ListValidator::ValidateListDefs() {
    bool customSupported = IsCustomNumberStyleSupported();
    std::vector<ListDef*> snapshot;
    snapshot.reserve(static_cast<size_t>(lists_.ListDefCount()));
    for (int32_t i = 0; i < lists_.ListDefCount(); ++i)
        snapshot.push_back(lists_.GetListDefByIndex(i));
    for (ListDef* definition : snapshot) {
        Lists::ListLevelCollection* levels = definition->Levels();
        for (int32_t i = 0; levels && i < levels->Count(); ++i) {
            ListLevel& level = *levels->Item(i);
            const String& format = level.NumberFormat();
            if (level.NumberStyle() == NumberStyle::Bullet && format.Length() > 0 && format.View()[0] < 10)
                level.SetNumberFormat(String(u""));
            if (level.NumberStyle() == NumberStyle::Custom && !customSupported) {
                WarningUtil::Warn(callback_, WarningType::MinorFormattingLoss, WarningSource::Validator,
                                  u"The number style {0} is not supported by the {1} file format.",
                                  Enum::GetName(NumberStyle::Custom), Enum::GetName(saveInfo_->SaveFormat()));
                level.SetNumberStyle(NumberStyle::Arabic);
            }
        }
        // A link to a list style whose own list definition links nowhere leads nowhere.
        if (Style* style = definition->Style()) {
            List* list = style->GetListInternal();
            ListDef* linked = list ? list->ListDef() : nullptr;
            if (linked && linked->ListStyleIstd() == ListDef::kNoListIstd)
                definition->SetListStyleIstd(ListDef::kNoListIstd);
        }
    }
}

void ListValidator::CheckDurableIds() {
    const auto* ooxml =
        saveInfo_ ? dynamic_cast<const Saving::OoxmlSaveOptions*>(&saveInfo_->SaveOptions()) : nullptr;
    if (ooxml && ooxml->UserSetCompliance() &&
        saveInfo_->OoxmlCompliance() == Saving::OoxmlCompliance::Ecma376_2006)
        return;
    std::unordered_set<int32_t> seen;
    for (const Ref<List>& list : lists_) {
        if (list->DurableId() == 0)
            continue;
        if (saveInfo_)
            Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(saveInfo_->Document(), 16);
        if (!seen.insert(list->DurableId()).second)
            list->SetDurableId(0);
    }
}

}  // namespace Quiren::Tarnel
