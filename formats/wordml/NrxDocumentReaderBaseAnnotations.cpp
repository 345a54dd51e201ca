// The document reader's placement of annotation markers and content controls.
#include "formats/wordml/NrxDocumentReaderBase.h"

#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel::WordML {
namespace {

constexpr int32_t kInlineLevel = 6;

IDisplaceableByCustomXml* AsDisplaceable(Node* node) {
    return dynamic_cast<IDisplaceableByCustomXml*>(node);
}

// The last paragraph of the content read into `control`: from the last composite node of its
// range, down through last non-markup composite descendants, to a paragraph; null when none.
Paragraph* LastParagraphOf(Markup::MarkupResolver& resolver, const Markup::StructuredDocumentTag& control) {
    std::vector<Node*> range = resolver.GetReadMarkupRange(&control);
    Node* node = nullptr;
    for (auto it = range.rbegin(); it != range.rend() && !node; ++it)
        if ((*it)->IsComposite())
            node = *it;
    while (node && node->NodeType() != NodeType::Paragraph)
        node = static_cast<CompositeNode*>(node)->LastNonMarkupCompositeDescendant();
    return static_cast<Paragraph*>(node);
}

}  // namespace

void NrxDocumentReaderBase::AddCrossStructureAnnotation(const Ref<Node>& marker) {
    // A marker the markup says the previous content control displaced belongs inside it: checked
    // first, since the containers that hold a control (bodies, cells) take markers as well.
    IDisplaceableByCustomXml* displaceable = AsDisplaceable(marker.Get());
    Markup::MarkupResolver& resolver = markupResolver_;
    if (displaceable && displaceable->DisplacedByCustomXml() == DisplacedByType::Previous &&
        !resolver.IsInStartingMarkup() && curContainer_->LastChild() &&
        curContainer_->LastChild() == resolver.EndNodeOfLastMarkup() && resolver.LastMarkup()) {
        if (Paragraph* paragraph = LastParagraphOf(resolver, *resolver.LastMarkup())) {
            paragraph->AppendChild(marker.Get());
            displaceable->SetDisplacedByCustomXml(DisplacedByType::None);
            return;
        }
    }
    if (curContainer_->CanInsert(marker.Get())) {
        AddChild(marker);
        if (marker->NodeLevel() == kInlineLevel)
            return;
        // A marker directly in a body, table, row or cell: content controls waiting to start
        // begin here, and one ending now may end here.
        FlushPendingMarkup(marker.Get());
        XmlReader().SetPossibleSdtEnd(marker.Get());
        return;
    }
    pendingCrossStructureAnnotations_.push_back(marker);
}

void NrxDocumentReaderBase::FlushPendingCrossStructureAnnotations() {
    if (pendingCrossStructureAnnotations_.empty())
        return;
    CompositeNode* target =
        curContainer_->NodeType() == NodeType::Paragraph
            ? curContainer_
            : static_cast<CompositeNode*>(curContainer_->GetChild(NodeType::Paragraph, -1, false));
    if (!target) {
        auto paragraph = MakeRef<Paragraph>(document_.Get());
        if (!curContainer_->CanInsert(paragraph.Get()))
            return;
        curContainer_->AppendChild(paragraph.Get());
        target = paragraph.Get();
    }
    // Taken first: placing a node can call out to node-changing callbacks.
    std::vector<Ref<Node>> markers = std::move(pendingCrossStructureAnnotations_);
    pendingCrossStructureAnnotations_.clear();
    for (const Ref<Node>& marker : markers) {
        IDisplaceableByCustomXml* displaceable = AsDisplaceable(marker.Get());
        // The marker now lies inside the content control that starts with this paragraph.
        if (displaceable && markupResolver_.IsInStartingMarkup())
            displaceable->SetDisplacedByCustomXml(DisplacedByType::None);
        target->AppendChildForLoad(marker.Get());
    }
}

void NrxDocumentReaderBase::FlushDisplacedCrossStructureAnnotationsOnSdtEnd(
    Markup::StructuredDocumentTag& control) {
    auto isDisplacedByNext = [](const Ref<Node>& marker) {
        IDisplaceableByCustomXml* displaceable = AsDisplaceable(marker.Get());
        return displaceable && displaceable->DisplacedByCustomXml() == DisplacedByType::Next;
    };
    if (std::none_of(pendingCrossStructureAnnotations_.begin(), pendingCrossStructureAnnotations_.end(),
                     isDisplacedByNext))
        return;
    Paragraph* paragraph = LastParagraphOf(markupResolver_, control);
    if (!paragraph)
        return;
    std::vector<Ref<Node>> waiting;
    std::vector<Ref<Node>> moving;
    for (Ref<Node>& marker : pendingCrossStructureAnnotations_)
        (isDisplacedByNext(marker) ? moving : waiting).push_back(std::move(marker));
    pendingCrossStructureAnnotations_ = std::move(waiting);
    for (const Ref<Node>& marker : moving)
        paragraph->AppendChild(marker.Get());
}

}  // namespace Quiren::Tarnel::WordML
