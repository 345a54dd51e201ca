// The glossary document: a root of its own whose children are building blocks, kept by a main
// document (see DocumentBase::SetKeeper: a reference to the glossary or one of its nodes keeps the
// main document alive). Revision tracking never applies to it.
#pragma once

#include <string>
#include <unordered_map>

#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::BuildingBlocks {

class BuildingBlock;

class GlossaryDocument : public DocumentBase {
public:
    GlossaryDocument() = default;

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::GlossaryDocument; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override {
        return visitor.VisitGlossaryDocumentStart(this);
    }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override {
        return visitor.VisitGlossaryDocumentEnd(this);
    }
    bool CanInsert(const Node* newChild) const override {
        return newChild->NodeType() == NodeType::BuildingBlock;
    }

    // DocumentBase:
    void SuspendTrackRevisions(int32_t) override {}
    void ResumeTrackRevisions(int32_t) override {}
    [[nodiscard]] bool IsTrackRevisionsEnabled() const override { return false; }
    [[nodiscard]] bool IsMoveRevisionsTracked() const override { return false; }
    // The main document's view; defined with Document.
    [[nodiscard]] Tarnel::RevisionsView ReadRevisionsView() const noexcept override;

    // The document that keeps this glossary, or null.
    [[nodiscard]] Tarnel::Document* MainDocument() const noexcept { return mainDocument_; }
    void SetMainDocument(Tarnel::Document* document) noexcept { mainDocument_ = document; }

    // The first building block (a direct child) named `name`, or null; null and empty names find
    // nothing. Looked up in an index rebuilt after the tree or a block's name changed, so that a
    // save asking once per content control stays linear.
    [[nodiscard]] BuildingBlock* FindBuildingBlockByName(const String& name) const;
    // Called when a block's name changes, and by whoever appends blocks without tree events.
    void InvalidateNameIndex() noexcept { nameIndexValid_ = false; }

protected:
    // DocumentBase: a new blank document (a glossary's copy would not be a main document);
    // defined with Document.
    [[nodiscard]] Ref<DocumentBase> CreateTempDocument() const override;
    void EnsureMinimumContent() override {}

    GlossaryDocument(const GlossaryDocument& other) : DocumentBase(other) {}  // the index is rebuilt
    Ref<Node> ShallowClone() const override { return Ref<Node>(new GlossaryDocument(*this)); }

private:
    Tarnel::Document* mainDocument_ = nullptr;  // not owned: it keeps this glossary
    // Blocks by name, not owned: valid only while nameIndexValid_ and the tree-change count equal
    // what they were when it was built (a removed block always moves the count).
    mutable std::unordered_map<std::u16string, BuildingBlock*> nameIndex_;
    mutable int32_t nameIndexTreeChangeCount_ = 0;
    mutable bool nameIndexValid_ = false;
};

}  // namespace Quiren::Tarnel::BuildingBlocks
