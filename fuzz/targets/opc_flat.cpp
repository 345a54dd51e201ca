// An OPC package written as one XML document: loaded, then saved to memory.
#include "base/packaging/OpcFlatPackage.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(opc_flat) {
    Ref<Stream> source = Fuzz::StreamOver(input);
    OpcPackaging::OpcFlatPackage package(source);
    Ref<MemoryStream> output = MemoryStream::Create();
    package.Save(*output);
}
