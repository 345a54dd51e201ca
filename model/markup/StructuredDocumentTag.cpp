#include "model/markup/StructuredDocumentTag.h"

#include "base/platform/RandomUtil.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Markup::StructuredDocumentTag* CompositeNode::GetSdt(int32_t index, bool isDeep) const {
    return static_cast<Markup::StructuredDocumentTag*>(
        GetChild(NodeType::StructuredDocumentTag, index, isDeep));
}

namespace {

// The last child that is not an annotation marker, or null.
Node* LastNonAnnotationChild(const CompositeNode* composite) noexcept {
    Node* child = composite->LastChild();
    while (child && NodeUtil::IsCrossStructureAnnotation(child))
        child = child->PreviousSibling();
    return child;
}

}  // namespace

namespace Markup {

void StructuredDocumentTag::UpdateId() {
    // Positive, never 0 (which means none).
    while (id_ == 0) {
        const ByteArray bytes = Common::RandomUtil::GetRandomBytesArray(4);
        const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                               static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
        id_ = static_cast<int32_t>(value & 0x7FFFFFFFu);
    }
}

}  // namespace Markup

// Declared with the word utilities, which sit below the content controls.
bool WordUtil::IsAddParagraphNeeded(CompositeNode* composite) {
    // A loop, not recursion: content controls may nest as deep as the input makes them.
    for (;;) {
        Node* last = LastNonAnnotationChild(composite);
        if (!last)
            return true;
        if (last->NodeType() == NodeType::Paragraph)
            return false;
        if (last->NodeType() != NodeType::StructuredDocumentTag)
            return true;
        auto* tag = static_cast<Markup::StructuredDocumentTag*>(last);
        tag->EnsureCorrectLastChild();
        composite = tag;
    }
}

}  // namespace Quiren::Tarnel
