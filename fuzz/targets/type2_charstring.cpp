// One Type 2 charstring run with an outline builder; the input is the glyph's charstring and also
// the one local and global subroutine, so calls recurse into it.
#include "fuzz/FuzzStreams.h"
#include "text/fonts/cff/CffIndex.h"
#include "text/fonts/cff/CharStringInterpreter.h"

using namespace Quiren;
using namespace Quiren::Fonts;

QUIREN_FUZZ_TARGET(type2_charstring) {
    ByteArray code(input);
    auto [head, tail] = Fuzz::SplitAt(input, 11);
    Ref<CffIndex> subrs = MakeRef<CffIndex>(std::vector<ByteArray>{code, ByteArray(head), ByteArray(tail)});
    CharStringOutlineBuilder builder;
    CharStringInterpreter interpreter(code, subrs.Get(), subrs.Get(), builder);
    interpreter.Process();
}
