#include "model/nodes/FootnoteSeparator.h"

#include "model/formatting/LineSpacing.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel::Notes {

FootnoteSeparator::FootnoteSeparator(DocumentBase* document, FootnoteSeparatorType separatorType)
    : Story(document),
      separatorType_(separatorType),
      storyType_(WordUtil::FootnoteSeparatorTypeToStoryType(separatorType)) {
    standardAccept_ = false;
}

namespace {

// A paragraph attribute that leaves a separator default: one of the marks ignored, a value of the
// word processor's own separator paragraph, or (except a numbering change) the inherited value.
bool IsDefaultSeparatorAttr(const Paragraph& paragraph, int32_t key, const AttrValue& value) {
    switch (key) {
        case ParaPr::kRsidP:
        case ParaPr::kLogicalAlignment:
        case ParaPr::kLogicalLeftIndent:
        case ParaPr::kLogicalRightIndent:
            return true;
        case ParaPr::kIstd:
        case ParaPr::kSpaceAfter:
            if (value == AttrValue::FromInt32(0))
                return true;
            break;
        case ParaPr::kLineSpacing:
            if (const auto* spacing = value.As<LineSpacing>();
                spacing && spacing->Value() == 240 && spacing->Rule() == LineSpacingRule::Multiple)
                return true;
            break;
        default:
            break;
    }
    return key != ParaPr::kNumberRevision && value == paragraph.FetchInheritedParaAttr(key);
}

}  // namespace

bool FootnoteSeparator::IsDefault() const {
    const Node* child = FirstChild();
    if (!child || child != LastChild() || child->NodeType() != Tarnel::NodeType::Paragraph)
        return false;
    const auto& paragraph = static_cast<const Paragraph&>(*child);
    const ParaPr& own = *paragraph.ParaPr();
    for (int32_t i = 0; i < own.Count(); ++i)
        if (!IsDefaultSeparatorAttr(paragraph, own.GetKey(i), own.GetByIndex(i)))
            return false;
    return true;
}

}  // namespace Quiren::Tarnel::Notes
