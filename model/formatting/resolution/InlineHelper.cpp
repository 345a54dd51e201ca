#include "model/formatting/resolution/InlineHelper.h"

#include "model/formatting/FormatRevision.h"
#include "model/formatting/Shading.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Inline.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kSizeKeys[] = {RunPr::kSize, RunPr::kSizeBi};
constexpr int32_t kFontNameKeys[] = {230, 270, 235, 240};

StyleCollection* StylesOf(const DocumentBase* document) noexcept {
    return document ? document->Styles() : nullptr;
}

bool IsTrue(const AttrValue& value) {
    if (value.GetKind() == AttrValue::Kind::BoolEx)
        return (value.AsBoolEx().Value() & 1) != 0;
    return value.GetKind() == AttrValue::Kind::Bool && value.AsBool();
}

// A toggle of the character style meets the paragraph style's: they combine by exclusive or,
// unless the document default is on.
AttrValue ResolveToggle(const StyleCollection& styles, const Style* paraStyle, int32_t key,
                        const AttrValue& characterValue) {
    AttrValue paraValue = paraStyle ? paraStyle->GetFontAttr(key, false) : AttrValue();
    if (paraValue.GetKind() != AttrValue::Kind::BoolEx)
        return characterValue;
    AttrValue documentDefault = styles.DefaultRunPr()->GetDirectAttr(key);
    if (documentDefault.IsNull())
        documentDefault = RunPr::GetDefaultAttr(key);
    if (IsTrue(documentDefault))
        return documentDefault;
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(IsTrue(characterValue) != IsTrue(paraValue)));
}

const Paragraph* ParagraphOf(const Node& node) {
    if (node.NodeType() == NodeType::Paragraph)
        return static_cast<const Paragraph*>(&node);
    return static_cast<const Paragraph*>(node.GetAncestor(NodeType::Paragraph));
}

}  // namespace

Style* InlineHelper::GetCharacterStyle(const DocumentBase* document, const RunPr& runAttrs, bool fetch) {
    StyleCollection* styles = StylesOf(document);
    if (!styles)
        return nullptr;
    AttrValue istd = runAttrs.GetDirectAttr(RunPr::kIstd);
    if (fetch)
        return styles->FetchByIstd(
            istd.IsNull() ? StyleCollection::kDefaultParagraphFontIstd : istd.AsInt32(),
            StyleCollection::kDefaultParagraphFontIstd);
    return istd.IsNull() ? nullptr : styles->GetByIstd(istd.AsInt32(), false);
}

Style* InlineHelper::GetParaStyle(const Paragraph* paragraph, int32_t flags) {
    if (!paragraph)
        return nullptr;
    bool final = (flags & (kFinalView | kRevisionView)) != 0;
    return paragraph->GetParagraphStyle(final ? RevisionsView::Final : RevisionsView::Original);
}

Ref<RunPr> InlineHelper::GetExpandedRunPr(const Node& inlineNode, const RunPr& runPr, int32_t flags) {
    Ref<RunPr> result = RunPr::Create();
    ExpandRunPr(inlineNode.Document(), ParagraphOf(inlineNode), runPr, *result, flags);
    return result;
}

void InlineHelper::ExpandRunPr(const Paragraph& paragraph, RunPr& target, int32_t flags) {
    ExpandRunPr(paragraph.Document(), &paragraph, *paragraph.ParagraphBreakRunPr(), target, flags);
}

void InlineHelper::ExpandRunPr(const DocumentBase* document, const Paragraph* paragraph,
                               const RunPr& runAttrs, RunPr& target, int32_t flags) {
    StyleCollection* styles = StylesOf(document);
    Style* characterStyle = GetCharacterStyle(document, runAttrs, false);
    Style* paraStyle = nullptr;
    if (flags & kNormalParagraphStyle)
        paraStyle = styles ? styles->GetByIstd(StyleCollection::kNormalIstd, false) : nullptr;
    else
        paraStyle = GetParaStyle(paragraph, flags);
    Ref<RunPr> source = runAttrs.GetSourceRunPr(flags);
    if ((flags & kFinalView) && runAttrs.HasFormatRevision())
        target.SetFormatRevision(
            StaticCast<FormatRevision>(runAttrs.FormatRevision()->DeepCloneComplexAttr()));

    if (flags & kIncludeClassDefaults)
        RunPr::Defaults().ExpandTo(&target);
    if ((flags & kUseDocumentDefaults) && styles)
        styles->DefaultRunPr()->ExpandTo(&target);
    if (!(flags & kSkipTableStyle)) {
        Tables::Cell* cell = paragraph ? paragraph->ParentCell() : nullptr;
        if (TableStyle* tableStyle = cell ? paragraph->ParentTableStyle() : nullptr)
            tableStyle->ExpandRunPr(cell, target);
    }
    // FIXME: the table size rule (a size noted so far adds flag 2 for the paragraph style when the
    // table style ignores Normal's size) waits for the custom compatibility settings.

    bool skipDirect = (flags & kSkipDirectFormatting) != 0;
    flags &= ~kSkipDirectFormatting;
    if (paraStyle) {
        if (paraStyle->Type() == StyleType::Character && styles)
            paraStyle = styles->GetBySti(Style::kNormal, true);
        if (paraStyle)
            paraStyle->ExpandRunPr(target, flags & ~(kUseDocumentDefaults | kIncludeClassDefaults));
    }
    if (characterStyle && characterStyle->Type() != StyleType::Paragraph) {
        if ((flags & kHyperlinkCapsAndFonts) && characterStyle->StyleIdentifier() == Style::kHyperlink) {
            bool caps =
                characterStyle->GetFontAttr(RunPr::kAllCaps, true).GetKind() == AttrValue::Kind::BoolEx &&
                IsTrue(characterStyle->GetFontAttr(RunPr::kAllCaps, true));
            bool smallCaps = IsTrue(characterStyle->GetFontAttr(RunPr::kSmallCaps, true));
            if ((!target.ContainsKey(RunPr::kAllCaps) && caps) ||
                (!target.ContainsKey(RunPr::kSmallCaps) && smallCaps))
                target.SetAttr(RunPr::kAllCaps, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
            for (int32_t key : kFontNameKeys) {
                AttrValue name = characterStyle->GetFontAttr(key, false);
                if (!name.IsNull())
                    target.SetAttr(key, name);
            }
        } else {
            characterStyle->ExpandRunPr(target, flags & kFinalView);
        }
    }
    if (!skipDirect) {
        source->ExpandTo(&target);
        source->ThemeColorInheritanceHack(target);
    }
    // FIXME: a solid text fill of the styles gives way to the run's own colour, once DrawingML
    // fills exist.
    if (!(flags & kSkipCommentSize) && styles && paragraph && paragraph->GetAncestor(NodeType::Comment)) {
        if (Style* balloon = styles->GetBySti(Style::kBalloonText, false))
            balloon->RunPr()->MirrorTo(target, kSizeKeys);
    }
}

AttrValue InlineHelper::FetchAttr(const IRunAttrSource* source, int32_t key, RevisionsView view) {
    if (!source)
        return AttrValue();
    AttrValue direct = source->GetDirectRunAttr(key, view);
    if (direct.GetKind() == AttrValue::Kind::BoolEx)
        return AttrValue::FromBoolEx(direct.AsBoolEx().ResolveFetchInheritedRunAttr(*source, key));
    if (!direct.IsNull())
        return direct;
    return source->FetchInheritedRunAttr(key);
}

bool InlineHelper::GetBool(const IRunAttrSource* source, int32_t key) {
    AttrValue value = FetchAttr(source, key);
    if (value.GetKind() == AttrValue::Kind::BoolEx)
        return value.AsBoolEx().ToBool();
    return !value.IsNull() && value.AsBool();
}

AttrValue InlineHelper::FetchInheritedAttr(const DocumentBase* document, const Paragraph* paragraph,
                                           const RunPr& runAttrs, int32_t key) {
    StyleCollection* styles = StylesOf(document);
    if (!styles)
        return RunPr::GetDefaultAttr(key);
    Style* paraStyle = GetParaStyle(paragraph, 0);
    Style* characterStyle = GetCharacterStyle(document, runAttrs, false);
    if (characterStyle && characterStyle->Type() == StyleType::Character) {
        AttrValue value = characterStyle->GetFontAttr(key, false);
        if (value.GetKind() == AttrValue::Kind::BoolEx)
            return ResolveToggle(*styles, paraStyle, key, value);
        if (!value.IsNull())
            return value;
    }
    if (paraStyle) {
        AttrValue value = paraStyle->GetFontAttr(key, false);
        if (!value.IsNull())
            return value;
    }
    if (Tables::Cell* cell = paragraph ? paragraph->ParentCell() : nullptr) {
        if (TableStyle* tableStyle = paragraph->ParentTableStyle()) {
            AttrValue value = tableStyle->GetRunAttr(key, cell);
            if (!value.IsNull())
                return value;
        }
    }
    // FIXME: the shape style's font colour, once shapes have styles.
    AttrValue documentDefault = styles->DefaultRunPr()->GetDirectAttr(key);
    if (!documentDefault.IsNull())
        return documentDefault;
    return RunPr::GetDefaultAttr(key);
}

// Declared with the inline nodes, which sit below this folder.
AttrValue Inline::FetchInheritedRunAttr(int32_t key) const {
    return InlineHelper::FetchInheritedAttr(Document(), ParentParagraph(), *RunPr(), key);
}

Ref<RunPr> Inline::GetExpandedRunPr(int32_t flags) const {
    return InlineHelper::GetExpandedRunPr(*this, *RunPr(), flags);
}

Style* Inline::CharacterStyle() const {
    return InlineHelper::GetCharacterStyle(Document(), *RunPr(), true);
}

AttrValue Math::OfficeMath::FetchInheritedRunAttr(int32_t key) const {
    return InlineHelper::FetchInheritedAttr(Document(), ParentParagraph(), *RunPr(), key);
}

Ref<RunPr> Math::OfficeMath::GetExpandedRunPr(int32_t flags) const {
    return InlineHelper::GetExpandedRunPr(*this, *RunPr(), flags);
}

Ref<RunPr> Paragraph::GetExpandedParagraphBreakRunPr(int32_t flags) const {
    Ref<RunPr> result = RunPr::Create();
    InlineHelper::ExpandRunPr(*this, *result, flags);
    return result;
}

bool Paragraph::BreakIsStyleSeparator() const {
    return InlineHelper::GetBool(ParagraphBreakRunPr(), RunPr::kHidden) &&
           InlineHelper::GetBool(ParagraphBreakRunPr(), RunPr::kSpecVanish);
}

bool Inline::IsHiddenOrDeleted() const {
    return IsDeleteRevision() || InlineHelper::GetBool(this, RunPr::kHidden);
}

Ref<Shading> InlineHelper::TopVisibleShading(const IRunAttrSource* source) {
    const auto visible = [](const AttrValue& value) {
        auto* shading = value.As<Shading>();
        return Ref<Shading>(shading && shading->IsVisible() ? shading : nullptr);
    };
    if (Ref<Shading> own = visible(FetchAttr(source, RunPr::kShading)))
        return own;
    const auto* node = dynamic_cast<const Node*>(source);
    if (!node)
        return nullptr;
    for (const Node* current = node; current; current = current->ParentNode()) {
        if (current->NodeType() == NodeType::Paragraph)
            return visible(static_cast<const Paragraph*>(current)->FetchParaAttr(ParaPr::kShading));
    }
    return nullptr;
}

}  // namespace Quiren::Tarnel
