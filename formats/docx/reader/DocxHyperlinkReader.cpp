#include "formats/docx/reader/DocxHyperlinkReader.h"

#include "drawing/shapes/ShapeBase.h"
#include "fields/reference/FieldCodeHyperlink.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Docx {

using Fields::FieldType;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

namespace {

struct HyperlinkAttributes {
    String relationshipId = String(u"");
    String subAddress = String(u"");
    String screenTip = String(u"");
    String targetFrame = String(u"");
    String docLocation = String(u"");
    bool history = false;
};

HyperlinkAttributes ReadAttributes(NrxXmlReader& xml) {
    HyperlinkAttributes attributes;
    xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        if (name == u"id")
            attributes.relationshipId = xml.Value();
        else if (name == u"anchor")
            attributes.subAddress = xml.Value();
        else if (name == u"tooltip")
            attributes.screenTip = xml.Value();
        else if (name == u"tgtFrame")
            attributes.targetFrame = xml.Value();
        else if (name == u"docLocation")
            attributes.docLocation = xml.Value();
        else if (name == u"history")
            attributes.history = xml.ValueAsBool();
        else
            xml.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, name);
    }
    xml.MoveToElement();
    return attributes;
}

// The nodes the content added: the container's children after `before` (all of them for null).
Node* FirstAdded(CompositeNode& container, Node* before) {
    return before ? before->NextSibling() : container.FirstChild();
}

void CopyHidden(const RunPr& from, RunPr& to) {
    if (from.ContainsKey(RunPr::kHidden))
        to.SetAttr(RunPr::kHidden, from.GetDirectAttr(RunPr::kHidden));
}

}  // namespace

void DocxHyperlinkReader::Read(NrxDocumentReaderBase& reader) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    const HyperlinkAttributes attributes = ReadAttributes(reader.XmlReader());
    const String address = reader.GetRelationshipTarget(attributes.relationshipId);
    CompositeNode* container = reader.CurContainer();
    Ref<Node> before(container->LastChild());
    ReadChildren(reader);
    // The content may have ended the container (a paragraph in the middle of a run, for one); the
    // link then stays unbuilt, the content as read.
    if (reader.CurContainer() != container || (before && before->ParentNode() != container))
        return;

    Node* first = FirstAdded(*container, before.Get());
    if (first && first == container->LastChild()) {
        if (auto* shape = dynamic_cast<Drawing::ShapeBase*>(first)) {
            shape->SetHyperlinkAddress(address);
            shape->SetHyperlinkSubAddress(attributes.subAddress);
            if (!attributes.targetFrame.IsEmpty())
                shape->SetTarget(attributes.targetFrame);
            if (!attributes.screenTip.IsEmpty())
                shape->SetScreenTip(attributes.screenTip);
            return;
        }
    }

    DocumentBase* document = reader.Document();
    auto start = MakeRef<Fields::FieldStart>(document, RunPr::Create(), FieldType::FieldHyperlink);
    if (!container->CanInsert(start.Get()))
        return;
    Fields::FieldCodeHyperlink code(address, attributes.subAddress, attributes.screenTip,
                                    attributes.targetFrame, attributes.docLocation, !attributes.history);
    code.NormalizeAddressAndSubAddress();
    auto codeRun = MakeRef<Run>(document, code.ToFieldCodeString(), RunPr::Create());
    auto separator = MakeRef<Fields::FieldSeparator>(document, RunPr::Create(), FieldType::FieldHyperlink);
    auto end = MakeRef<Fields::FieldEnd>(document, RunPr::Create(), FieldType::FieldHyperlink, true);
    if (const auto* last = dynamic_cast<const Run*>(container->LastChild())) {
        for (Node* node : {static_cast<Node*>(start.Get()), static_cast<Node*>(codeRun.Get()),
                           static_cast<Node*>(separator.Get()), static_cast<Node*>(end.Get())})
            CopyHidden(*last->RunPr(), *static_cast<Inline*>(node)->RunPr());
    }
    reader.InsertChildAfter(*container, start, before.Get());
    reader.InsertChildAfter(*container, codeRun, start.Get());
    reader.InsertChildAfter(*container, separator, codeRun.Get());
    reader.AddChild(end);
}

}  // namespace Quiren::Tarnel::Docx
