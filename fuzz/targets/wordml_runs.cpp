// A WordprocessingML fragment read as one load would read it: a "body" root as a story (paragraphs,
// runs, hyperlinks, notes and comments read from their references), any other root as a run in a
// paragraph styled with bold paragraph and character styles; then the end-of-read pass (toggle
// conversion, generated lists for the list ids named, un-shared run properties).
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Section.h"
#include "tests/formats/wordml/NrxTestDialect.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

Style* AddStyle(StyleCollection& styles, Testing::NrxFragmentReader& reader, StyleType type,
                const char16_t* name) {
    Style* style = styles.Add(type, String(std::u16string_view(name)));
    style->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    reader.AddStyleIdToIstdMapping(style->Name(), style->Istd());
    return style;
}

}  // namespace

QUIREN_FUZZ_TARGET(wordml_runs) {
    static Testing::Dialect::RunReader runs;
    auto doc = MakeRef<Document>(false);
    auto* section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
    auto* body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    auto* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
    Testing::NrxFragmentReader reader(doc.Get(), Fuzz::TextFromBytes(input).ToU16String(), nullptr, true,
                                      nullptr, nullptr, &runs.Stories());
    Style* heading = AddStyle(*doc->Styles(), reader, StyleType::Paragraph, u"P");
    AddStyle(*doc->Styles(), reader, StyleType::Character, u"C");
    paragraph->ParaPr()->SetIstd(heading->Istd());
    NrxXmlReader& xml = reader.XmlReader();
    if (xml.NodeType() != Xml::XmlNodeType::Element)
        return;
    if (xml.LocalName() == u"body") {
        reader.ReadStory(*body);
    } else {
        reader.SetCurContainer(paragraph);
        runs.Read(reader);
    }
    reader.RunPostReadPasses();
}
