#include "formats/wordml/NrxMathReaderBase.h"

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/nodes/OfficeMath.h"

namespace Quiren::Tarnel::WordML {

void NrxMathReaderBase::AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject) {
    documentReader_.AddAndPushContainer(
        MakeRef<Math::OfficeMath>(documentReader_.Document(), mathObject, RunPr::Create()));
}

void NrxMathReaderBase::AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject,
                                                const Ref<RunPr>& runPr) {
    auto node = MakeRef<Math::OfficeMath>(documentReader_.Document(), mathObject, runPr);
    documentReader_.AddAndPushContainer(node);
    documentReader_.StoryRevisions().Apply(*node->RunPr(), *node);
}

void NrxMathReaderBase::PopMathContainer() {
    documentReader_.PopContainer(NodeType::OfficeMath);
}

Ref<RunPr> NrxMathReaderBase::CreateRunPr() {
    return RunPr::Create();
}

void NrxMathReaderBase::ReadInlineChildren() {
    inlineReader_.ReadChild(documentReader_);
}

NrxXmlReader& NrxMathReaderBase::XmlReader() {
    return documentReader_.XmlReader();
}

void NrxMathReaderBase::ReadCtrlPr(RunPr& runPr) {
    ReadCtrlPrChildren(runPr);
}

void NrxMathReaderBase::ReadCtrlPrChildren(RunPr& runPr) {
    // The transparent wrappers nest as deep as the markup does.
    const NrxDocumentReaderBase::NestingGuard guard(documentReader_);
    NrxXmlReader& xml = XmlReader();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String child = xml.LocalName();
        if (child == u"rPr")
            runPrReader_.Read(documentReader_, runPr);
        else if (child == u"annotation" || child == u"content")
            ReadCtrlPrChildren(runPr);
        else if (!ReadFormatSpecificAttribute(child, runPr))
            xml.IgnoreElement();
    }
}

}  // namespace Quiren::Tarnel::WordML
