#include "model/rw/FormatRevisionUtil.h"

#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel {

namespace {

// Resolution down to the class defaults, so that every key the change may name has a value.
constexpr int32_t kRunExpansion = InlineHelper::kUseDocumentDefaults | InlineHelper::kIncludeClassDefaults;
constexpr int32_t kParaExpansion = 0x001 | 0x040;

// Drops from the change's attributes those equal to the resolved value.
void ReduceTo(const WordAttrCollection* owner, const AttrCollection& expanded) {
    FormatRevision* revision = owner ? owner->FormatRevision() : nullptr;
    if (!revision)
        return;
    AttrCollection& changed = *revision->RevPr();
    const Array<int32_t> keys = changed.GetKeys();
    for (int32_t i = 0; i < keys.Length(); ++i) {
        const int32_t key = keys[i];
        AttrValue resolved = expanded.GetDirectAttr(key);
        // A style's expansion stops at its chain; the class default stands behind it.
        if (resolved.IsNull())
            resolved = expanded.GetDefaults().GetDirectAttr(key);
        if (!resolved.IsNull() && resolved == changed.GetDirectAttr(key))
            changed.Remove(key);
    }
}

bool HasChange(const WordAttrCollection* owner) {
    return owner && owner->FormatRevision();
}

}  // namespace

void FormatRevisionUtil::ConvertToPositiveDifference(Inline& inlineNode) {
    if (HasChange(inlineNode.RunPr()))
        ReduceTo(inlineNode.RunPr(), *inlineNode.GetExpandedRunPr(kRunExpansion));
}

void FormatRevisionUtil::ConvertToPositiveDifference(Paragraph& paragraph) {
    if (HasChange(paragraph.ParaPr()))
        ReduceTo(paragraph.ParaPr(), *paragraph.GetExpandedParaPr(kParaExpansion));
    if (HasChange(paragraph.ParagraphBreakRunPr()))
        ReduceTo(paragraph.ParagraphBreakRunPr(), *paragraph.GetExpandedParagraphBreakRunPr(kRunExpansion));
}

void FormatRevisionUtil::ConvertToPositiveDifference(Style& style) {
    if (HasChange(style.ParaPr()))
        ReduceTo(style.ParaPr(), *style.GetExpandedParaPr(kParaExpansion));
    if (HasChange(style.RunPr()))
        ReduceTo(style.RunPr(), *style.GetExpandedRunPr(kRunExpansion));
}

}  // namespace Quiren::Tarnel
