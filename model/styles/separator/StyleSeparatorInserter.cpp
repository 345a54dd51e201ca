#include "model/styles/separator/StyleSeparatorInserter.h"

#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Story.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kSpace[] = u" ";

// The type of the story the paragraph's text belongs to: the nearest story or inline story
// (footnote, comment) above it.
bool IsInMainText(const Paragraph* paragraph) {
    for (const Node* node = paragraph->ParentNode(); node; node = node->ParentNode()) {
        if (const auto* story = dynamic_cast<const Story*>(node))
            return story->StoryType() == StoryType::MainText;
        if (const auto* inlineStory = dynamic_cast<const InlineStory*>(node))
            return inlineStory->StoryType() == StoryType::MainText;
    }
    return false;
}

Run* FirstRun(const Paragraph* paragraph) {
    for (Node* child = paragraph->FirstChild(); child; child = child->NextSibling())
        if (auto* run = dynamic_cast<Run*>(child))
            return run;
    return nullptr;
}

Run* NextRun(const Run* run) {
    for (Node* node = run->NextSibling(); node; node = node->NextSibling())
        if (auto* next = dynamic_cast<Run*>(node))
            return next;
    return nullptr;
}

bool StartsWithSpace(const Run* run) {
    return run && run->Text().View().starts_with(kSpace);
}

Ref<Run> SpaceRun(Document* doc) {
    return MakeRef<Run>(doc, String(kSpace));
}

// The last descendant in document order that is a composite and no markup node.
const Node* LastNonMarkupCompositeDescendant(const CompositeNode* root) {
    const Node* last = nullptr;
    for (const Node* node = root->NextPreOrder(root); node; node = node->NextPreOrder(root))
        if (node->IsComposite() && !dynamic_cast<const IMarkupNode*>(node))
            last = node;
    return last;
}

}  // namespace

void StyleSeparatorContext::SetStyleSeparatorParagraph(Paragraph* value) {
    separator_ = value;
}

void StyleSeparatorContext::SetLineBreakParagraph(Paragraph* value) {
    lineBreak_ = value;
}

void DocumentBuilder::InsertStyleSeparator() {
    StyleSeparatorInserter::InsertStyleSeparator(*this);
}

void StyleSeparatorInserter::InsertStyleSeparator(DocumentBuilder& builder) {
    if (!CanInsertStyleSeparator(builder)) {
        if (IWarningCallback* callback = builder.Document()->WarningCallback()) {
            auto info =
                MakeRef<WarningInfo>(WarningType::UnexpectedContent, WarningSource::Unknown,
                                     String(u"Insertion of style separator allowed in the main text story."));
            callback->Warning(info.Get());
        }
        return;
    }
    StyleSeparatorInserter inserter(builder);
    if (inserter.Insert())
        (void)inserter.Insert();
}

bool StyleSeparatorInserter::CanInsertStyleSeparator(const DocumentBuilder& builder) {
    const Paragraph* paragraph = builder.CurrentParagraph();
    return paragraph && IsInMainText(paragraph) && !paragraph->GetAncestor(NodeType::Shape);
}

void StyleSeparatorInserter::ApplyStyleSeparatorProperties(Paragraph* paragraph) {
    RunPr* mark = paragraph->ParagraphBreakRunPr();
    mark->SetAttr(RunPr::kSpecVanish, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
    mark->SetAttr(RunPr::kHidden, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
}

bool StyleSeparatorInserter::IsBlockLevelSDT(const Node* node) noexcept {
    if (!node || node->NodeType() != NodeType::StructuredDocumentTag)
        return false;
    const auto* markup = dynamic_cast<const IMarkupNode*>(node);
    return markup && markup->Level() == Markup::MarkupLevel::Block;
}

bool StyleSeparatorInserter::Insert() {
    StyleSeparatorContext context = ResolveStyleSeparatorContext();
    Paragraph* separator = context.StyleSeparatorParagraph();
    Paragraph* lineBreak = context.LineBreakParagraph();
    if (!separator || !lineBreak)
        return false;
    ApplyStyleSeparatorProperties(separator);
    if (!lineBreak->ParentNode()) {
        if (Node* next = context.LineBreakNextSibling())
            context.LineBreakParentNode()->InsertBefore(lineBreak, next);
        else if (Node* previous = context.LineBreakPrevSibling())
            context.LineBreakParentNode()->InsertAfter(lineBreak, previous);
    }
    StyleSeparatorPostProcess(context);
    return context.IsRepeatedInsertExpected();
}

StyleSeparatorContext StyleSeparatorInserter::ResolveStyleSeparatorContext() {
    StyleSeparatorContext context;
    ResolveStyleSeparatorParagraph(context, CurrentParagraph());
    if (Paragraph* separator = context.StyleSeparatorParagraph())
        ResolveLineBreakParagraph(context, separator);
    return context;
}

void StyleSeparatorInserter::ResolveStyleSeparatorParagraph(StyleSeparatorContext& context, Node* start) {
    Document* doc = Doc();
    for (Node* node = start; node; node = node->NextPreOrder(doc)) {
        auto* paragraph = dynamic_cast<Paragraph*>(node);
        if (!paragraph)
            continue;
        if (paragraph->IsEndOfCell())
            return;
        if (paragraph->IsEndOfSection() && IsBlockLevelSDT(paragraph->ParentNode()) &&
            paragraph->IsEmptyOrContainsOnlyCrossAnnotation())
            return;
        const RunPr* mark = paragraph->ParagraphBreakRunPr();
        if (!mark->ContainsKey(RunPr::kSpecVanish) || !mark->ContainsKey(RunPr::kHidden)) {
            context.SetStyleSeparatorParagraph(paragraph);
            return;
        }
    }
}

void StyleSeparatorInserter::ResolveLineBreakParagraph(StyleSeparatorContext& context, Paragraph* separator) {
    Document* doc = Doc();
    for (Node* node = separator; node; node = node->NextPreOrder(doc)) {
        if (node->NodeType() == NodeType::Table)
            context.SetIsRepeatedInsertExpected(false);
        if (IsBlockLevelSDT(node)) {
            context.SetIsRepeatedInsertExpected(!separator->HasNonWhitespaceChildren());
            if (!context.IsRepeatedInsertExpected()) {
                context.SetLineBreakParagraph(MakeRef<Paragraph>(doc).Get());
                context.SetLineBreakParentNode(node->ParentNode());
                context.SetLineBreakNextSibling(node);
                return;
            }
            if (IsNeedMovePositon(separator))
                return;
            continue;
        }
        auto* paragraph = dynamic_cast<Paragraph*>(node);
        if (paragraph && paragraph != separator) {
            context.SetLineBreakParagraph(paragraph);
            context.SetLineBreakParentNode(paragraph->ParentNode());
            return;
        }
        if (paragraph == separator && separator->IsEndOfSection()) {
            context.SetLineBreakParagraph(MakeRef<Paragraph>(doc).Get());
            context.SetLineBreakParentNode(separator->ParentNode());
            context.SetLineBreakPrevSibling(separator);
            return;
        }
    }
}

void StyleSeparatorInserter::StyleSeparatorPostProcess(StyleSeparatorContext& context) {
    Paragraph* lineBreak = context.LineBreakParagraph();
    Run* first = FirstRun(lineBreak);
    const bool hadText = first && !first->Text().IsEmpty();
    const bool hadSpace = hadText && StartsWithSpace(first);
    const bool repeated = context.IsRepeatedInsertExpected();
    if (!repeated && !(lineBreak->IsEndOfCell() && lineBreak->IsEmptyOrContainsOnlyCrossAnnotation())) {
        if (!hadText)
            lineBreak->AppendChild(SpaceRun(Doc()).Get());
        if (!StartsWithSpace(FirstRun(lineBreak)))
            lineBreak->PrependChild(SpaceRun(Doc()).Get());
    }
    if (!IsNeedMovePositon(context.StyleSeparatorParagraph()))
        return;
    if (!hadText) {
        MoveTo(lineBreak);
    } else if (hadSpace && !repeated) {
        MoveTo(FirstRun(lineBreak));
    } else {
        // The run that was first, now second; a paragraph that got no space run keeps its cursor at
        // its end.
        Run* second = NextRun(FirstRun(lineBreak));
        MoveTo(second ? static_cast<Node*>(second) : lineBreak);
    }
}

bool StyleSeparatorInserter::IsNeedMovePositon(const Paragraph* paragraph) const {
    if (paragraph != CurrentParagraph() || !IsAtEndOfParagraph())
        return false;
    const CompositeNode* parent = paragraph->ParentNode();
    return !(parent && parent->NodeType() == NodeType::StructuredDocumentTag &&
             LastNonMarkupCompositeDescendant(parent) == paragraph);
}

bool StyleSeparatorInserter::IsAtEndOfParagraph() const {
    Node* current = builder_.CurrentNode();
    if (!current)
        return true;
    for (Node* node = CurrentParagraph()->LastChild(); node; node = node->PreviousSibling()) {
        if (node == current)
            return NodeUtil::IsCrossStructureAnnotation(current);
        if (!NodeUtil::IsCrossStructureAnnotation(node))
            return false;
    }
    // The cursor stands inside a child of the paragraph, after nothing but annotations: not at
    // the paragraph's end.
    return false;
}

void StyleSeparatorInserter::MoveTo(Node* node) {
    builder_.MoveTo(node);
}

Document* StyleSeparatorInserter::Doc() const {
    return builder_.Document();
}

Paragraph* StyleSeparatorInserter::CurrentParagraph() const {
    return builder_.CurrentParagraph();
}

}  // namespace Quiren::Tarnel
