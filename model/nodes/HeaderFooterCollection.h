// The headers and footers of one section, in child order. It reads the section's children on
// every call, so it always shows the current ones.
//
// FIXME: derives from the live node collection once that exists here; until then it offers the
// members the sections need.
//
// Owned by its section (see OwnedObject): a reference to it keeps the section alive.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class HeaderFooter;
class Section;

class HeaderFooterCollection final : public OwnedObject {
public:
    explicit HeaderFooterCollection(Section* section) noexcept;

    [[nodiscard]] Section* ParentSection() const noexcept { return section_; }
    [[nodiscard]] int32_t Count() const;
    // An index outside 0..Count-1 gives null; a negative index counts from the end.
    [[nodiscard]] HeaderFooter* Item(int32_t index) const;
    // The first header or footer of the type, or null.
    [[nodiscard]] HeaderFooter* Item(HeaderFooterType headerFooterType) const;
    [[nodiscard]] HeaderFooter* GetByHeaderFooterType(HeaderFooterType type) const { return Item(type); }
    [[nodiscard]] HeaderFooter* HeaderEven() const { return Item(HeaderFooterType::HeaderEven); }
    [[nodiscard]] HeaderFooter* HeaderPrimary() const { return Item(HeaderFooterType::HeaderPrimary); }
    [[nodiscard]] HeaderFooter* FooterEven() const { return Item(HeaderFooterType::FooterEven); }
    [[nodiscard]] HeaderFooter* FooterPrimary() const { return Item(HeaderFooterType::FooterPrimary); }
    [[nodiscard]] HeaderFooter* HeaderFirst() const { return Item(HeaderFooterType::HeaderFirst); }
    [[nodiscard]] HeaderFooter* FooterFirst() const { return Item(HeaderFooterType::FooterFirst); }
    [[nodiscard]] std::vector<Ref<HeaderFooter>> ToArray() const;

    // Links or unlinks every kind, in the order HeaderPrimary, HeaderFirst, HeaderEven,
    // FooterPrimary, FooterFirst, FooterEven.
    void LinkToPrevious(bool isLinkToPrevious);
    // Creates the header or footer of the type when the section lacks it, then links or
    // unlinks it (see HeaderFooter::SetIsLinkedToPrevious).
    void LinkToPrevious(HeaderFooterType headerFooterType, bool isLinkToPrevious);

private:
    Section* section_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel
