#include "model/validation/UnitConverter.h"

#include "base/util/MathUtil.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

// Half-points to twips.
constexpr int32_t kTwipsPerHalfPoint = 10;

int32_t SizeOf(const AttrValue& size) {
    return size.IsNull() ? 0 : size.AsInt32() * kTwipsPerHalfPoint;
}

}  // namespace

void UnitConverter::Convert(ParaPr& pr, int32_t fontSizeTwips) const {
    struct Unit {
        int32_t unitKey;
        int32_t twipKey;
        int32_t size;
        bool isSpacing;
    };
    const Unit units[] = {
        {ParaPr::kLineUnitBefore, ParaPr::kSpaceBefore, lineUnit_, true},
        {ParaPr::kLineUnitAfter, ParaPr::kSpaceAfter, lineUnit_, true},
        {ParaPr::kCharacterUnitRightIndent, ParaPr::kRightIndent, characterUnit_, false},
        {ParaPr::kCharacterUnitLeftIndent, ParaPr::kLeftIndent, characterUnit_, false},
        {ParaPr::kCharacterUnitFirstLineIndent, ParaPr::kFirstLineIndent, fontSizeTwips, false},
    };
    bool exact = pr.LineSpacingRule() == LineSpacingRule::Exactly;
    for (const Unit& unit : units) {
        AttrValue value = pr.GetDirectAttr(unit.unitKey);
        if (value.IsNull() || value.AsInt32() == 0)
            continue;
        if (unit.isSpacing && exact) {
            AttrValue current = pr.GetDirectAttr(unit.twipKey);
            if (!current.IsNull() && current.AsInt32() > 0)
                continue;
        }
        double twips = value.AsInt32() / 100.0 * unit.size;
        pr.SetAttr(unit.twipKey, AttrValue::FromInt32(MathUtil::DoubleToInt(twips)));
    }
    // FIXME: how a hanging indent in character units moves the left indent is not settled; the
    // two indents are converted as they are.
}

VisitorAction UnitConverter::VisitDocumentStart(Document* document) {
    StyleCollection* styles = document->Styles();
    characterUnit_ =
        SizeOf(styles->GetByIstd(StyleCollection::kNormalIstd, false)
                   ? styles->GetByIstd(StyleCollection::kNormalIstd, false)->GetFontAttr(RunPr::kSize, true)
                   : styles->DefaultRunPr()->FetchAttr(RunPr::kSize));
    for (int32_t i = 0; i < styles->Count(); ++i) {
        Style* style = styles->StyleAt(i);
        if (style->Type() == StyleType::Paragraph)
            Convert(*style->ParaPr(), SizeOf(style->GetFontAttr(RunPr::kSize, true)));
    }
    return VisitorAction::Continue;
}

VisitorAction UnitConverter::VisitBodyStart(Body*) {
    // FIXME: the section's line pitch when its document grid is on, once sections carry their
    // attributes.
    lineUnit_ = kDefaultLineUnit;
    return VisitorAction::Continue;
}

VisitorAction UnitConverter::VisitHeaderFooterStart(HeaderFooter*) {
    lineUnit_ = kDefaultLineUnit;
    return VisitorAction::Continue;
}

VisitorAction UnitConverter::VisitParagraphStart(Paragraph* paragraph) {
    const IRunAttrSource* source = paragraph;
    for (Node* child = paragraph->FirstChild(); child; child = child->NextSibling()) {
        if (auto* inlineNode = dynamic_cast<const Inline*>(child)) {
            source = inlineNode;
            break;
        }
    }
    AttrValue size = source->GetDirectRunAttr(RunPr::kSize);
    if (size.IsNull())
        size = source->FetchInheritedRunAttr(RunPr::kSize);
    Convert(*paragraph->ParaPr(), SizeOf(size));
    return VisitorAction::Continue;
}

// Declared with Paragraph, which sits below this folder.
void Paragraph::UpdateFromUnits() {
    auto* document = dynamic_cast<Tarnel::Document*>(Document());
    Section* section = ParentSection();
    if (!document || !section)
        return;
    UnitConverter converter;
    converter.VisitDocumentStart(document);
    Story* story = ParentStory();
    if (story && story->NodeType() == NodeType::Body)
        converter.VisitBodyStart(static_cast<Body*>(story));
    else if (story && story->NodeType() == NodeType::HeaderFooter)
        converter.VisitHeaderFooterStart(static_cast<HeaderFooter*>(story));
    converter.VisitParagraphStart(this);
}

}  // namespace Quiren::Tarnel
