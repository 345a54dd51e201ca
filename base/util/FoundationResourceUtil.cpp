#include "base/util/FoundationResourceUtil.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/FoundationResource.h"

namespace Quiren::Common {

namespace {

String ResourceKey(const String& name) {
    std::u16string_view rest = name.View().substr(std::size(FoundationResourceUtil::kResourcePrefix) - 1);
    size_t slash = rest.find_last_of(u"/\\");
    if (slash != std::u16string_view::npos)
        rest.remove_prefix(slash + 1);
    size_t dot = rest.rfind(u'.');
    if (dot != std::u16string_view::npos)
        rest = rest.substr(0, dot);
    return String(rest);
}

}  // namespace

Ref<MemoryStream> FoundationResourceUtil::FetchResourceStream(const String& name) {
    if (!name.StartsWith(kResourcePrefix)) {
        throw Exception(Format(u"Quiren.Foundation resource name '{0}' should start with '{1}'.", name,
                               String(kResourcePrefix)));
    }
    ByteArray data =
        FoundationResource::ResourceManager().GetObject(ResourceKey(name), FoundationResource::Culture());
    return MemoryStream::Create(std::move(data), /*writable=*/false);
}

}  // namespace Quiren::Common
