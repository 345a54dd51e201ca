// Recomputes the twip indents and spacings of paragraphs from their character-unit and line-unit
// values: a character unit is the Normal style's font size, a line unit the story's line pitch.
// A document visitor: the document start (the styles and the character unit), the story start
// (the line unit), then the paragraphs.
#pragma once

#include <cstdint>

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class ParaPr;

class UnitConverter : public DocumentVisitor {
public:
    // 12 points in twips: the line unit without a document grid.
    static constexpr int32_t kDefaultLineUnit = 240;

    // DocumentVisitor:
    VisitorAction VisitDocumentStart(Document* document) override;
    VisitorAction VisitBodyStart(Body* body) override;
    VisitorAction VisitHeaderFooterStart(HeaderFooter* headerFooter) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;

    // Sets the twip keys of `pr` from the unit keys it holds (a unit value of 0 is skipped; under
    // the exact line spacing rule a positive space before or after stays); `fontSizeTwips` is the
    // unit of the first-line indent.
    void Convert(ParaPr& pr, int32_t fontSizeTwips) const;

    [[nodiscard]] int32_t CharacterUnit() const noexcept { return characterUnit_; }
    [[nodiscard]] int32_t LineUnit() const noexcept { return lineUnit_; }

private:
    int32_t characterUnit_ = 0;
    int32_t lineUnit_ = kDefaultLineUnit;
};

}  // namespace Quiren::Tarnel
