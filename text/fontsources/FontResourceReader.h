// Reads one of the font settings files carried in the module; the resource stream is closed on
// every path.
#pragma once

#include "base/core/MemoryStream.h"
#include "base/util/FoundationResourceUtil.h"

namespace Quiren {

template <typename T>
Ref<T> ReadFontResource(const char16_t* name, Ref<T> (*load)(Stream&)) {
    Ref<MemoryStream> stream =
        Common::FoundationResourceUtil::FetchResourceStream(String(std::u16string_view(name)));
    try {
        Ref<T> result = load(*stream);
        stream->Close();
        return result;
    } catch (...) {
        stream->Close();
        throw;
    }
}

}  // namespace Quiren
