#include "model/nodes/HeaderFooterCollection.h"

#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

HeaderFooterCollection::HeaderFooterCollection(Section* section) noexcept
    : OwnedObject(section), section_(section) {}

int32_t HeaderFooterCollection::Count() const {
    int32_t count = 0;
    for (Node* child = section_->FirstChild(); child; child = child->NextSibling())
        count += child->NodeType() == NodeType::HeaderFooter ? 1 : 0;
    return count;
}

HeaderFooter* HeaderFooterCollection::Item(int32_t index) const {
    return static_cast<HeaderFooter*>(section_->GetChild(NodeType::HeaderFooter, index, false));
}

HeaderFooter* HeaderFooterCollection::Item(HeaderFooterType headerFooterType) const {
    for (Node* child = section_->FirstChild(); child; child = child->NextSibling()) {
        if (child->NodeType() != NodeType::HeaderFooter)
            continue;
        auto* story = static_cast<HeaderFooter*>(child);
        if (story->HeaderFooterType() == headerFooterType)
            return story;
    }
    return nullptr;
}

std::vector<Ref<HeaderFooter>> HeaderFooterCollection::ToArray() const {
    std::vector<Ref<HeaderFooter>> items;
    for (Node* child = section_->FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::HeaderFooter)
            items.emplace_back(static_cast<HeaderFooter*>(child));
    return items;
}

void HeaderFooterCollection::LinkToPrevious(bool isLinkToPrevious) {
    for (HeaderFooterType type :
         {HeaderFooterType::HeaderPrimary, HeaderFooterType::HeaderFirst, HeaderFooterType::HeaderEven,
          HeaderFooterType::FooterPrimary, HeaderFooterType::FooterFirst, HeaderFooterType::FooterEven})
        LinkToPrevious(type, isLinkToPrevious);
}

void HeaderFooterCollection::LinkToPrevious(HeaderFooterType headerFooterType, bool isLinkToPrevious) {
    HeaderFooter* story = Item(headerFooterType);
    if (!story)
        story = section_->AppendChild(MakeRef<HeaderFooter>(section_->Document(), headerFooterType));
    story->SetIsLinkedToPrevious(isLinkToPrevious);
}

}  // namespace Quiren::Tarnel
