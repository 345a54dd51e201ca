// An Office Math fragment (prefixes "m" and "w" bound in advance) read into a small document: the
// root's attributes as an annotation (with its original numbering text), then the root as an
// equation ("oMathPara" or "oMath"). Math runs become runs; other inline content is skipped.
#include <map>

#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxMathReaderUtil.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/WmlMathReader.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/ParagraphNumberRevision.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

class FragmentReader final : public NrxDocumentReaderBase {
public:
    FragmentReader(DocumentBase* document, const String& xml, const std::map<String, String>& prefixes)
        : NrxDocumentReaderBase(document, nullptr, WarningSource::Docx), xml_(xml, &prefixes) {}
    NrxXmlReader& XmlReader() override { return xml_; }
    bool IsDocx() const override { return true; }

private:
    NrxXmlReader xml_;
};

class SkippingRunPrReader final : public NrxRunPrReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, RunPr&) override { reader.XmlReader().IgnoreElementNoWarn(); }
    void ReadFonts(NrxXmlReader&, RunPr&) override {}
};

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
    std::map<String, String> prefixes;
    prefixes.emplace(String(u"m"), String(u"http://schemas.openxmlformats.org/officeDocument/2006/math"));
    prefixes.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    auto document = MakeRef<Document>(false);
    auto section = MakeRef<Section>(document.Get());
    document->AppendChildForLoad(section.Get());
    auto body = MakeRef<Body>(document.Get());
    section->AppendChildForLoad(body.Get());
    auto paragraph = MakeRef<Paragraph>(document.Get());
    body->AppendChildForLoad(paragraph.Get());

    FragmentReader reader(document.Get(), Fuzz::TextFromBytes(input), prefixes);
    const NrxAnnotation annotation(reader.XmlReader());
    Revisions::ParagraphNumberRevision revision;
    (void)NrxAnnotationReader::ReadOriginal(revision, annotation.Original());

    reader.SetCurContainer(paragraph.Get());
    SkippingRunPrReader runPrReader;
    MathRunReader runReader;
    WmlMathReader math(reader, runPrReader, runReader);
    if (reader.XmlReader().LocalName() == u"oMathPara")
        NrxMathReaderUtil::ReadOMathPara(math);
    else
        NrxMathReaderUtil::ReadOMath(math);
}
