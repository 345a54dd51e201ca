// The facade of a cell's formatting over a cell attribute source. Lengths are points. Owned by
// its cell, to which the reference count forwards; the borders, made on first use, forward to it.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/OwnedObject.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"
#include "model/formatting/TextOrientation.h"
#include "model/tables/properties/CellMerge.h"
#include "model/tables/properties/CellVerticalAlignment.h"

namespace Quiren::Tarnel {
class BorderCollection;
class Shading;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {

class ICellAttrSource;
class PreferredWidth;

class CellFormat final : public OwnedObject, public IBorderAttrSource, public IShadingAttrSource {
public:
    // A null source raises ArgumentNullException ("source").
    CellFormat(ICellAttrSource* source, const Object* owner);
    ~CellFormat() override;

    [[nodiscard]] double Width() const;
    void SetWidth(double value);
    [[nodiscard]] double LeftPadding() const { return GetLength(3090); }
    void SetLeftPadding(double value) { SetLength(3090, value); }
    [[nodiscard]] double RightPadding() const { return GetLength(3100); }
    void SetRightPadding(double value) { SetLength(3100, value); }
    [[nodiscard]] double TopPadding() const { return GetLength(3070); }
    void SetTopPadding(double value) { SetLength(3070, value); }
    [[nodiscard]] double BottomPadding() const { return GetLength(3080); }
    void SetBottomPadding(double value) { SetLength(3080, value); }
    [[nodiscard]] Tables::PreferredWidth* PreferredWidth() const;
    // Null raises ArgumentNullException ("value").
    void SetPreferredWidth(Ref<Tables::PreferredWidth> value);
    [[nodiscard]] CellMerge HorizontalMerge() const;
    void SetHorizontalMerge(CellMerge value);
    [[nodiscard]] CellMerge VerticalMerge() const;
    void SetVerticalMerge(CellMerge value);
    [[nodiscard]] CellVerticalAlignment VerticalAlignment() const;
    void SetVerticalAlignment(CellVerticalAlignment value);
    [[nodiscard]] TextOrientation Orientation() const;
    void SetOrientation(TextOrientation value);
    [[nodiscard]] bool WrapText() const;
    void SetWrapText(bool value);
    [[nodiscard]] bool FitText() const;
    void SetFitText(bool value);
    [[nodiscard]] bool HideMark() const;
    void SetHideMark(bool value);
    // The direct shading, created (inheriting) and stored on first access.
    [[nodiscard]] Tarnel::Shading* Shading();
    [[nodiscard]] BorderCollection* Borders();
    void ClearFormatting();

    // IBorderAttrSource:
    AttrValue GetDirectBorderAttr(int32_t key) const override;
    AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override;
    std::span<const BorderTypeKey> PossibleBorderKeys() const override;
    // IShadingAttrSource:
    AttrValue FetchInheritedShadingAttr(int32_t key) const override;

private:
    [[nodiscard]] double GetLength(int32_t key) const;
    void SetLength(int32_t key, double points);

    ICellAttrSource* source_;  // not owned: the owner
    OwnedPtr<BorderCollection> borders_;
};

}  // namespace Quiren::Tarnel::Tables
