#include "model/nodes/Inline.h"

#include "base/core/Exceptions.h"
#include "model/formatting/MathStyle.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {

namespace {

// The truth of a Boolean or toggle value; other kinds are false.
bool Truth(const AttrValue& value) {
    switch (value.GetKind()) {
        case AttrValue::Kind::Bool:
            return value.AsBool();
        case AttrValue::Kind::BoolEx:
            return (value.AsBoolEx().Value() & 1) != 0;
        default:
            return false;
    }
}

}  // namespace

Inline::Inline(DocumentBase* document, Ref<Tarnel::RunPr> runPr) : Node(document), runPr_(std::move(runPr)) {
    if (!runPr_)
        throw ArgumentNullException(u"runPr");
}

void Inline::SetRunPr(Ref<Tarnel::RunPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    runPr_ = std::move(value);
}

Paragraph* Inline::ParentParagraph() const noexcept {
    return static_cast<Paragraph*>(GetAncestor(NodeType::Paragraph));
}

void Inline::SetRunAttr(int32_t key, AttrValue value) {
    if (key == Tarnel::RunPr::kItalic && GetAncestor(NodeType::OfficeMath)) {
        MathStyle style = Truth(value) ? MathStyle::Italic : MathStyle::Plain;
        runPr_->SetAttr(Tarnel::RunPr::kMathStyle, AttrValue::FromEnum(style));
        return;
    }
    runPr_->SetAttr(key, std::move(value));
}

void Inline::RemoveMoveRevisions() {
    runPr_->Remove(WordAttrCollection::kMoveFromRevisionKey);
    runPr_->Remove(WordAttrCollection::kMoveToRevisionKey);
}

Font* Inline::Font() {
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

}  // namespace Quiren::Tarnel
