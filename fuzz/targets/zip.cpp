// A ZIP archive, opened with a password: every entry's metadata, then its data through the
// on-demand inflating stream, read to its end (which checks the CRC), and once more with a backward
// seek that restarts it.
#include "base/packaging/ZipReaderPal.h"
#include "base/packaging/ZipStream.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(zip) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    // The seeds' encrypted archive uses this password, so the decryption is fuzzed too.
    Common::ZipReaderPal reader(source.Get(), String(u"pw"));
    while (reader.MoveToNextEntry()) {
        (void)reader.EntryFileName();
        (void)reader.EntryLength();
        (void)reader.EntryLastModified();
        (void)reader.IsCompressedEntry();
        try {
            Ref<Zip::ZipStream> entry = reader.LoadCompressedEntryToMemory();
            Fuzz::Drain(*entry);
            entry->Seek(entry->Length() / 2, SeekOrigin::Begin);
            Fuzz::Drain(*entry);
        } catch (const ZipException&) {
            // A damaged entry leaves the others readable.
        }
    }
}
