#include "model/markup/MarkupResolver.h"

#include <algorithm>

#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel::Markup {

int32_t InlineMarkupResolver::StartPendingInline(StructuredDocumentTag* control, NodeType) {
    if (!control || control->Level() != MarkupLevel::Inline)
        return -1;
    pending_.emplace_back(control);
    return static_cast<int32_t>(pending_.size()) - 1;
}

void InlineMarkupResolver::EndPendingInline(Node* topLevelInline, Node*, int32_t index) {
    topLevelInline_ = topLevelInline;
    if (index >= 0 && index < PendingCount())
        pending_.erase(pending_.begin() + index);
    if (pending_.empty())
        topLevelInline_ = nullptr;
}

MarkupResolver::MarkupResolver(const Loading::LoadOptions* loadOptions, WarningSource warningSource)
    : warningCallback_(loadOptions ? loadOptions->WarningCallback() : nullptr),
      warningSource_(warningSource) {}

MarkupResolver::~MarkupResolver() = default;

void MarkupResolver::PendingStart(StructuredDocumentTag* control) {
    if (!control)
        return;
    if (control->Level() == MarkupLevel::Inline) {
        (void)inlineResolver_.StartPendingInline(control, NodeType::StructuredDocumentTag);
        return;
    }
    pending_.emplace_back(control);
}

void MarkupResolver::FlushPendingStarts(Node*) {
    for (Ref<StructuredDocumentTag>& control : pending_)
        started_.push_back(std::move(control));
    pending_.clear();
}

void MarkupResolver::ProcessEnd(StructuredDocumentTag* control, Node* possibleEnd) {
    // Starts still pending end empty, at the possible end.
    FlushPendingStarts(possibleEnd);
    auto found = std::find(started_.rbegin(), started_.rend(), control);
    if (found == started_.rend())
        return;
    queued_.push_back(*found);
    started_.erase(std::next(found).base());
    lastMarkup_ = Ref<StructuredDocumentTag>(control);
    endOfLastMarkup_ = possibleEnd;
}

void MarkupResolver::Resolve() {
    for (size_t i = 0; i < queued_.size(); ++i)
        WarningUtil::Warn(warningCallback_.Get(), WarningType::DataLoss, warningSource_,
                          u"Node is unable to accept markup, markup ignored.");
    queued_.clear();
}

}  // namespace Quiren::Tarnel::Markup
