// The base of the stories of a section (the body, headers and footers) and of note separators:
// block-level content.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class ParagraphCollection;
namespace Drawing {
class ShapeCollection;
}

class Story : public CompositeNode {
public:
    [[nodiscard]] virtual Tarnel::StoryType StoryType() const = 0;

    // The first, respectively last, Paragraph child (not deep), or null.
    [[nodiscard]] Paragraph* FirstParagraph() const;
    [[nodiscard]] Paragraph* LastParagraph() const;
    // The live collection of the Paragraph children, made on first use and kept; a clone makes
    // its own.
    [[nodiscard]] ParagraphCollection* Paragraphs();
    // The live collection of the Table children, made on first use and kept (defined with tables).
    [[nodiscard]] Tables::TableCollection* Tables();
    // The live collection of every Shape below the story, made on first use and kept; defined
    // with the shapes.
    [[nodiscard]] Drawing::ShapeCollection* Shapes();
    // The story holds exactly one child, whose text is the section break character.
    [[nodiscard]] bool IsSectionBreak() const;
    // Removes every group shape, then every shape below the story.
    void DeleteShapes();
    // Appends a new empty paragraph, with a run of `text` unless the text is null or empty.
    Paragraph* AppendParagraph(const String& text);

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    explicit Story(DocumentBase* document) noexcept : CompositeNode(document) {}
    Story(const Story& other) noexcept : CompositeNode(other) {}

private:
    OwnedPtr<OwnedObject> paragraphs_;  // a ParagraphCollection
    OwnedPtr<OwnedObject> shapes_;      // a ShapeCollection
    OwnedPtr<OwnedObject> tables_;      // a TableCollection
};

}  // namespace Quiren::Tarnel
