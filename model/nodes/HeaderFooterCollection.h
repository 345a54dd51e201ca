// The live collection of the headers and footers of one section, in child order.
//
// Owned by its section (see OwnedObject): a reference to it keeps the section alive.
#pragma once

#include <cstdint>

#include "model/nodes/HeaderFooter.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class Section;

class HeaderFooterCollection final : public TypedNodeCollection<HeaderFooter> {
public:
    explicit HeaderFooterCollection(Section* section);

    [[nodiscard]] Section* ParentSection() const noexcept { return section_; }
    using TypedNodeCollection::Item;
    // The first header or footer of the type, or null.
    [[nodiscard]] HeaderFooter* Item(HeaderFooterType headerFooterType);
    [[nodiscard]] HeaderFooter* GetByHeaderFooterType(HeaderFooterType type) { return Item(type); }
    [[nodiscard]] HeaderFooter* HeaderEven() { return Item(HeaderFooterType::HeaderEven); }
    [[nodiscard]] HeaderFooter* HeaderPrimary() { return Item(HeaderFooterType::HeaderPrimary); }
    [[nodiscard]] HeaderFooter* FooterEven() { return Item(HeaderFooterType::FooterEven); }
    [[nodiscard]] HeaderFooter* FooterPrimary() { return Item(HeaderFooterType::FooterPrimary); }
    [[nodiscard]] HeaderFooter* HeaderFirst() { return Item(HeaderFooterType::HeaderFirst); }
    [[nodiscard]] HeaderFooter* FooterFirst() { return Item(HeaderFooterType::FooterFirst); }
    [[nodiscard]] Array<Ref<HeaderFooter>> ToArray() { return TypedArray<HeaderFooter>(); }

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
