#include "drawing/shapes/ShapeBase.h"

#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel::Drawing {

ShapeBase::ShapeBase(const ShapeBase& other)
    : CompositeNode(other),
      runPr_(other.runPr_ ? AttrCollection::Clone(*other.runPr_) : nullptr),
      isFallback_(other.isFallback_),
      shapePr_(other.shapePr_),
      id_(other.id_),
      textboxId_(other.textboxId_),
      linkedTextboxId_(other.linkedTextboxId_),
      linkedTextboxSeq_(other.linkedTextboxSeq_),
      zOrder_(other.zOrder_),
      behindText_(other.behindText_),
      isInline_(other.isInline_),
      markupLanguage_(other.markupLanguage_),
      left_(other.left_),
      top_(other.top_),
      width_(other.width_),
      height_(other.height_),
      horizontalAlignment_(other.horizontalAlignment_),
      verticalAlignment_(other.verticalAlignment_),
      relativeHorizontalPosition_(other.relativeHorizontalPosition_),
      relativeVerticalPosition_(other.relativeVerticalPosition_) {}

}  // namespace Quiren::Tarnel::Drawing
