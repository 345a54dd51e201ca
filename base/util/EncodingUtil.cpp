#include "base/util/EncodingUtil.h"

namespace Quiren {

const String& EncodingUtil::Utf7Name() noexcept {
    static const String name = u"UTF-7";
    return name;
}

Ref<Encoding> EncodingUtil::GetEncoding(int32_t codePage) {
    return Encoding::GetEncoding(codePage);
}

Ref<Encoding> EncodingUtil::GetEncoding(const String& name) {
    if (name == Utf7Name())
        return Encoding::GetEncoding(Utf7CodePage);
    return Encoding::GetEncoding(name);
}

}  // namespace Quiren
