// Inserts a style separator at a builder's cursor: the mark of the separator paragraph becomes
// hidden in the special way (run attributes 10 and 130 true), so the paragraph after it (the
// line-break paragraph, an existing one or a new empty one) continues its line. The line-break
// paragraph is made to begin with a space.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class CompositeNode;
class Document;
class DocumentBuilder;
class Node;
class Paragraph;

// The outcome of resolving one insertion.
class StyleSeparatorContext final {
public:
    [[nodiscard]] Paragraph* StyleSeparatorParagraph() const noexcept { return separator_.Get(); }
    void SetStyleSeparatorParagraph(Paragraph* value);
    // A new paragraph has no parent until inserted.
    [[nodiscard]] Paragraph* LineBreakParagraph() const noexcept { return lineBreak_.Get(); }
    void SetLineBreakParagraph(Paragraph* value);
    [[nodiscard]] CompositeNode* LineBreakParentNode() const noexcept { return parent_; }
    void SetLineBreakParentNode(CompositeNode* value) noexcept { parent_ = value; }
    [[nodiscard]] Node* LineBreakNextSibling() const noexcept { return next_; }
    void SetLineBreakNextSibling(Node* value) noexcept { next_ = value; }
    [[nodiscard]] Node* LineBreakPrevSibling() const noexcept { return previous_; }
    void SetLineBreakPrevSibling(Node* value) noexcept { previous_ = value; }
    [[nodiscard]] bool IsRepeatedInsertExpected() const noexcept { return repeated_; }
    void SetIsRepeatedInsertExpected(bool value) noexcept { repeated_ = value; }

private:
    Ref<Paragraph> separator_;
    Ref<Paragraph> lineBreak_;
    // Nodes of the tree the context lives within; the tree does not change while it is resolved.
    CompositeNode* parent_ = nullptr;
    Node* next_ = nullptr;
    Node* previous_ = nullptr;
    bool repeated_ = false;
};

class StyleSeparatorInserter final {
public:
    static void InsertStyleSeparator(DocumentBuilder& builder);
    // The cursor lies in the main text story and not inside a shape.
    static bool CanInsertStyleSeparator(const DocumentBuilder& builder);

    // The set of both toggles on the paragraph's mark.
    static void ApplyStyleSeparatorProperties(Paragraph* paragraph);
    static bool IsBlockLevelSDT(const Node* node) noexcept;

private:
    explicit StyleSeparatorInserter(DocumentBuilder& builder) noexcept : builder_(builder) {}

    // Returns whether a second insertion must follow.
    bool Insert();
    StyleSeparatorContext ResolveStyleSeparatorContext();
    void ResolveStyleSeparatorParagraph(StyleSeparatorContext& context, Node* start);
    void ResolveLineBreakParagraph(StyleSeparatorContext& context, Paragraph* separator);
    void StyleSeparatorPostProcess(StyleSeparatorContext& context);
    [[nodiscard]] bool IsNeedMovePositon(const Paragraph* paragraph) const;
    [[nodiscard]] bool IsAtEndOfParagraph() const;
    void MoveTo(Node* node);
    [[nodiscard]] Tarnel::Document* Doc() const;
    [[nodiscard]] Paragraph* CurrentParagraph() const;

    DocumentBuilder& builder_;
};

}  // namespace Quiren::Tarnel
