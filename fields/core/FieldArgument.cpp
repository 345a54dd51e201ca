#include "fields/core/FieldArgument.h"

#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCodeParser.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldTokenDecoder.h"
#include "fields/core/FieldUtil.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The bundle search is linear in the nodes it passes; -1 asks for no bound.
constexpr int32_t kUnboundedSearch = -1;

}  // namespace

String FieldArgument::Text() {
    if (text_.IsNull())
        text_ = FieldCodeParser::GetArgumentTextByRange(*this);
    return text_;
}

Ref<RichString> FieldArgument::RichText() {
    if (!richText_)
        richText_ = FieldCodeParser::GetArgumentRichTextByRange(*this);
    return richText_;
}

String FieldArgument::GetNormalizedText(bool trimQuotes) {
    return FieldTokenDecoder::DecodeToken(Text(), range_, trimQuotes && isInDoubleQuotes_);
}

Ref<RichString> FieldArgument::GetNormalizedRichText(bool trimQuotes) {
    return FieldTokenDecoder::DecodeToken(RichText(), range_, trimQuotes && isInDoubleQuotes_);
}

bool FieldArgument::IsSingleFieldResult() const noexcept {
    return FieldUtil::EndsWithFieldEnd(range_);
}

bool FieldArgument::ContainsChildFields() const noexcept {
    if (range_.IsVoid())
        return false;
    const Node* last = range_.End().Node();
    // Document order from the range's first node to its last: a walk, not a recursion.
    for (const Node* node = range_.Start().Node(); node; node = node->NextPreOrder(nullptr)) {
        const bool included = node != last || !range_.End().IsStart();
        if (included && node->NodeType() == NodeType::FieldStart &&
            (node != range_.Start().Node() || range_.Start().IsStart()))
            return true;
        if (node == last)
            break;
    }
    return false;
}

void FieldArgument::InvalidateText() {
    text_ = String();
    richText_ = nullptr;
    if (range_.IsVoid() || !range_.IsSameNode())
        return;
    auto* end = dynamic_cast<FieldEnd*>(range_.Start().Node());
    if (!end || !end->HasSeparator())
        return;
    // The argument stood on a nested field's end: it becomes that field's result.
    FieldBundle bundle;
    if (FieldBundle::TryGetFieldBundle(*end, kUnboundedSearch, bundle) && bundle.Separator())
        range_ = NodeRange(bundle.Separator(), false, end, false);
}

}  // namespace Quiren::Tarnel::Fields
