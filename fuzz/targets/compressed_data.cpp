// The in-memory record that keeps a ZIP entry compressed: read through each of its entries.
#include "base/packaging/CompressedData.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/packaging/ZipStream.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(compressed_data) {
    ByteArray bytes(input);
    try {
        (void)Common::CompressedData::GetData(bytes);
    } catch (const Exception&) {
    }
    Ref<Stream> source = Fuzz::StreamOver(input);
    try {
        Ref<Stream> stream = Common::CompressedData::GetStream(source);
        Fuzz::Drain(*stream);
    } catch (const Exception&) {
    }
    // The record's body without its marker, as the ZIP reader takes it.
    if (static_cast<int32_t>(input.size()) >= Common::CompressedData::kMarkerLength) {
        Ref<Stream> body = Fuzz::StreamOver(input.subspan(Common::CompressedData::kMarkerLength));
        Ref<Zip::ZipStream> stream = Common::ZipReaderPal::LoadCompressedEntryToMemory(body.Get());
        Fuzz::Drain(*stream);
    }
}
