// The base of the drawing nodes (shapes and group shapes). Every stored property of a shape lives
// in its ShapePr; the properties that VML and DrawingML keep differently are answered by the
// shape's graphic (a VmlNode over the ShapePr, or the DrawingML node).
//
// Attribute access resolves in three steps: the shape's own value, else the template of its shape
// type (ShapeTypeLibrary), else the ShapePr default; a key known to none of them reads as null. A
// resolved value of another kind than a property expects raises InvalidCastException. String
// properties never return null and refuse null with ArgumentNullException "value".
#pragma once

#include <cstdint>
#include <optional>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "base/drawing/Point.h"
#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"
#include "base/drawing/Size.h"
#include "base/drawing/SizeF.h"
#include "drawing/graphic/Graphic.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeHorizontalSize.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/RelativeVerticalSize.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "drawing/shapes/ConnectorType.h"
#include "drawing/shapes/FlipOrientation.h"
#include "drawing/shapes/LayoutFlow.h"
#include "drawing/shapes/ShapeMarkupLanguage.h"
#include "drawing/shapes/ShapePageFrame.h"
#include "drawing/shapes/ShapePr.h"
#include "drawing/shapes/ShapeType.h"
#include "drawing/shapes/SizeD.h"
#include "drawing/shapes/WrapSide.h"
#include "model/formatting/Font.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {
class Paragraph;
}

namespace Quiren::Tarnel::Drawing {

class ShapeBase : public CompositeNode, public IRunAttrSource, public Revisions::ITrackableNode {
public:
    // A Shape that holds a picture or a link to one; never a group.
    [[nodiscard]] virtual bool HasImage() const { return false; }
    [[nodiscard]] bool IsTextBox() const { return ShapeType() == Drawing::ShapeType::TextBox; }

    // Attribute access.
    // The store, created with the shape; a copied shape gets its own deep copy.
    [[nodiscard]] Drawing::ShapePr& ShapePr() { return *shapePr_.pr; }
    [[nodiscard]] const Drawing::ShapePr& ShapePr() const { return *shapePr_.pr; }
    // Replaces the store (readers and converters install prepared ones); null is refused.
    void SetShapePr(Ref<Drawing::ShapePr> value);
    // The value stored on this shape, or null.
    [[nodiscard]] AttrValue GetDirectShapeAttr(int32_t key) const { return shapePr_.pr->GetDirectAttr(key); }
    // The stored value, else the inherited one.
    [[nodiscard]] AttrValue FetchShapeAttr(int32_t key) const;
    // The shape type's template value, else the ShapePr default; null for a key known to neither.
    [[nodiscard]] AttrValue FetchInheritedShapeAttr(int32_t key) const;
    void SetShapeAttrInternal(int32_t key, AttrValue value) { shapePr_.pr->SetAttr(key, std::move(value)); }
    // Absent keys are ignored.
    void RemoveShapeAttrInternal(int32_t key) { shapePr_.pr->Remove(key); }

    // Graphic and markup.
    [[nodiscard]] ShapeMarkupLanguage MarkupLanguage() const noexcept { return markupLanguage_; }
    // FIXME: readers that learn the markup after creating the shape set it here; the markup is
    // meant to be fixed by the constructor.
    void SetMarkupLanguage(ShapeMarkupLanguage value) noexcept { markupLanguage_ = value; }
    // The DrawingML node, seen through its graphic face; null for a VML shape.
    // FIXME: typed as the DrawingML node once the DrawingML tree exists.
    [[nodiscard]] Graphic* DmlNode() const noexcept { return dmlNode_.Get(); }
    // The node becomes the graphic data too; null clears both, so the next read of
    // `GraphicData` makes a VmlNode.
    void SetDmlNode(Ref<Graphic> node) noexcept;
    // The graphic: the DrawingML node, else a VmlNode made on first use and kept.
    [[nodiscard]] Graphic& GraphicData() const;

    // Identity and classification.
    [[nodiscard]] int32_t Id() const { return FetchShapeAttr(ShapePr::kId).AsInt32(); }
    void SetId(int32_t value) { SetShapeAttrInternal(ShapePr::kId, AttrValue::FromInt32(value)); }
    [[nodiscard]] Drawing::ShapeType ShapeType() const { return GraphicData().ShapeType(); }
    // Stores the type for either markup.
    void SetShapeType(Drawing::ShapeType value) {
        SetShapeAttrInternal(ShapePr::kShapeType, AttrValue::FromEnum(value));
    }
    [[nodiscard]] String Name() const { return NonNull(GraphicData().Name()); }
    void SetName(const String& value);
    [[nodiscard]] String AlternativeText() const { return NonNull(GraphicData().AlternativeText()); }
    void SetAlternativeText(const String& value);
    [[nodiscard]] String Title() const { return NonNull(GraphicData().Title()); }
    void SetTitle(const String& value);
    [[nodiscard]] bool IsDecorative() const { return GraphicData().Decorative(); }
    void SetIsDecorative(bool value) { GraphicData().SetDecorative(value); }
    [[nodiscard]] bool Hidden() const { return GraphicData().Hidden(); }
    void SetHidden(bool value) { GraphicData().SetHidden(value); }
    [[nodiscard]] String ScreenTip() const { return FetchShapeAttr(ShapePr::kScreenTip).AsString(); }
    void SetScreenTip(const String& value);
    [[nodiscard]] String HRef() const { return FetchShapeAttr(ShapePr::kHRef).AsString(); }
    void SetHRef(const String& value);
    [[nodiscard]] String Target() const { return FetchShapeAttr(ShapePr::kTarget).AsString(); }
    void SetTarget(const String& value);
    // The parent when it is a paragraph, else null.
    [[nodiscard]] Paragraph* ParentParagraph() const noexcept;
    // No parent, or a parent that is neither a group nor a shape.
    [[nodiscard]] bool IsTopLevel() const noexcept;
    [[nodiscard]] bool IsGroup() const { return ShapeType() == Drawing::ShapeType::Group; }
    [[nodiscard]] bool IsImage() const { return ShapeType() == Drawing::ShapeType::Image; }
    [[nodiscard]] bool IsHorizontalRule() const { return GraphicData().IsHorizontalRule(); }
    [[nodiscard]] bool IsWordArt() const { return GraphicData().IsWordArt(); }
    [[nodiscard]] bool CanHaveImage() const { return ShapeType() != Drawing::ShapeType::Group; }
    [[nodiscard]] bool IsSignatureLine() const { return FetchShapeAttr(ShapePr::kIsSignatureLine).AsBool(); }
    // From false to true also stores the empty signature-line provider id.
    void SetIsSignatureLine(bool value);
    [[nodiscard]] bool IsPictureBullet() const { return FetchShapeAttr(ShapePr::kIsPictureBullet).AsBool(); }
    void SetIsPictureBullet(bool value) {
        SetShapeAttrInternal(ShapePr::kIsPictureBullet, AttrValue::FromBool(value));
    }
    [[nodiscard]] bool IsStandardHorizontalRule() const {
        return FetchShapeAttr(ShapePr::kIsStandardHorizontalRule).AsBool();
    }
    [[nodiscard]] bool IsOleObject() const { return ShapeType() == Drawing::ShapeType::OleObject; }
    [[nodiscard]] bool IsOleControl() const { return ShapeType() == Drawing::ShapeType::OleControl; }
    [[nodiscard]] bool IsOle() const { return IsOleObject() || IsOleControl(); }
    [[nodiscard]] bool IsCustomShape() const { return ShapeType() == Drawing::ShapeType::CustomShape; }
    [[nodiscard]] Drawing::ConnectorType ConnectorType() const {
        return FetchShapeAttr(ShapePr::kConnectorType).AsEnum<Drawing::ConnectorType>();
    }
    [[nodiscard]] bool IsConnector() const { return ConnectorType() != Drawing::ConnectorType::None; }
    [[nodiscard]] bool IsCalloutShapeType() const;
    [[nodiscard]] bool IsConnectorShapeType() const;
    [[nodiscard]] bool IsBracket() const;
    [[nodiscard]] bool IsBrace() const;
    [[nodiscard]] bool CanHaveFillImage() const;
    // False for the types that cannot be created directly: NonPrimitive, CustomShape, OleControl
    // and OleObject.
    [[nodiscard]] static bool IsAllowedShapeTypes(Drawing::ShapeType type) noexcept;

    // Placement; lengths in points.
    [[nodiscard]] int32_t ZOrder() const { return FetchShapeAttr(ShapePr::kZOrder).AsInt32(); }
    void SetZOrder(int32_t value) { SetShapeAttrInternal(ShapePr::kZOrder, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool BehindText() const { return FetchShapeAttr(ShapePr::kBehindText).AsBool(); }
    void SetBehindText(bool value) { SetShapeAttrInternal(ShapePr::kBehindText, AttrValue::FromBool(value)); }
    [[nodiscard]] Drawing::WrapType WrapType() const {
        return FetchShapeAttr(ShapePr::kWrapType).AsEnum<Drawing::WrapType>();
    }
    void SetWrapType(Drawing::WrapType value) {
        SetShapeAttrInternal(ShapePr::kWrapType, AttrValue::FromEnum(value));
    }
    [[nodiscard]] bool IsInline() const { return WrapType() == Drawing::WrapType::Inline; }
    // An inline shape wraps `Inline`; a shape made floating leaves `Inline` for `None`.
    void SetIsInline(bool value);
    [[nodiscard]] double Left() const { return FetchShapeAttr(ShapePr::kLeft).AsDouble(); }
    void SetLeft(double value) { SetShapeAttrInternal(ShapePr::kLeft, AttrValue::FromDouble(value)); }
    [[nodiscard]] double Top() const { return FetchShapeAttr(ShapePr::kTop).AsDouble(); }
    void SetTop(double value) { SetShapeAttrInternal(ShapePr::kTop, AttrValue::FromDouble(value)); }
    [[nodiscard]] double Width() const { return FetchShapeAttr(ShapePr::kWidth).AsDouble(); }
    // Checked (see the size and position block below), honours the aspect-ratio lock and switches
    // a relative width off.
    void SetWidth(double value);
    [[nodiscard]] double Height() const { return FetchShapeAttr(ShapePr::kHeight).AsDouble(); }
    void SetHeight(double value);
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const {
        return FetchShapeAttr(ShapePr::kHorizontalAlignment).AsEnum<Drawing::HorizontalAlignment>();
    }
    void SetHorizontalAlignment(Drawing::HorizontalAlignment value) {
        SetShapeAttrInternal(ShapePr::kHorizontalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const {
        return FetchShapeAttr(ShapePr::kVerticalAlignment).AsEnum<Drawing::VerticalAlignment>();
    }
    void SetVerticalAlignment(Drawing::VerticalAlignment value) {
        SetShapeAttrInternal(ShapePr::kVerticalAlignment, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const {
        return FetchShapeAttr(ShapePr::kRelativeHorizontalPosition)
            .AsEnum<Drawing::RelativeHorizontalPosition>();
    }
    void SetRelativeHorizontalPosition(Drawing::RelativeHorizontalPosition value) {
        SetShapeAttrInternal(ShapePr::kRelativeHorizontalPosition, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const {
        return FetchShapeAttr(ShapePr::kRelativeVerticalPosition).AsEnum<Drawing::RelativeVerticalPosition>();
    }
    void SetRelativeVerticalPosition(Drawing::RelativeVerticalPosition value) {
        SetShapeAttrInternal(ShapePr::kRelativeVerticalPosition, AttrValue::FromEnum(value));
    }

    // The formatting of the character the shape stands on; null until a reader or the shape
    // model sets it. Readers may give several shapes of one element the same object.
    // FIXME: created empty with the shape once readers stop sharing it.
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    void SetRunPr(Ref<Tarnel::RunPr> value) noexcept { runPr_ = std::move(value); }
    // The shape is the fallback branch of alternate content, kept beside the chosen branch.
    [[nodiscard]] bool IsFallback() const noexcept { return isFallback_; }
    void SetIsFallback(bool value) noexcept { isFallback_ = value; }
    // The hyperlink of a shape in a field result. FIXME: plain fields until the hyperlink
    // services of shapes keep them among the shape's attributes; null when not set.
    [[nodiscard]] const String& HyperlinkAddress() const noexcept { return hyperlinkAddress_; }
    void SetHyperlinkAddress(const String& value) { hyperlinkAddress_ = value; }
    [[nodiscard]] const String& HyperlinkSubAddress() const noexcept { return hyperlinkSubAddress_; }
    void SetHyperlinkSubAddress(const String& value) { hyperlinkSubAddress_ = value; }
    [[nodiscard]] int32_t TextboxNextShapeId() const {
        return FetchShapeAttr(ShapePr::kTextboxNextShapeId).AsInt32();
    }
    void SetTextboxNextShapeId(int32_t value) {
        SetShapeAttrInternal(ShapePr::kTextboxNextShapeId, AttrValue::FromInt32(value));
    }

    // DrawingML text-box chains: the chain's text-box id on its first box (0 or less for none),
    // and on the boxes that continue a chain that id and their 1-based place in it.
    [[nodiscard]] int32_t TextboxId() const noexcept { return textboxId_; }
    void SetTextboxId(int32_t value) noexcept { textboxId_ = value; }
    [[nodiscard]] int32_t LinkedTextboxId() const noexcept { return linkedTextboxId_; }
    void SetLinkedTextboxId(int32_t value) noexcept { linkedTextboxId_ = value; }
    [[nodiscard]] int32_t LinkedTextboxSeq() const noexcept { return linkedTextboxSeq_; }
    void SetLinkedTextboxSeq(int32_t value) noexcept { linkedTextboxSeq_ = value; }

    // ---- Anchor run: the formatting of the shape's character, its facade and its revisions ----
    // (bodies in ShapeBaseRunPr.cpp). A shape whose RunPr is still null reads as empty
    // formatting; the first write gives it an empty RunPr of its own.
    // IRunAttrSource:
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override;
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const override;
    // Character style, paragraph style, table style, document defaults, class default.
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override;
    void ClearRunAttrs() override;
    DocumentBase* FacadeDocument() const noexcept override { return Document(); }
    // A new RunPr with the inherited formatting expanded (InlineHelper flags).
    [[nodiscard]] Ref<Tarnel::RunPr> GetExpandedRunPr(int32_t flags) const;
    // The character formatting facade over the anchor, made on first use and kept; it shares
    // the shape's reference count. A copied shape makes its own.
    [[nodiscard]] Tarnel::Font* Font();
    [[nodiscard]] bool IsInsertRevision() const { return InsertRevision() != nullptr; }
    [[nodiscard]] bool IsDeleteRevision() const { return DeleteRevision() != nullptr; }
    [[nodiscard]] bool IsMoveFromRevision() const { return MoveFromRevision() != nullptr; }
    [[nodiscard]] bool IsMoveToRevision() const { return MoveToRevision() != nullptr; }
    // ITrackableNode, IMoveTrackableNode: the records kept in the anchor's RunPr.
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const override;
    void SetInsertRevision(Ref<Revisions::EditRevision> value) override;
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const override;
    void SetDeleteRevision(Ref<Revisions::EditRevision> value) override;
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override;
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override;
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override;
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override;
    void RemoveMoveRevisions() override;
    // ---- end of the anchor run members ----
    // ---- Size, position, coordinate space and relative size (ShapeBaseGeometry.cpp) ----
    // Lengths in points unless stated. The public width and height setters refuse a negative
    // value, and above 1584 points on a top-level shape in a document, with
    // ArgumentOutOfRangeException "value"; the safe setters replace such values by 0 and 0.75.
    [[nodiscard]] double Right() const { return Left() + Width(); }
    [[nodiscard]] double Bottom() const { return Top() + Height(); }
    [[nodiscard]] Quiren::Drawing::RectangleF Bounds() const;
    // Left and top, then the unlocked, unchecked-for-errors width and height; relative sizes stay.
    void SetBounds(const Quiren::Drawing::RectangleF& value);
    [[nodiscard]] Quiren::Drawing::SizeF Size() const;
    [[nodiscard]] bool AspectRatioLocked() const { return GraphicData().AspectRatioLocked(); }
    void SetAspectRatioLocked(bool value) { GraphicData().SetAspectRatioLocked(value); }
    // Validate (throwing when `strict`, else replacing) and store.
    // FIXME: through the graphic once the DrawingML node stores its own extent.
    void SetWidthCore(double value, bool strict);
    void SetHeightCore(double value, bool strict);
    void SetWidthSafe(double value) { SetWidthCore(value, false); }
    void SetHeightSafe(double value) { SetHeightCore(value, false); }
    // A non-positive dimension takes the image's (given, else the shape's own), then the size is
    // fitted into the largest container; never throws.
    void SetSizeSafe(double width, double height, const SizeD* imageSize = nullptr, double rotation = 0);
    // Replaces a stored size that the checked setters would refuse, after sizing an empty
    // picture to its image.
    void MakeSizeValid();
    void ValidateZeroSizeShape();
    // The image's size in points for a shape holding a recognisable picture, else none.
    [[nodiscard]] std::optional<SizeD> GetShapeImageSize() const;
    // The ratio of the aspect-ratio lock: the size, else the image's pixels, else 216 x 216.
    [[nodiscard]] SizeD CalculateNotZeroSize() const;
    // A horizontal rule's legacy height (key 917, twips) becomes its height.
    void AdjustHorizontalRuleHeight();
    // A free-form path (key 325) given in absolute twips, on a shape that has no size yet.
    [[nodiscard]] bool RequiresBoundsRecalculation() const;
    // Sizes and places the shape on its path's bounds and makes the path relative to them.
    void UpdateSizeAndPosition();
    // The bounds of the vertices stored on the shape itself; empty without any.
    [[nodiscard]] Quiren::Drawing::RectangleF GetPathBoundingRect() const;

    // Coordinate space of the shape's children; sizes are never negative through the public setter
    // (ArgumentOutOfRangeException "value", "Local coordinate space size cannot be less than zero.").
    [[nodiscard]] Quiren::Drawing::Point CoordOrigin() const;
    void SetCoordOrigin(const Quiren::Drawing::Point& value);
    [[nodiscard]] Quiren::Drawing::Size CoordSize() const;
    void SetCoordSize(const Quiren::Drawing::Size& value);
    void SetCoordSizeSafe(const Quiren::Drawing::Size& value) {
        GraphicData().SetCoordSizeSafe(value.Width, value.Height);
    }
    [[nodiscard]] int32_t CoordOriginX() const { return GraphicData().CoordOriginX(); }
    void SetCoordOriginX(int32_t value) { GraphicData().SetCoordOriginX(value); }
    [[nodiscard]] int32_t CoordOriginY() const { return GraphicData().CoordOriginY(); }
    void SetCoordOriginY(int32_t value) { GraphicData().SetCoordOriginY(value); }
    // The coordinate size when both sides are positive; else, computed once and kept, each
    // unset side from the bounds of the shape's path (a unit square without one).
    [[nodiscard]] Quiren::Drawing::Size EffectiveCoordSize();
    [[nodiscard]] int32_t CoordSizeWidth() const { return GraphicData().CoordSizeWidth(); }
    [[nodiscard]] int32_t CoordSizeHeight() const { return GraphicData().CoordSizeHeight(); }
    [[nodiscard]] double Rotation() const { return GraphicData().Rotation(); }
    void SetRotation(double value) { GraphicData().SetRotation(value); }
    [[nodiscard]] Drawing::FlipOrientation FlipOrientation() const { return GraphicData().FlipOrientation(); }
    void SetFlipOrientation(Drawing::FlipOrientation value) { GraphicData().SetFlipOrientation(value); }
    // This shape's rotation plus that of every enclosing group.
    [[nodiscard]] double TotalRotation() const;
    // A point of this shape's coordinate space in its parent's.
    [[nodiscard]] Quiren::Drawing::PointF LocalToParent(const Quiren::Drawing::PointF& point) const;
    // Bounds in the top-level shape's anchor frame.
    [[nodiscard]] Quiren::Drawing::RectangleF BoundsInPoints() const;
    [[nodiscard]] Quiren::Drawing::SizeF SizeInPoints() const;
    // Effect extents (stored in EMUs) widen a rectangle on each side.
    [[nodiscard]] bool IsEffectExtentEmpty() const;
    [[nodiscard]] double FetchEmuShapeAttrInPoints(int32_t key) const;
    [[nodiscard]] Quiren::Drawing::RectangleF AdjustWithEffects(
        const Quiren::Drawing::RectangleF& rect) const;

    // Relative position and size. Percentages are read only from the shape's own store.
    [[nodiscard]] Drawing::RelativeHorizontalSize RelativeHorizontalSize() const;
    void SetRelativeHorizontalSize(Drawing::RelativeHorizontalSize value);
    [[nodiscard]] Drawing::RelativeVerticalSize RelativeVerticalSize() const;
    void SetRelativeVerticalSize(Drawing::RelativeVerticalSize value);
    [[nodiscard]] float LeftRelative() const;
    void SetLeftRelative(float value);
    [[nodiscard]] float TopRelative() const;
    void SetTopRelative(float value);
    [[nodiscard]] float WidthRelative() const;
    // A negative value raises InvalidOperationException.
    void SetWidthRelative(float value);
    [[nodiscard]] float HeightRelative() const;
    void SetHeightRelative(float value);
    // Stored tenths of a percent, or none.
    [[nodiscard]] std::optional<int32_t> LeftPercent() const;
    [[nodiscard]] std::optional<int32_t> TopPercent() const;
    [[nodiscard]] std::optional<int32_t> WidthPercent() const;
    [[nodiscard]] std::optional<int32_t> HeightPercent() const;
    [[nodiscard]] bool HasDrawingExtensions() const;
    [[nodiscard]] Quiren::Drawing::SizeF BoundsForRelativeSize() const noexcept {
        return boundsForRelativeSize_;
    }
    // The shape is turned a quarter, so a relative width sizes its height.
    [[nodiscard]] bool SwitchPercentDimensions() const;
    // Turns stored percentages into Left, Top, Width and Height from the page of the shape's
    // section (the caller reads it from the section's page setup, which this folder cannot
    // include); top-level shapes in a section only, never throws.
    void UpdateSizeAndPositionFromRelative(const ShapePageFrame& page);
    // ---- end of size, position, coordinate space and relative size ----
    // Wrapping and anchoring (bodies in ShapeBaseWrapping.cpp). Distances are points, stored as
    // whole EMUs; no setter checks its value.
    [[nodiscard]] Drawing::WrapSide WrapSide() const;
    void SetWrapSide(Drawing::WrapSide value);
    [[nodiscard]] double DistanceTop() const { return DistanceOf(ShapePr::kDistanceTop); }
    void SetDistanceTop(double value) { SetDistance(ShapePr::kDistanceTop, value); }
    [[nodiscard]] double DistanceBottom() const { return DistanceOf(ShapePr::kDistanceBottom); }
    void SetDistanceBottom(double value) { SetDistance(ShapePr::kDistanceBottom, value); }
    [[nodiscard]] double DistanceLeft() const { return DistanceOf(ShapePr::kDistanceLeft); }
    void SetDistanceLeft(double value) { SetDistance(ShapePr::kDistanceLeft, value); }
    [[nodiscard]] double DistanceRight() const { return DistanceOf(ShapePr::kDistanceRight); }
    void SetDistanceRight(double value) { SetDistance(ShapePr::kDistanceRight, value); }
    [[nodiscard]] bool AllowOverlap() const { return FetchShapeAttr(ShapePr::kAllowOverlap).AsBool(); }
    void SetAllowOverlap(bool value) {
        SetShapeAttrInternal(ShapePr::kAllowOverlap, AttrValue::FromBool(value));
    }
    [[nodiscard]] bool AnchorLocked() const { return FetchShapeAttr(ShapePr::kAnchorLocked).AsBool(); }
    void SetAnchorLocked(bool value) {
        SetShapeAttrInternal(ShapePr::kAnchorLocked, AttrValue::FromBool(value));
    }
    [[nodiscard]] bool IsLayoutInCell() const { return FetchShapeAttr(ShapePr::kAllowInCell).AsBool(); }
    void SetIsLayoutInCell(bool value) {
        SetShapeAttrInternal(ShapePr::kAllowInCell, AttrValue::FromBool(value));
    }
    // Whether an inline shape needs a placeholder character in the DOC and RTF forms: every shape
    // but pictures, OLE objects and controls, horizontal rules, WordArt and custom shapes.
    [[nodiscard]] bool IsNeedDummyWhenInline() const;
    [[nodiscard]] bool IsPseudoInline() const { return IsInline() && IsNeedDummyWhenInline(); }
    // Where a shape of a chart's drawing is anchored: 0 for an absolute-size anchor, 1 for a
    // relative-size one; `To` is the extent of an absolute-size anchor.
    [[nodiscard]] int32_t AnchorType() const noexcept { return chartAnchor_.type; }
    void SetAnchorType(int32_t value) noexcept { chartAnchor_.type = value; }
    [[nodiscard]] Quiren::Drawing::PointF From() const noexcept { return chartAnchor_.from; }
    void SetFrom(Quiren::Drawing::PointF value) noexcept { chartAnchor_.from = value; }
    [[nodiscard]] Quiren::Drawing::PointF To() const noexcept { return chartAnchor_.to; }
    void SetTo(Quiren::Drawing::PointF value) noexcept { chartAnchor_.to = value; }

    // Text boxes and their chains (bodies in ShapeBaseWrapping.cpp).
    [[nodiscard]] int32_t Txid() const { return FetchShapeAttr(ShapePr::kTxid).AsInt32(); }
    void SetTxid(int32_t value) { SetShapeAttrInternal(ShapePr::kTxid, AttrValue::FromInt32(value)); }
    // A DrawingML chain id, else a first child (past annotation markers) that is a block.
    [[nodiscard]] bool HasTextbox() const;
    // A shape: it has children. A group: some shape below it has.
    [[nodiscard]] bool HasTextBoxes() const;
    // A text box whose text is not only whitespace, or that holds a picture.
    [[nodiscard]] bool HasNonEmptyTextbox() const;
    // A VML shape's own value of the flow, else the default (the shape type's is not consulted).
    // FIXME: a DrawingML shape answers Horizontal until the DrawingML tree gives its body's
    // orientation.
    [[nodiscard]] Drawing::LayoutFlow LayoutFlow() const;

protected:
    // A shape of the markup; with a document it takes the document's next shape id.
    ShapeBase(DocumentBase* document, ShapeMarkupLanguage markupLanguage);
    // A copy owns deep copies of the store and the run formatting and none of the caches; it
    // keeps the id.
    ShapeBase(const ShapeBase& other);

private:
    // The anchor's RunPr for reading: its own, else a shared frozen empty one.
    [[nodiscard]] const Tarnel::RunPr& RunPrForRead() const;
    // The anchor's RunPr for writing, created empty when it is null.
    [[nodiscard]] Tarnel::RunPr& RunPrForWrite();
    [[nodiscard]] double DistanceOf(int32_t key) const;
    void SetDistance(int32_t key, double points);

    [[nodiscard]] static String NonNull(const String& value) { return value.IsNull() ? String(u"") : value; }

    // Copies deeply, so that a copied shape never shares its store with the original.
    struct ShapePrHolder {
        ShapePrHolder() : pr(Drawing::ShapePr::Create()) {}
        ShapePrHolder(const ShapePrHolder& other) : pr(AttrCollection::Clone(*other.pr)) {}
        ShapePrHolder& operator=(const ShapePrHolder&) = delete;
        Ref<Drawing::ShapePr> pr;
    };

    ShapePrHolder shapePr_;
    Ref<Tarnel::RunPr> runPr_;
    Ref<Graphic> dmlNode_;
    mutable Ref<Graphic> graphicData_;  // the DrawingML node, or the VmlNode made on first use
    String hyperlinkAddress_;
    String hyperlinkSubAddress_;
    int32_t textboxId_ = 0;
    int32_t linkedTextboxId_ = 0;
    int32_t linkedTextboxSeq_ = 0;
    struct ChartAnchor {
        int32_t type = 0;
        Quiren::Drawing::PointF from;
        Quiren::Drawing::PointF to;
    } chartAnchor_;
    ShapeMarkupLanguage markupLanguage_ = ShapeMarkupLanguage::Vml;
    bool isFallback_ = false;
    // The last absolute size computed from percentages.
    Quiren::Drawing::SizeF boundsForRelativeSize_;
    // Set once by EffectiveCoordSize; (0, 0) until then.
    Quiren::Drawing::Size effectiveCoordSize_;
    OwnedPtr<Tarnel::Font> font_;  // the anchor's facade, never copied
};

}  // namespace Quiren::Tarnel::Drawing
