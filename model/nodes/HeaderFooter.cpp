#include "model/nodes/HeaderFooter.h"

#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

HeaderFooter::HeaderFooter(DocumentBase* document, Tarnel::HeaderFooterType headerFooterType)
    : CompositeNodeOf(document),
      headerFooterType_(headerFooterType),
      storyType_(WordUtil::HeaderFooterTypeToStoryType(headerFooterType)) {}

Section* HeaderFooter::ParentSection() const {
    return As<Section>(ParentNode());
}

void HeaderFooter::SetIsLinkedToPrevious(bool value) {
    if (value) {
        RemoveAllChildren();
        return;
    }
    if (!HasChildNodes())
        AppendChild(MakeRef<Paragraph>(Document()));
}

}  // namespace Quiren::Tarnel
