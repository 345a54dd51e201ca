// An Office Math fragment read into a small document: the root's attributes as an annotation (with
// its original numbering text), then the root as an equation ("oMathPara" or "oMath"). Math runs
// become runs; other inline content is skipped.
#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxMathReaderUtil.h"
#include "formats/wordml/WmlMathReader.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "tests/formats/wordml/NrxTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

// "r" with its "t" into a run of the current container.
class MathRunReader final : public NrxInlineReaderBase {
public:
    void ReadChildren(NrxDocumentReaderBase&, const RunPr*) override {}
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr*) override {
        NrxXmlReader& xml = reader.XmlReader();
        if (xml.LocalName() != u"r") {
            xml.IgnoreElementNoWarn();
            return;
        }
        String text = String(u"");
        while (xml.ReadChild(String(u"r"))) {
            if (xml.LocalName() == u"t")
                text = xml.ReadString();
            else
                xml.IgnoreElementNoWarn();
        }
        reader.AddChild(MakeRef<Run>(reader.Document(), text));
    }
};

}  // namespace

QUIREN_FUZZ_TARGET(wordml_math) {
    auto doc = MakeRef<Document>(false);
    auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
    auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    auto* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
    Testing::NrxFragmentReader reader(doc.Get(), Fuzz::TextFromBytes(input).ToU16String());
    NrxXmlReader& xml = reader.XmlReader();
    if (xml.NodeType() != Xml::XmlNodeType::Element)
        return;
    const NrxAnnotation annotation(xml);
    Revisions::ParagraphNumberRevision revision;
    (void)NrxAnnotationReader::ReadOriginal(revision, annotation.Original());

    reader.SetCurContainer(paragraph);
    Testing::NrxBoldRunPrReader runPrReader;
    MathRunReader runReader;
    WmlMathReader math(reader, runPrReader, runReader);
    if (xml.LocalName() == u"oMathPara")
        NrxMathReaderUtil::ReadOMathPara(math);
    else
        NrxMathReaderUtil::ReadOMath(math);
}
