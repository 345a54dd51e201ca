// An Office Math node: one construct of an equation (its MathObject says which) with its run
// formatting. Its children are the construct's arguments (further math nodes) or, inside
// arguments and equation lines, inline content. A top-level node is the equation itself: a display
// equation (an OMathPara holding OMath lines) or an inline one (a single OMath).
#pragma once

#include <cstdint>

#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/MathObject.h"
#include "model/nodes/NodeClass.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Tarnel::Math {

class OfficeMath
    : public CompositeNodeOf<OfficeMath, CompositeNode, NodeType::OfficeMath,
                             &DocumentVisitor::VisitOfficeMathStart, &DocumentVisitor::VisitOfficeMathEnd>,
      public IRunAttrSource,
      public Revisions::ITrackableNode {
public:
    // An equation line (OMath) with empty formatting.
    explicit OfficeMath(DocumentBase* document);
    // The math object is taken as given (null accepts no children); ArgumentNullException
    // ("runPr") for a null run formatting.
    OfficeMath(DocumentBase* document, Ref<Math::MathObject> mathObject, Ref<RunPr> runPr);
    OfficeMath(DocumentBase* document, Ref<Math::MathObject> mathObject);
    ~OfficeMath() override;

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override {
        return mathObject_ && mathObject_->CanInsert(newChild);
    }

    [[nodiscard]] Math::MathObject* MathObject() const noexcept { return mathObject_.Get(); }
    void SetMathObject(Ref<Math::MathObject> value) noexcept { mathObject_ = std::move(value); }
    // None without a math object.
    [[nodiscard]] Math::MathObjectType MathObjectType() const noexcept;
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    // ArgumentNullException ("value") for null.
    void SetRunPr(Ref<Tarnel::RunPr> value);

    // Set while converting: the encoding of the equation XML the node came from, the vertical
    // displacement of an EQ field, and where the node came from.
    [[nodiscard]] Encoding* EquationXmlEncoding() const noexcept { return equationXmlEncoding_.Get(); }
    void SetEquationXmlEncoding(Ref<Encoding> value) noexcept;
    [[nodiscard]] int32_t Displacement() const noexcept { return displacement_; }
    void SetDisplacement(int32_t value) noexcept { displacement_ = value; }
    [[nodiscard]] bool IsConvertedFromRuby() const noexcept { return isConvertedFromRuby_; }
    void SetIsConvertedFromRuby(bool value) noexcept { isConvertedFromRuby_ = value; }
    [[nodiscard]] bool IsConvertedFromEQ() const noexcept { return isConvertedFromEQ_; }
    void SetIsConvertedFromEQ(bool value) noexcept { isConvertedFromEQ_ = value; }

    // Display for an OMathPara, else Inline. Setting it switches a top-level equation between
    // the forms; ArgumentException for a nested node.
    [[nodiscard]] OfficeMathDisplayType DisplayType() const noexcept;
    void SetDisplayType(OfficeMathDisplayType value);
    // Inline for an inline equation, else the display equation's justification. ArgumentException
    // for Inline on a display equation and for anything but Inline on an inline one.
    [[nodiscard]] OfficeMathJustification Justification() const;
    void SetJustification(OfficeMathJustification value);
    // The node has a parent that is not an Office Math node.
    [[nodiscard]] bool IsTopLevel() const noexcept;
    // The outermost Office Math node of the chain of math parents (this node when its parent is
    // none).
    [[nodiscard]] OfficeMath* GetTopLevelOfficeMath() const noexcept;
    // Whether the equation shares its line with other content.
    [[nodiscard]] bool IsInline() const;
    [[nodiscard]] Paragraph* ParentParagraph() const noexcept;
    // NotSupportedException until equations can be rendered.
    [[noreturn]] void GetMathRenderer() const;
    // The node type name, a blank, and the indices of the node and its ancestors among their
    // siblings (the node's first), joined by ".".
    [[nodiscard]] String GetId() const;
    // Every revisable node of the tree (its construct nodes, not the arguments and lines)
    // carries an insert (delete) revision, and there is one.
    [[nodiscard]] bool HasInsertRevision() const {
        return AllRevisablePartsHave(WordAttrCollection::kInsertRevisionKey);
    }
    [[nodiscard]] bool HasDeleteRevision() const {
        return AllRevisablePartsHave(WordAttrCollection::kDeleteRevisionKey);
    }

    // The resolved run formatting (defined with InlineHelper).
    [[nodiscard]] Ref<Tarnel::RunPr> GetExpandedRunPr(int32_t flags) const;

    // The revisions kept in the run formatting.
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const override {
        return runPr_->InsertRevision();
    }
    void SetInsertRevision(Ref<Revisions::EditRevision> value) override {
        runPr_->SetInsertRevision(std::move(value));
    }
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const override {
        return runPr_->DeleteRevision();
    }
    void SetDeleteRevision(Ref<Revisions::EditRevision> value) override {
        runPr_->SetDeleteRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override {
        return runPr_->MoveFromRevision();
    }
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override {
        runPr_->SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override {
        return runPr_->MoveToRevision();
    }
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override {
        runPr_->SetMoveToRevision(std::move(value));
    }
    void RemoveMoveRevisions() override;

    // IRunAttrSource:
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return runPr_->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView revisionsView) const override {
        return runPr_->GetDirectAttr(key, revisionsView);
    }
    // Through the run inheritance chain (defined with InlineHelper).
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override { runPr_->SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override { runPr_->Remove(key); }
    void ClearRunAttrs() override { runPr_->Clear(); }
    DocumentBase* FacadeDocument() const noexcept override { return Document(); }

protected:
    // The copy has its own copies of the run formatting and the math object.
    OfficeMath(const OfficeMath& other);
    friend CompositeNodeOf;

private:
    [[nodiscard]] bool AllRevisablePartsHave(int32_t revisionKey) const;

    Ref<Math::MathObject> mathObject_;
    Ref<Tarnel::RunPr> runPr_;  // never null
    Ref<Encoding> equationXmlEncoding_;
    int32_t displacement_ = 0;
    bool isConvertedFromRuby_ = false;
    bool isConvertedFromEQ_ = false;
};

}  // namespace Quiren::Tarnel::Math
