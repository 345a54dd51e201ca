#include "model/validation/UnitConverter.h"

#include "base/util/MathUtil.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/SectPr.h"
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

struct UnitPair {
    int32_t unitKey;
    int32_t twipKey;
};

// In the order they are converted.
constexpr UnitPair kUnitPairs[] = {
    {ParaPr::kLineUnitBefore, ParaPr::kSpaceBefore},
    {ParaPr::kLineUnitAfter, ParaPr::kSpaceAfter},
    {ParaPr::kCharacterUnitRightIndent, ParaPr::kRightIndent},
    {ParaPr::kCharacterUnitLeftIndent, ParaPr::kLeftIndent},
    {ParaPr::kCharacterUnitFirstLineIndent, ParaPr::kFirstLineIndent},
};

bool IsSpacing(int32_t unitKey) noexcept {
    return unitKey == ParaPr::kLineUnitBefore || unitKey == ParaPr::kLineUnitAfter;
}

// Converts one pair; false when nothing was set. `skipZero`: a unit value of 0 is ignored.
bool ConvertPair(ParaPr& pr, const UnitPair& pair, int32_t factor, bool skipZero) {
    if (IsSpacing(pair.unitKey) && pr.LineSpacingRule() == LineSpacingRule::Exactly) {
        AttrValue current = pr.GetDirectAttr(pair.twipKey);
        if (!current.IsNull() && current.AsInt32() > 0)
            return false;
    }
    AttrValue value = pr.GetDirectAttr(pair.unitKey);
    if (value.IsNull() || (skipZero && value.AsInt32() == 0))
        return false;
    pr.SetAttr(pair.twipKey, AttrValue::FromInt32(MathUtil::DoubleToInt(value.AsInt32() / 100.0 * factor)));
    return true;
}

}  // namespace

bool UnitConverter::Convert(ParaPr& pr, int32_t fontSizeTwips) const {
    bool indentSet = false;
    for (const UnitPair& pair : kUnitPairs) {
        int32_t factor = IsSpacing(pair.unitKey) ? lineUnit_
                         : pair.unitKey == ParaPr::kCharacterUnitFirstLineIndent ? fontSizeTwips
                                                                                 : characterUnit_;
        bool converted = ConvertPair(pr, pair, factor, true);
        if (converted && (pair.twipKey == ParaPr::kLeftIndent || pair.twipKey == ParaPr::kFirstLineIndent))
            indentSet = true;
    }
    return indentSet;
}

void UnitConverter::ConvertStyle(Style& style) const {
    ParaPr& pr = *style.ParaPr();
    int32_t fontSize = SizeOf(style.GetFontAttr(RunPr::kSize, true));
    for (const UnitPair& pair : kUnitPairs) {
        if (!pr.GetDirectAttr(pair.twipKey).IsNull())
            continue;
        int32_t factor = IsSpacing(pair.unitKey) ? lineUnit_
                         : pair.unitKey == ParaPr::kCharacterUnitFirstLineIndent ? fontSize
                                                                                 : characterUnit_;
        if (!ConvertPair(pr, pair, factor, false) || pair.twipKey != ParaPr::kFirstLineIndent)
            continue;
        // A value the style would inherit anyway is not kept as its own.
        AttrValue own = pr.GetDirectAttr(ParaPr::kFirstLineIndent);
        AttrValue inherited = style.FetchInheritedParaAttr(ParaPr::kFirstLineIndent);
        if (!inherited.IsNull() && inherited.AsInt32() == own.AsInt32())
            pr.Remove(ParaPr::kFirstLineIndent);
    }
}

VisitorAction UnitConverter::VisitDocumentStart(Document* document) {
    StyleCollection* styles = document->Styles();
    // The styles are converted with the starting units, before the document's are known.
    for (int32_t i = 0; i < styles->Count(); ++i) {
        Style* style = styles->StyleAt(i);
        if (style->Type() == StyleType::Paragraph && style->ParaPr())
            ConvertStyle(*style);
    }
    Style* normal = styles->GetByIstd(StyleCollection::kNormalIstd, false);
    // The size in half-points read as points, in twips, halved: ten twips per half-point.
    characterUnit_ = SizeOf(normal ? normal->GetFontAttr(RunPr::kSize, true)
                                   : styles->DefaultRunPr()->FetchAttr(RunPr::kSize));
    return VisitorAction::Continue;
}

VisitorAction UnitConverter::VisitBodyStart(Body* body) {
    lineUnit_ = kDefaultLineUnit;
    Section* section = body->ParentSection();
    if (section && section->SectPr() && section->SectPr()->GridType() != SectionLayoutMode::Default)
        lineUnit_ = section->SectPr()->LinePitch();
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
    ParaPr& pr = *paragraph->ParaPr();
    if (!Convert(pr, SizeOf(size)))
        return VisitorAction::Continue;
    // A hanging indent in characters moves the left indent out by its amount.
    AttrValue firstLineValue = paragraph->FetchParaAttr(ParaPr::kFirstLineIndent);
    int32_t firstLine = firstLineValue.IsNull() ? 0 : firstLineValue.AsInt32();
    if (firstLine < 0) {
        int32_t left = -firstLine;
        AttrValue characterLeft = paragraph->FetchParaAttr(ParaPr::kCharacterUnitLeftIndent);
        if (!characterLeft.IsNull() && characterLeft.AsInt32() != 0)
            left += pr.GetDirectAttr(ParaPr::kLeftIndent).IsNull() ? 0 : pr.GetDirectAttr(ParaPr::kLeftIndent).AsInt32();
        pr.SetAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(left));
    }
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
