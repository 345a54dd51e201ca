#include "model/nodes/ResourceUtil.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/nodes/QuirenResource.h"

namespace Quiren::Tarnel {

Ref<MemoryStream> ResourceUtil::FetchResourceStream(const String& name) {
    constexpr std::u16string_view kPrefix = u"Quiren.Tarnel.Resources.";
    String entry = name.StartsWith(kPrefix) ? name.Substring(static_cast<int32_t>(kPrefix.size())) : name;
    entry = entry.Replace(u'.', u'_');
    std::span<const uint8_t> bytes;
    if (!QuirenResource::TryGet(entry, bytes))
        throw Exception(Format(u"Resource '{0}' not found.", name));
    return MemoryStream::Create(ByteArray(bytes), false);
}

}  // namespace Quiren::Tarnel
