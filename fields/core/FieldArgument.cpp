#include "fields/core/FieldArgument.h"

#include "fields/core/FieldCodeParser.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldTokenDecoder.h"
#include "fields/core/FieldUtil.h"

namespace Quiren::Tarnel::Fields {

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

void FieldArgument::InvalidateText() {
    text_ = String();
    richText_ = nullptr;
    if (range_.IsVoid() || !range_.IsSameNode())
        return;
    auto* end = dynamic_cast<FieldEnd*>(range_.Start().Node());
    if (!end || !end->HasSeparator())
        return;
    // FIXME: the nested field's result range, once the field object gives it.
}

}  // namespace Quiren::Tarnel::Fields
