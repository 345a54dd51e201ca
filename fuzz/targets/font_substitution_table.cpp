// A font substitution table file, read and written again.
#include "fuzz/FuzzStreams.h"
#include "text/fontsources/SubstitutionRules.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(font_substitution_table) {
    Ref<TableSubstitutionRuleCore> table = TableSubstitutionRuleCore::Load(*Fuzz::StreamOver(input));
    auto out = MemoryStream::Create();
    table->Save(*out);
}
