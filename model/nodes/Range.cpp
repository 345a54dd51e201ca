#include "model/nodes/Range.h"

#include "base/core/Exceptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

namespace {

[[noreturn]] void ThrowNotSupported(const char16_t* member) {
    throw NotSupportedException(String(u"Range.") + std::u16string_view(member) +
                                std::u16string_view(u" is not supported yet."));
}

NodeRange ContentRange(Node* node) {
    if (node->NodeType() == NodeType::StructuredDocumentTagRangeStart) {
        auto [first, last] = NodeUtil::GetSdtRangeContentBounds(node);
        return first ? NodeRange(first, last) : NodeRange();
    }
    if (node->NodeType() == NodeType::Section) {
        Body* body = static_cast<Section*>(node)->Body();
        if (!body)
            return NodeRange();
        return NodeRange(body, body->LastChild() ? body->LastChild() : static_cast<Node*>(body));
    }
    if (!node->IsComposite())
        return NodeRange(node, node);
    auto* composite = static_cast<CompositeNode*>(node);
    return composite->HasChildNodes() ? NodeRange(composite->FirstChild(), composite->LastChild())
                                      : NodeRange();
}

}  // namespace

Ref<Range> Node::Range() {
    return MakeRef<Tarnel::Range>(this);
}

Range::Range(Tarnel::Node* node) : node_(node) {
    if (!node)
        throw ArgumentNullException(u"node");
}

BookmarkCollection* Range::Bookmarks() {
    if (!bookmarks_)
        bookmarks_ = MakeRef<BookmarkCollection>(node_.Get());
    return bookmarks_.Get();
}

void Range::Delete() {
    if (node_->IsComposite())
        static_cast<CompositeNode*>(node_.Get())->RemoveAllChildren();
    if (node_->ParentNode())
        node_->Remove();
}

Markup::StructuredDocumentTagCollection* Range::StructuredDocumentTags() {
    ThrowNotSupported(u"StructuredDocumentTags");
}

int32_t Range::Replace(const String&, const String&) {
    ThrowNotSupported(u"Replace");
}

int32_t Range::Replace(const String&, const String&, Replacing::FindReplaceOptions*) {
    ThrowNotSupported(u"Replace");
}

void Range::UpdateFields() {
    ThrowNotSupported(u"UpdateFields");
}

void Range::UnlinkFields() {
    ThrowNotSupported(u"UnlinkFields");
}

void Range::NormalizeFieldTypes() {
    ThrowNotSupported(u"NormalizeFieldTypes");
}

Ref<Document> Range::ToDocument() {
    ThrowNotSupported(u"ToDocument");
}

Range::Enumerator Range::GetEnumerator() const {
    return Enumerator(ContentRange(node_.Get()));
}

bool Range::Enumerator::MoveNext() {
    if (walk_->MoveNext()) {
        current_ = walk_->CurrentNode();
        return true;
    }
    current_ = nullptr;
    return false;
}

}  // namespace Quiren::Tarnel
