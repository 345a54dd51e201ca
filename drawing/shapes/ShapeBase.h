// The base of the drawing nodes (shapes and group shapes).
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "drawing/shapes/ShapeMarkupLanguage.h"
#include "model/formatting/RunPr.h"
#include "drawing/shapes/ShapePr.h"
#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase : public CompositeNode {
public:
    // FIXME: answered by the shape model once shapes carry images and text boxes; until then no
    // shape is either.
    [[nodiscard]] virtual bool HasImage() const { return false; }
    [[nodiscard]] virtual bool IsTextBox() const { return false; }

    // Placement, as the save passes read it. FIXME: plain fields until the shape model keeps
    // them among the shape's attributes; lengths in points.
    [[nodiscard]] int32_t ZOrder() const noexcept { return zOrder_; }
    void SetZOrder(int32_t value) noexcept { zOrder_ = value; }
    [[nodiscard]] bool BehindText() const noexcept { return behindText_; }
    void SetBehindText(bool value) noexcept { behindText_ = value; }
    [[nodiscard]] bool IsInline() const noexcept { return isInline_; }
    // An inline shape wraps `Inline`; a shape made floating leaves `Inline` for `None`.
    void SetIsInline(bool value) noexcept {
        isInline_ = value;
        if (value)
            wrapType_ = Drawing::WrapType::Inline;
        else if (wrapType_ == Drawing::WrapType::Inline)
            wrapType_ = Drawing::WrapType::None;
    }
    [[nodiscard]] Drawing::WrapType WrapType() const noexcept { return wrapType_; }
    void SetWrapType(Drawing::WrapType value) noexcept {
        wrapType_ = value;
        isInline_ = value == Drawing::WrapType::Inline;
    }
    [[nodiscard]] ShapeMarkupLanguage MarkupLanguage() const noexcept { return markupLanguage_; }
    void SetMarkupLanguage(ShapeMarkupLanguage value) noexcept { markupLanguage_ = value; }
    [[nodiscard]] double Left() const noexcept { return left_; }
    void SetLeft(double value) noexcept { left_ = value; }
    [[nodiscard]] double Top() const noexcept { return top_; }
    void SetTop(double value) noexcept { top_ = value; }
    [[nodiscard]] double Width() const noexcept { return width_; }
    void SetWidth(double value) noexcept { width_ = value; }
    [[nodiscard]] double Height() const noexcept { return height_; }
    void SetHeight(double value) noexcept { height_ = value; }
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const noexcept {
        return horizontalAlignment_;
    }
    void SetHorizontalAlignment(Drawing::HorizontalAlignment value) noexcept { horizontalAlignment_ = value; }
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const noexcept { return verticalAlignment_; }
    void SetVerticalAlignment(Drawing::VerticalAlignment value) noexcept { verticalAlignment_ = value; }
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const noexcept {
        return relativeHorizontalPosition_;
    }
    void SetRelativeHorizontalPosition(Drawing::RelativeHorizontalPosition value) noexcept {
        relativeHorizontalPosition_ = value;
    }
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const noexcept {
        return relativeVerticalPosition_;
    }
    void SetRelativeVerticalPosition(Drawing::RelativeVerticalPosition value) noexcept {
        relativeVerticalPosition_ = value;
    }

    // The formatting of the character the shape stands on; null until a reader or the shape
    // model sets it. Readers may give several shapes of one element the same object.
    // FIXME: a plain field until the shape model keeps it with the shape's attributes.
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    void SetRunPr(Ref<Tarnel::RunPr> value) noexcept { runPr_ = std::move(value); }
    // The shape is the fallback branch of alternate content, kept beside the chosen branch.
    [[nodiscard]] bool IsFallback() const noexcept { return isFallback_; }
    void SetIsFallback(bool value) noexcept { isFallback_ = value; }
    // The shape's own hyperlink. FIXME: plain fields until the shape model keeps them among the
    // shape's attributes; null when not set.
    [[nodiscard]] const String& HyperlinkAddress() const noexcept { return hyperlinkAddress_; }
    void SetHyperlinkAddress(const String& value) { hyperlinkAddress_ = value; }
    [[nodiscard]] const String& HyperlinkSubAddress() const noexcept { return hyperlinkSubAddress_; }
    void SetHyperlinkSubAddress(const String& value) { hyperlinkSubAddress_ = value; }
    [[nodiscard]] const String& Target() const noexcept { return target_; }
    void SetTarget(const String& value) { target_ = value; }
    [[nodiscard]] const String& ScreenTip() const noexcept { return screenTip_; }
    void SetScreenTip(const String& value) { screenTip_ = value; }
    // Identity. FIXME: `Id` is a plain field until the shape model keeps it among the shape's
    // attributes.
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    void SetId(int32_t value) noexcept { id_ = value; }
    // The VML identifier; "" for none.
    [[nodiscard]] String Name() const { return FetchShapeAttr(ShapePr::kName).AsString(); }
    void SetName(const String& value) { SetShapeAttrInternal(ShapePr::kName, AttrValue::FromString(value)); }

    // The property store, created empty on first use; a copied shape gets its own copy.
    [[nodiscard]] Drawing::ShapePr& ShapePr();
    void SetShapeAttrInternal(int32_t key, AttrValue value) { ShapePr().SetAttr(key, std::move(value)); }
    // The stored value, else the store's default (null for a key without one); creates nothing.
    [[nodiscard]] AttrValue FetchShapeAttr(int32_t key) const {
        const AttrValue direct = shapePr_.pr ? shapePr_.pr->GetDirectAttr(key) : AttrValue();
        return direct.IsNull() ? ShapePr::Defaults().GetDirectAttr(key) : direct;
    }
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

protected:
    explicit ShapeBase(DocumentBase* document) noexcept : CompositeNode(document) {}
    // A copy owns a copy of the run formatting.
    ShapeBase(const ShapeBase& other);

private:
    Ref<Tarnel::RunPr> runPr_;
    bool isFallback_ = false;
    // Copies deeply, so that a copied shape never shares its store with the original.
    struct ShapePrHolder {
        ShapePrHolder() noexcept = default;
        ShapePrHolder(const ShapePrHolder& other) noexcept
            : pr(other.pr ? AttrCollection::Clone(*other.pr) : Ref<Drawing::ShapePr>()) {}
        ShapePrHolder& operator=(const ShapePrHolder&) = delete;
        Ref<Drawing::ShapePr> pr;
    };

    ShapePrHolder shapePr_;
    int32_t id_ = 0;
    int32_t textboxId_ = 0;
    int32_t linkedTextboxId_ = 0;
    int32_t linkedTextboxSeq_ = 0;
    int32_t zOrder_ = 0;
    bool behindText_ = false;
    bool isInline_ = false;
    Drawing::WrapType wrapType_ = Drawing::WrapType::None;
    String hyperlinkAddress_;
    String hyperlinkSubAddress_;
    String target_;
    String screenTip_;
    ShapeMarkupLanguage markupLanguage_ = ShapeMarkupLanguage::Dml;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    Drawing::HorizontalAlignment horizontalAlignment_ = Drawing::HorizontalAlignment::None;
    Drawing::VerticalAlignment verticalAlignment_ = Drawing::VerticalAlignment::None;
    Drawing::RelativeHorizontalPosition relativeHorizontalPosition_ =
        Drawing::RelativeHorizontalPosition::Column;
    Drawing::RelativeVerticalPosition relativeVerticalPosition_ =
        Drawing::RelativeVerticalPosition::Paragraph;
};

}  // namespace Quiren::Tarnel::Drawing
