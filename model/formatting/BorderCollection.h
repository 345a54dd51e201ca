// The borders of one owner (a paragraph, a page, a cell, a row, a table style), in the order of
// their border types. The owner decides which types exist (its PossibleBorderKeys). Reading a
// border the owner does not hold directly stores an inherited border on the owner first, so a
// caller can read and change one property of an inherited border.
//
// Ownership: the source is not owned. A collection made with an owner object forwards its
// reference count to that owner (a facade), which keeps the source alive while the collection is
// referenced; without one it is a plain object whose source must outlive it.
//
// Bad input: a border type the owner lacks raises InvalidOperationException "The requested
// border is not available for this object."; an index outside 0..Count-1 raises
// ArgumentOutOfRangeException ("index").
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/Border.h"
#include "model/formatting/IBorderAttrSource.h"

namespace Quiren::Tarnel {

class BorderCollection final : public OwnedObject {
public:
    class BordersEnumerator {
    public:
        explicit BordersEnumerator(const BorderCollection& collection) noexcept : collection_(&collection) {}
        bool MoveNext();
        [[nodiscard]] Ref<Border> Current() const { return collection_->Item(index_); }
        void Reset() noexcept { index_ = -1; }

    private:
        Ref<const BorderCollection> collection_;
        int32_t index_ = -1;
    };

    // `owner` (may be null) is the object whose reference count the collection shares.
    BorderCollection(IBorderAttrSource* source, const Object* owner) noexcept
        : OwnedObject(owner), source_(source) {}

    [[nodiscard]] Ref<Border> Item(BorderType borderType) const;
    [[nodiscard]] Ref<Border> Item(int32_t index) const;
    [[nodiscard]] Ref<Border> Left() const { return Item(BorderType::Left); }
    [[nodiscard]] Ref<Border> Right() const { return Item(BorderType::Right); }
    [[nodiscard]] Ref<Border> Top() const { return Item(BorderType::Top); }
    [[nodiscard]] Ref<Border> Bottom() const { return Item(BorderType::Bottom); }
    [[nodiscard]] Ref<Border> Horizontal() const { return Item(BorderType::Horizontal); }
    [[nodiscard]] Ref<Border> Vertical() const { return Item(BorderType::Vertical); }
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(source_->PossibleBorderKeys().size()); }
    [[nodiscard]] bool IsPossible(BorderType borderType) const;

    // Reads give the first border's value; writes go to every border but the diagonals.
    [[nodiscard]] double LineWidth() const { return Item(0)->LineWidth(); }
    void SetLineWidth(double value);
    [[nodiscard]] Tarnel::LineStyle LineStyle() const { return Item(0)->LineStyle(); }
    void SetLineStyle(Tarnel::LineStyle value);
    [[nodiscard]] Border::DrColor ColorInternal() const { return Item(0)->ColorInternal(); }
    void SetColorInternal(Border::DrColor value);
    // The borders' theme colours are left as they are.
    //
    // FIXME: reach callers as the public colour type once it exists.
    [[nodiscard]] Border::DrColor Color() const { return Item(0)->Color(); }
    void SetColor(Border::DrColor value) { SetColorInternal(value); }
    [[nodiscard]] double DistanceFromText() const { return Item(0)->DistanceFromText(); }
    void SetDistanceFromText(double value);
    [[nodiscard]] bool Shadow() const { return Item(0)->Shadow(); }
    void SetShadow(bool value);

    void ClearFormatting();
    [[nodiscard]] bool IsVisible() const;
    // The borders both owners support, in the order Left, Right, Top, Bottom, Horizontal,
    // Vertical, then the number of borders and the collection values. False for null.
    [[nodiscard]] bool Equals(const BorderCollection* other) const;
    bool Equals(const Object* other) const override {
        return Equals(dynamic_cast<const BorderCollection*>(other));
    }
    [[nodiscard]] BordersEnumerator GetEnumerator() const { return BordersEnumerator(*this); }

private:
    // Every possible border except the diagonals.
    template <typename F>
    void ForEachCommonBorder(F&& apply);

    IBorderAttrSource* source_;  // not owned; see the file comment
};

}  // namespace Quiren::Tarnel
