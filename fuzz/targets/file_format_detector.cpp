// Format detection of an unknown document: signatures, the ZIP archive's entries, the compound
// file's streams, then the load pipeline over the same bytes (detection, routing, the refusal of
// formats no reader is registered for).
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzStreams.h"
#include "model/document/Document.h"
#include "model/document/FileFormatInfo.h"
#include "model/saving/FileFormatUtil.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(file_format_detector) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    Ref<Tarnel::FileFormatInfo> info = Tarnel::FileFormatUtil::DetectFileFormat(source.Get());
    (void)info->LoadFormat();
    (void)MakeRef<Tarnel::Document>(source.Get());
}
