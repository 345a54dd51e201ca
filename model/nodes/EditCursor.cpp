#include "model/nodes/EditCursor.h"

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/ControlChar.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel {

namespace {

// The attributes that record a tracked change; a formatting copied for new content drops them.
constexpr int32_t kRevisionKeys[] = {
    WordAttrCollection::kDeleteRevisionKey, WordAttrCollection::kMoveFromRevisionKey,
    WordAttrCollection::kInsertRevisionKey, WordAttrCollection::kMoveToRevisionKey};

}  // namespace

EditCursor::EditCursor(DocumentBase* document) : document_(document), runPr_(RunPr::Create()) {
    if (!document)
        throw ArgumentNullException(u"document");
}

void EditCursor::MoveTo(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    if (node->NodeType() == NodeType::Paragraph) {
        paragraph_ = Ref<Paragraph>(static_cast<Paragraph*>(node));
        node_ = nullptr;
        return;
    }
    auto* paragraph = node->GetAncestorOf<Paragraph>();
    if (!paragraph)
        throw InvalidOperationException(u"There is no paragraph next to the specified node.");
    paragraph_ = Ref<Paragraph>(paragraph);
    node_ = Ref<Node>(node);
}

void EditCursor::MoveToParagraphStart(Paragraph* paragraph) {
    if (!paragraph)
        throw ArgumentNullException(u"paragraph");
    paragraph_ = Ref<Paragraph>(paragraph);
    node_ = Ref<Node>(paragraph->FirstChild());
}

void EditCursor::SetFont(Ref<RunPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    runPr_ = std::move(value);
}

Paragraph& EditCursor::Current() const {
    if (!paragraph_)
        throw InvalidOperationException();
    return *paragraph_;
}

Node* EditCursor::CursorChild() const {
    Node* child = node_.Get();
    while (child && child->ParentNode() != paragraph_.Get())
        child = child->ParentNode();
    return child;
}

void EditCursor::InsertNode(Node* node) {
    Paragraph& paragraph = Current();
    if (node_)
        node_->ParentNode()->InsertBefore(node, node_.Get());
    else
        paragraph.AppendChild(node);
}

Run* EditCursor::Write(std::u16string_view text) {
    (void)Current();  // fails without a paragraph, before anything is made
    if (text.empty())
        return nullptr;
    auto run = MakeRef<Run>(document_, String(text), AttrCollection::Clone(*runPr_));
    InsertNode(run.Get());
    return run.Get();
}

void EditCursor::WriteText(std::u16string_view text) {
    while (!text.empty()) {
        size_t cr = text.find(ControlChar::ParagraphBreakChar);
        Write(text.substr(0, cr));
        if (cr == std::u16string_view::npos)
            return;
        InsertParagraph();
        text.remove_prefix(cr + 1);
    }
}

Paragraph* EditCursor::InsertParagraph() {
    Paragraph& current = Current();
    Ref<RunPr> mark = AttrCollection::Clone(*runPr_);
    RemoveRevisionAttrs(*mark);
    auto paragraph = MakeRef<Paragraph>(document_, AttrCollection::Clone(*current.ParaPr()), mark);
    current.ParentNode()->InsertBefore(paragraph.Get(), &current);
    Revisions::SuspendTrackRevisionsDocument suspend(document_);
    Node* stop = CursorChild();
    while (current.FirstChild() && current.FirstChild() != stop)
        paragraph->AppendChild(current.FirstChild());
    return paragraph.Get();
}

void EditCursor::RemoveRevisionAttrs(WordAttrCollection& attrs) {
    for (int32_t key : kRevisionKeys)
        attrs.Remove(key);
}

void EditCursor::InsertPageBreak(bool withParagraph) {
    if (withParagraph)
        InsertParagraph();
    Ref<RunPr> saved = runPr_;
    Write(ControlChar::PageBreak().View());
    runPr_ = saved;
}

void EditCursor::InsertSectionBreak(SectionStart start) {
    Paragraph& current = Current();
    CompositeNode* body = current.ParentNode();
    if (!body || body->NodeType() != NodeType::Body || !body->ParentNode())
        throw InvalidOperationException();
    auto* section = static_cast<Section*>(body->ParentNode());
    if (CursorChild() != current.FirstChild())
        InsertParagraph();
    auto previous = MakeRef<Section>(document_, AttrCollection::Clone(*section->SectPr()));
    auto previousBody = MakeRef<Body>(document_);
    previous->AppendChild(previousBody.Get());
    section->ParentNode()->InsertBefore(previous.Get(), section);
    Revisions::SuspendTrackRevisionsDocument suspend(document_);
    while (body->FirstChild() && body->FirstChild() != &current)
        previousBody->AppendChild(body->FirstChild());
    section->SectPr()->SetSectionStart(start);
}

}  // namespace Quiren::Tarnel
