#include "model/lists/ListLabel.h"

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/Font.h"
#include "model/formatting/RunPr.h"
#include "model/lists/List.h"
#include "model/lists/ListFormat.h"
#include "model/lists/ListLevel.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Lists {

ListLabel::ListLabel(Paragraph* paragraph) noexcept : OwnedObject(paragraph), paragraph_(paragraph) {}

ListLabel::~ListLabel() {
    OwnedObject::Disown(font_);
}

void ListLabel::SetLabelStringAndValue(Array<String> fragments, Array<String> arabicNumbers,
                                       Ref<ListNumberState> state, bool final) {
    if (final) {
        fragmentsFinal_ = std::move(fragments);
        arabicFinal_ = std::move(arabicNumbers);
        stateFinal_ = std::move(state);
        return;
    }
    fragments_ = std::move(fragments);
    arabic_ = std::move(arabicNumbers);
    state_ = std::move(state);
}

String ListLabel::Join(const Array<String>& fragments) {
    if (fragments.IsNull())
        return String(u"");
    std::u16string text;
    for (int32_t i = 0; i < fragments.Length(); ++i)
        if (!fragments[i].IsNull())
            text.append(fragments[i].Data(), static_cast<size_t>(fragments[i].Length()));
    return String(text);
}

String ListLabel::LabelString() const {
    auto* document = dynamic_cast<Document*>(paragraph_->Document());
    return document && document->RevisionsView() == RevisionsView::Final ? LabelStringFinal()
                                                                         : LabelStringOriginal();
}

ListTrailingCharacter ListLabel::TrailingCharacter() const {
    ListLevel* level = state_ ? state_->GetListLevel() : nullptr;
    return level ? level->TrailingCharacter() : ListTrailingCharacter::Nothing;
}

ListTrailingCharacter ListLabel::TrailingCharacterFinal() const {
    ListLevel* level = stateFinal_ ? stateFinal_->GetListLevel() : nullptr;
    return level ? level->TrailingCharacter() : ListTrailingCharacter::Nothing;
}

Font* ListLabel::Font() {
    if (!font_)
        font_ = Tarnel::Font::MakeOwnedFont(this, this);
    return font_;
}

ListLevel* ListLabel::Level() const {
    return paragraph_->ListFormat()->ListLevel();
}

RunPr& ListLabel::FetchLevelRunPr() const {
    ListLevel* level = Level();
    if (!level)
        throw InvalidOperationException(
            u"Cannot change direct attributes on a list label. Paragraph doesn't belong to a list.");
    return *level->RunPr();
}

AttrValue ListLabel::GetDirectRunAttr(int32_t key) const {
    return GetDirectRunAttr(key, RevisionsView::Original);
}

AttrValue ListLabel::GetDirectRunAttr(int32_t key, RevisionsView) const {
    ListLevel* level = Level();
    return level ? level->RunPr()->GetDirectAttr(key) : AttrValue();
}

AttrValue ListLabel::FetchFromParagraphStyle(int32_t key) const {
    Style* style = paragraph_->ParagraphStyle();
    if (style && key != RunPr::kUnderline)
        return style->GetFontAttr(key, true);
    StyleCollection* styles = paragraph_->Document() ? paragraph_->Document()->Styles() : nullptr;
    if (style && style->BaseStyle())
        return style->BaseStyle()->GetFontAttr(key, true);
    if (styles) {
        if (Style* normal = styles->GetBySti(Style::kNormal, false))
            return normal->GetFontAttr(key, true);
    }
    return RunPr::FetchDefaultAttr(key);
}

AttrValue ListLabel::FetchInheritedRunAttr(int32_t key) const {
    bool fromStyle =
        key == RunPr::kUnderline || key == RunPr::kStrikeThrough || key == RunPr::kDoubleStrikeThrough;
    if (!fromStyle && (key == RunPr::kBold || key == RunPr::kItalic)) {
        ListLevel* level = Level();
        fromStyle = level && level->NumberStyle() == NumberStyle::Bullet;
    }
    if (!fromStyle) {
        AttrValue own = paragraph_->ParagraphBreakRunPr()->GetDirectAttr(key);
        if (!own.IsNull()) {
            if (own.GetKind() != AttrValue::Kind::BoolEx)
                return own;
            int32_t toggle = own.AsBoolEx().Value();
            if (toggle != AttrBoolEx::kSameAsInherited && toggle != AttrBoolEx::kOppositeOfInherited)
                return own;
            AttrValue inherited = FetchFromParagraphStyle(key);
            bool base = !inherited.IsNull() && inherited.GetKind() == AttrValue::Kind::BoolEx &&
                        inherited.AsBoolEx().Value() == AttrBoolEx::kTrue;
            return AttrValue::FromBoolEx(
                AttrBoolEx::FromBool(toggle == AttrBoolEx::kSameAsInherited ? base : !base));
        }
    }
    return FetchFromParagraphStyle(key);
}

void ListLabel::SetRunAttr(int32_t key, AttrValue value) {
    FetchLevelRunPr().SetAttr(key, std::move(value));
}

void ListLabel::RemoveRunAttr(int32_t key) {
    FetchLevelRunPr().Remove(key);
}

void ListLabel::ClearRunAttrs() {
    FetchLevelRunPr().Clear();
}

Ref<RunPr> ListLabel::GetExpandedRunPr(bool includeLevelAttrs, int32_t flags) const {
    constexpr int32_t kFinalViewFlag = 8;
    Ref<RunPr> result = paragraph_->GetExpandedParagraphBreakRunPr(flags);
    for (int32_t key : {RunPr::kUnderline, RunPr::kHidden, RunPr::kShading})
        result->Remove(key);
    if (!includeLevelAttrs) {
        result->Remove(RunPr::kStrikeThrough);
        result->Remove(RunPr::kDoubleStrikeThrough);
    }
    ListLevel* level = paragraph_->GetListLevel((flags & kFinalViewFlag) != 0);
    if (!level)
        return result;
    if (level->NumberStyle() == NumberStyle::Bullet) {
        result->Remove(RunPr::kItalic);
        result->Remove(RunPr::kBold);
    }
    if (level->RunPr()->ContainsKey(RunPr::kIstd) && paragraph_->Document()) {
        if (Style* normal = paragraph_->Document()->Styles()->GetBySti(Style::kNormal, false))
            normal->RunPr()->MirrorTo(*result, RunPr::kSize);
    }
    if (includeLevelAttrs)
        level->RunPr()->ExpandTo(result.Get());
    return result;
}

}  // namespace Quiren::Tarnel::Lists
