// The facade of a row's formatting over a row attribute source. Heights are points. Owned by its
// row, to which the reference count forwards; the borders, made on first use, forward to it.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/OwnedObject.h"
#include "model/formatting/HeightRule.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"

namespace Quiren::Tarnel {
class BorderCollection;
}

namespace Quiren::Tarnel::Tables {

class IRowAttrSource;

class RowFormat final : public OwnedObject, public IBorderAttrSource, public IShadingAttrSource {
public:
    // A null source raises ArgumentNullException ("source").
    RowFormat(IRowAttrSource* source, const Object* owner);
    ~RowFormat() override;

    // Points; writing creates the row's height.
    [[nodiscard]] double Height() const;
    void SetHeight(double value);
    [[nodiscard]] Tarnel::HeightRule HeightRule() const;
    void SetHeightRule(Tarnel::HeightRule value);
    [[nodiscard]] bool AllowBreakAcrossPages() const;
    void SetAllowBreakAcrossPages(bool value);
    [[nodiscard]] bool HeadingFormat() const;
    void SetHeadingFormat(bool value);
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
    IRowAttrSource* source_;  // not owned: the owner
    OwnedPtr<BorderCollection> borders_;
};

}  // namespace Quiren::Tarnel::Tables
