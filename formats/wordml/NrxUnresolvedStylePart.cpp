#include "formats/wordml/NrxUnresolvedStylePart.h"

#include "formats/wordml/INrxStyleIdToIstd.h"
#include "model/styles/Style.h"
#include "model/styles/StyleIndex.h"

namespace Quiren::Tarnel::WordML {

NrxUnresolvedStylePart::NrxUnresolvedStylePart(Ref<Tarnel::Style> style) : style_(std::move(style)) {}

void NrxUnresolvedStylePartCollection::ResolveStyleLinks(const INrxStyleIdToIstd& resolver) const {
    for (const NrxUnresolvedStylePart& part : parts_) {
        Style* style = part.GetStyle();
        if (!part.BasedOnId.IsNull() &&
            style->StyleIdentifier() != static_cast<int32_t>(StyleIdentifier::Normal))
            style->SetBaseIstd(resolver.ResolveStyleIdToIstd(part.BasedOnId, StyleIndex::kNil));
        if (!part.NextId.IsNull())
            style->SetNextIstd(resolver.ResolveStyleIdToIstd(part.NextId, style->Istd()));
        if (!part.LinkId.IsNull())
            style->SetLinkedIstd(resolver.ResolveStyleIdToIstd(part.LinkId, StyleIndex::kNil));
    }
}

}  // namespace Quiren::Tarnel::WordML
