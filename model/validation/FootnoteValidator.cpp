#include "model/validation/FootnoteValidator.h"

#include "base/core/StringBuilder.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/nodes/StoryTypeHelper.h"

namespace Quiren::Tarnel {

namespace {

// The character that stands for the note's number in its content.
constexpr char16_t kNoteReferenceChar = 2;

}  // namespace

void FootnoteValidator::VisitFootnote(Notes::Footnote& note) {
    if (note.ReferenceMark().IsEmpty() && !note.IsAuto())
        waiting_.emplace_back(&note);
}

void FootnoteValidator::VisitRun(Run& run, const StoryTypeStack& storyTypes) {
    if (!run.ParentNode() || storyTypes.Current() != StoryType::MainText)
        return;
    Notes::Footnote* note = MoveAndJoinFootnotes(run);
    if (note && !note->IsAuto())
        note->SetReferenceMark(CollectRunTextWithSameFormatting(run));
}

Notes::Footnote* FootnoteValidator::MoveAndJoinFootnotes(Run& run) {
    Notes::Footnote* chosen = nullptr;
    while (!waiting_.empty()) {
        Ref<Notes::Footnote> note = waiting_.front();
        if (note->ParentNode() == run.ParentNode())
            return chosen;
        waiting_.pop_front();
        if (!chosen) {
            run.ParentNode()->InsertBefore(note, &run);
            note->SetIsAuto(IsAutoFootnote(*note));
            note->SetRunPr(AttrCollection::Clone(*run.RunPr()));
            chosen = note.Get();
            continue;
        }
        chosen->SetIsAuto(false);
        // Each child goes to the front in turn, so the joined content ends in reverse order of
        // the notes, the last one's first.
        Node* anchor = chosen->FirstChild();
        while (Node* child = note->FirstChild()) {
            Ref<Node> held(child);
            if (anchor)
                chosen->InsertBefore(held, anchor);
            else
                chosen->AppendChild(held);
        }
        if (note->ParentNode())
            note->Remove();
    }
    return chosen;
}

bool FootnoteValidator::IsAutoFootnote(const Notes::Footnote& note) {
    if (note.FootnoteType() == Notes::FootnoteType::Endnote)
        return false;
    // Depth-first over the content without recursion: the next node in document order that stays
    // inside the note.
    const Node* node = note.FirstChild();
    while (node) {
        if (node->NodeType() == NodeType::SpecialChar &&
            static_cast<const SpecialChar*>(node)->Char() == kNoteReferenceChar)
            return true;
        if (node->IsComposite() && static_cast<const CompositeNode*>(node)->FirstChild()) {
            node = static_cast<const CompositeNode*>(node)->FirstChild();
            continue;
        }
        while (node && node != &note && !node->NextSibling())
            node = node->ParentNode();
        if (!node || node == &note)
            break;
        node = node->NextSibling();
    }
    return false;
}

String FootnoteValidator::CollectRunTextWithSameFormatting(Run& run) {
    Ref<RunPr> first = run.GetExpandedRunPr(InlineHelper::kUseDocumentDefaults);
    StringBuilder text;
    text.Append(run.Text());
    while (Node* next = run.NextSibling()) {
        if (next->NodeType() != NodeType::Run)
            break;
        auto* sibling = static_cast<Run*>(next);
        if (!sibling->GetExpandedRunPr(InlineHelper::kUseDocumentDefaults)->IsSameFormatting(*first))
            break;
        text.Append(sibling->Text());
        sibling->Remove();
    }
    run.Remove();
    return text.ToString();
}

}  // namespace Quiren::Tarnel
