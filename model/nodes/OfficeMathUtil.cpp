#include "model/nodes/OfficeMathUtil.h"

#include "model/nodes/ControlChar.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Math {

namespace {

bool FirstCharIs(const Run* run, char16_t c) {
    return run && !run->Text().IsEmpty() && run->Text()[0] == c;
}

bool LastCharIs(const Run* run, char16_t c) {
    return run && !run->Text().IsEmpty() && run->Text()[run->Text().Length() - 1] == c;
}

Run* AsRun(Node* node) {
    return node && node->NodeType() == NodeType::Run ? static_cast<Run*>(node) : nullptr;
}

// A run starts (ends) with a line break; an equation when its first (last) child does.
bool NodeBreaksAtEdge(const Node* node, bool atStart) {
    while (node && node->NodeType() == NodeType::OfficeMath) {
        auto* math = static_cast<const CompositeNode*>(node);
        node = atStart ? math->FirstChild() : math->LastChild();
    }
    auto* run = AsRun(const_cast<Node*>(node));
    return atStart ? OfficeMathUtil::StartsWithLineBreak(run) : OfficeMathUtil::EndsWithLineBreak(run);
}

// A run holding one line break, formatted like `like` when there is one.
Ref<Run> LineBreakRun(DocumentBase* document, const Run* like) {
    if (like) {
        Ref<Node> copy = like->Clone(false);
        auto* run = static_cast<Run*>(copy.Get());
        run->SetText(ControlChar::LineBreak());
        return Ref<Run>(run);
    }
    return MakeRef<Run>(document, ControlChar::LineBreak());
}

}  // namespace

bool OfficeMathUtil::EndsWithSpace(const Run* run) {
    return LastCharIs(run, ControlChar::SpaceChar);
}

bool OfficeMathUtil::StartsWithSpace(const Run* run) {
    return FirstCharIs(run, ControlChar::SpaceChar);
}

bool OfficeMathUtil::EndsWithLineBreak(const Run* run) {
    return LastCharIs(run, ControlChar::LineBreakChar);
}

bool OfficeMathUtil::StartsWithLineBreak(const Run* run) {
    return FirstCharIs(run, ControlChar::LineBreakChar);
}

void OfficeMathUtil::TrimLastChar(Run* run) {
    if (run && !run->Text().IsEmpty())
        run->SetText(run->Text().Substring(0, run->Text().Length() - 1));
}

void OfficeMathUtil::TrimFirstChar(Run* run) {
    if (run && !run->Text().IsEmpty())
        run->SetText(run->Text().Substring(1));
}

Run* OfficeMathUtil::GetNextRun(const Node* node) {
    return node ? AsRun(node->NextSibling()) : nullptr;
}

Run* OfficeMathUtil::GetPreviousRun(const Node* node) {
    return node ? AsRun(node->PreviousSibling()) : nullptr;
}

void OfficeMathUtil::ChangeToInline(OfficeMath* officeMath) {
    if (!officeMath->IsTopLevel() || officeMath->MathObjectType() != MathObjectType::OMathPara)
        return;
    Node* first = officeMath->FirstChild();
    if (!first || first->NodeType() != NodeType::OfficeMath)
        return;
    Ref<OfficeMath> keep(officeMath);
    Ref<OfficeMath> line(static_cast<OfficeMath*>(first));
    officeMath->SetMathObject(Ref<MathObject>(line->MathObject()));
    while (Node* child = line->FirstChild())
        officeMath->AppendChild(child);
    line->Remove();

    if (Run* last = AsRun(officeMath->LastChild())) {
        if (EndsWithLineBreak(last))
            TrimLastChar(last);
        auto space = MakeRef<Run>(officeMath->Document(), ControlChar::Space());
        space->SetRunPr(AttrCollection::Clone(*last->RunPr()));
        if (!StartsWithSpace(GetNextRun(officeMath)))
            officeMath->ParentNode()->InsertAfter(space, officeMath);
    }
    Run* previous = GetPreviousRun(officeMath);
    if (EndsWithLineBreak(previous)) {
        TrimLastChar(previous);
        bool spaceBefore = EndsWithSpace(GetPreviousRun(previous));
        if (!(previous->Text().IsEmpty() && spaceBefore))
            previous->SetText(previous->Text() + ControlChar::Space());
    }
}

void OfficeMathUtil::ChangeToDisplay(OfficeMath* officeMath) {
    if (!officeMath->IsTopLevel() || officeMath->MathObjectType() == MathObjectType::OMathPara)
        return;
    Ref<OfficeMath> keep(officeMath);
    DocumentBase* document = officeMath->Document();
    auto inner = MakeRef<OfficeMath>(document, Ref<MathObject>(officeMath->MathObject()));
    officeMath->SetMathObject(MakeRef<MathObjectOMathPara>());
    while (Node* child = officeMath->FirstChild())
        inner->AppendChild(child);
    officeMath->AppendChild(inner);

    Node* next = officeMath->NextSibling();
    if (next && (next->NodeType() == NodeType::GroupShape || next->NodeType() == NodeType::Shape ||
                 next->NodeType() == NodeType::Run)) {
        Run* run = AsRun(next);
        Ref<Run> lineBreak = LineBreakRun(document, run);
        if (StartsWithSpace(run))
            TrimFirstChar(run);
        inner->AppendChild(lineBreak);
    }
    Node* previous = officeMath->PreviousSibling();
    if (previous && (previous->NodeType() == NodeType::GroupShape ||
                     previous->NodeType() == NodeType::Shape || previous->NodeType() == NodeType::Run)) {
        Run* run = AsRun(previous);
        Ref<Run> lineBreak = LineBreakRun(document, run);
        if (EndsWithSpace(run))
            TrimLastChar(run);
        officeMath->ParentNode()->InsertBefore(lineBreak, officeMath);
    }
}

bool OfficeMathUtil::IsInline(const OfficeMath* officeMath) {
    const OfficeMath* top = officeMath->GetTopLevelOfficeMath();
    MathObjectType type = top->MathObjectType();
    if (type != MathObjectType::OMath && type != MathObjectType::OMathPara)
        return false;
    if (top->IsConvertedFromRuby())
        return false;
    Paragraph* paragraph = top->ParentParagraph();
    if (!paragraph)
        return false;
    if (paragraph->ParentNode() && paragraph->ParentNode()->NodeType() == NodeType::StructuredDocumentTag)
        return true;
    int32_t index = paragraph->IndexOfChildByDescendant(top, false);
    Node* own = paragraph->FirstChild();
    for (int32_t i = 0; i < index; ++i)
        own = own->NextSibling();
    bool breakBefore = NodeBreaksAtEdge(top, true) || NodeBreaksAtEdge(own->PreviousSibling(), false);
    bool breakAfter = NodeBreaksAtEdge(top, false) || NodeBreaksAtEdge(own->NextSibling(), true);
    int32_t i = 0;
    for (Node* child = paragraph->FirstChild(); child; child = child->NextSibling(), ++i) {
        if ((breakBefore && i <= index) || (breakAfter && i >= index))
            continue;
        NodeType t = child->NodeType();
        if (t == NodeType::GroupShape || t == NodeType::Shape)
            return true;
        if (t == NodeType::Run && !static_cast<Run*>(child)->Text().IsEmpty())
            return true;
    }
    return false;
}

Array<uint8_t> OfficeMathUtil::RetrieveEquationXML(const Node*) {
    // FIXME: read the equation XML from the shape's property store once shapes have one.
    return Array<uint8_t>();
}

void OfficeMathUtil::ConvertShapeToOfficeMath(Node* shape, IWarningCallback*) {
    if (RetrieveEquationXML(shape).IsNull())
        return;
    // FIXME: convert the equation XML through the reader factory's converter and warn "Quiren.Tarnel
    // failed to load OfficeMath XML for equation." when it gives nothing, once that reader exists.
}

}  // namespace Quiren::Tarnel::Math
