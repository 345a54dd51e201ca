// The numbering part reader over hostile markup (a fragment, see TextFromBytes, whose root stands
// for "numbering"; the usual prefixes are declared), then the list repairs that end a load, then
// a DOCX save, so that the writer meets what hostile definitions, lists and overrides build.
#include <map>

#include "base/core/MemoryStream.h"
#include "formats/docx/reader/DocxNumberingReader.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/wordml/NrxTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

QUIREN_FUZZ_TARGET(docx_numbering) {
    auto document = MakeRef<Document>();
    std::map<String, String> prefixes;
    prefixes.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    prefixes.emplace(String(u"w14"), String(u"http://schemas.microsoft.com/office/word/2010/wordml"));
    prefixes.emplace(String(u"w15"), String(u"http://schemas.microsoft.com/office/word/2012/wordml"));
    prefixes.emplace(String(u"mc"), String(u"http://schemas.openxmlformats.org/markup-compatibility/2006"));
    Testing::NrxFragmentReader reader(document.Get(), Fuzz::TextFromBytes(input).ToU16String(), nullptr, true,
                                      nullptr, nullptr, nullptr, &prefixes);
    Docx::DocxNumberingReader::ReadNumbering(reader);
    Lists::ListCollection& lists = *document->Lists();
    lists.FixUpListsWithCircularReferences();
    lists.EnsureListStylesPointToExistingLists();
    lists.ClearListStyleReferencesLevels();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    auto out = MemoryStream::Create();
    document->Save(out.Get(), options.Get());
}
