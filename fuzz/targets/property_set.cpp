// An OLE property-set stream: read, then written back.
#include "base/storage/property/PropertySet.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;

namespace {

// Word's readers accept this many sections; the fuzzer may claim any count.
constexpr int32_t kMaxSections = 16;

}  // namespace

QUIREN_FUZZ_TARGET(property_set) {
    Ref<MemoryStream> source = Fuzz::StreamOver(input);
    Ss::Property::PropertySet set(source.Get(), kMaxSections);
    Ref<MemoryStream> output = MemoryStream::Create();
    set.Save(output.Get());
}
