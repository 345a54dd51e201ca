// A WOFF file converted to sfnt, and the result written back as WOFF.
#include "text/fonts/subsetting/Woff.h"
#include "fuzz/FuzzStreams.h"
#include "text/fonts/subsetting/FontSubset.h"

using namespace Quiren;
using namespace Quiren::Fonts;

QUIREN_FUZZ_TARGET(woff) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    ByteArray sfnt = WoffConverter::Convert(source.Get());
    if (sfnt.IsNull())
        return;
    Ref<MemoryStream> sfntStream = MemoryStream::Create(sfnt, false);
    Ref<MemoryStream> output = MemoryStream::Create();
    FontSubsetFull::WriteWoffStream(sfntStream.Get(), output.Get());
}
