// Recomputes the twip indents and spacings of paragraphs from their character-unit and line-unit
// values: a character unit is half the Normal style's font size in twips, a line unit the story's
// line pitch (the section's document grid in the body, 12 points elsewhere). A document visitor:
// the document start (the styles, then the character unit), the story start (the line unit), then
// the paragraphs.
#pragma once

#include <cstdint>

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class ParaPr;
class Style;

class UnitConverter : public DocumentVisitor {
public:
    // 12 points in twips: the line unit without a document grid.
    static constexpr int32_t kDefaultLineUnit = 240;
    // The character unit the styles are converted with, before the document's is known.
    static constexpr int32_t kDefaultCharacterUnit = 100;

    // DocumentVisitor:
    VisitorAction VisitDocumentStart(Document* document) override;
    VisitorAction VisitBodyStart(Body* body) override;
    VisitorAction VisitHeaderFooterStart(HeaderFooter* headerFooter) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;

    // Sets the twip keys of `pr` from the unit keys it holds (a unit value of 0 is skipped; under
    // the exact line spacing rule a positive space before or after stays); `fontSizeTwips` is the
    // unit of the first-line indent. Returns whether the left or the first-line indent was set.
    bool Convert(ParaPr& pr, int32_t fontSizeTwips) const;

    [[nodiscard]] int32_t CharacterUnit() const noexcept { return characterUnit_; }
    [[nodiscard]] int32_t LineUnit() const noexcept { return lineUnit_; }

private:
    void ConvertStyle(Style& style) const;

    int32_t characterUnit_ = kDefaultCharacterUnit;
    int32_t lineUnit_ = kDefaultLineUnit;
};

}  // namespace Quiren::Tarnel
