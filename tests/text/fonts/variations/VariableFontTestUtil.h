// The variable sample font read through our readers, shared by the variation tests.
#pragma once

#include <filesystem>

#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/OtfvOpenTypeReader.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/variations/FvarTable.h"

namespace Quiren::Fonts::Testing {

using namespace Quiren::Testing;

inline bool HasVariableSample() {
    return HasFontTools() && std::filesystem::exists(kInterVariable);
}

// The design space of the font `sfnt` reads (its avar applied when it has one). Leaves the reader
// anywhere.
inline Ref<OtfvFontInfo> ReadVariations(SfntReader& sfnt) {
    sfnt.SeekToTable(u"name");
    Ref<TTFontNames> names = TTFontNames::Read(sfnt.BinaryReader());
    return OtfvOpenTypeReader::ReadVariationsInfo(sfnt, *names);
}

inline Ref<OtfvNamedInstance> FindInstance(const OtfvFontInfo& info, const String& name) {
    for (const auto& instance : info.NamedInstances())
        if (instance->SubfamilyName == name)
            return instance;
    return nullptr;
}

}  // namespace Quiren::Fonts::Testing
