#include "model/nodes/HeaderFooterCollection.h"

#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

HeaderFooterCollection::HeaderFooterCollection(Section* section)
    : TypedNodeCollection(section, section, NodeType::HeaderFooter, false), section_(section) {}

HeaderFooter* HeaderFooterCollection::Item(HeaderFooterType headerFooterType) {
    for (Node* child = section_->FirstChild(); child; child = child->NextSibling()) {
        if (child->NodeType() != NodeType::HeaderFooter)
            continue;
        auto* story = static_cast<HeaderFooter*>(child);
        if (story->HeaderFooterType() == headerFooterType)
            return story;
    }
    return nullptr;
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
