// The hyphenation dictionary reader that `Hyphenation.registerDictionary` runs over a caller's
// file: the encoding named on the first line, byte-order marks, and the split into entry lines.
#include "fuzz/FuzzStreams.h"
#include "model/settings/HyphenationDictionaryReader.h"
#include "text/encoding/Encoding.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(hyphenation_dictionary) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    source->SetPosition(static_cast<int64_t>(input.size() / 2));  // read from the start whatever the position
    Tarnel::HyphenationDictionaryReader reader;
    reader.ReadPatterns(*source);
    size_t units = 0;
    for (const String& line : reader.Patterns())
        units += static_cast<size_t>(line.Length());
    (void)units;
    (void)reader.Encoding()->CodePage();
}
