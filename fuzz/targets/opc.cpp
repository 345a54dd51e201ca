// An OPC package in a ZIP archive: loaded, its relationship and content-types entries written again
// from the model, and saved to memory.
#include "base/packaging/OpcPackage.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(opc) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    OpcPackaging::OpcPackage package(*source);
    package.UpdateRelationshipsAndContentTypes();
    Ref<MemoryStream> output = MemoryStream::Create();
    package.Save(*output);
}
