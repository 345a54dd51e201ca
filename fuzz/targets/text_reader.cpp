// The text cursor that format detection runs over an unknown input: the characters read up to the
// limit, stepped back over, searched, and decoded again by byte-order mark and as Latin text.
#include "base/platform/CustomTextReader.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

namespace {

void ReadAll(Common::CustomTextReader& reader) {
    int32_t steps = 0;
    while (reader.HasChars()) {
        char16_t c = reader.ReadChar();
        (void)reader.CurChar();
        (void)reader.NextChar();
        // Detectors step back now and then and start again.
        if (c == u'<' && (++steps & 3) == 0) {
            reader.StepBack();
            reader.ResetReadLimit();
            (void)reader.ReadChar();
        }
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(text_reader) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    Common::CustomTextReader reader(*source);
    ReadAll(reader);
    (void)reader.Contains(u"<html");
    (void)reader.HasBinaryPrefix(u"{\\rtf");
    static constexpr uint8_t kPattern[] = {0xD0, 0xCF, 0x11, 0xE0};
    (void)reader.ContainsBinary(kPattern);
    (void)reader.Utf7BomShift();
    reader.StepFirst();
    ReadAll(reader);
    reader.SetEncodingByBom();
    ReadAll(reader);
    reader.SetEncodingLatin();
    ReadAll(reader);
    reader.RewindStream();
}
