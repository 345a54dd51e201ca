#include "base/util/URI.h"

#include "base/util/UriUtil.h"

namespace Quiren {

URI::URI(const String& address, const String& subAddress)
    : address_(address.IsNull() ? String::Empty() : address),
      subAddress_(subAddress.IsNull() ? String::Empty() : subAddress) {}

Ref<URI> URI::Create(const String& href) {
    return Ref<URI>(new URI(UriUtil::GetAddress(href), UriUtil::GetSubAddress(href)));
}

Ref<URI> URI::Create(const String& address, const String& subAddress) {
    return Ref<URI>(new URI(address, subAddress));
}

bool URI::IsHrefWithScheme() const {
    return UriUtil::IsHrefWithScheme(address_);
}

bool URI::IsFilePath() const {
    return UriUtil::IsFilePath(address_);
}

Ref<URI> URI::ToAbsoluteUri(const String& baseHref) const {
    return Create(UriUtil::ConstructAbsoluteUri(baseHref, address_), subAddress_);
}

Ref<URI> URI::WithFileSchemePrefix() const {
    return Create(UriUtil::AddFileSchemePrefix(address_), subAddress_);
}

const String& URI::FullUri() const {
    if (fullUri_.IsNull())
        fullUri_ = UriUtil::AppendSubAddress(address_, subAddress_);
    return fullUri_;
}

const String& URI::FullUriEscaped() const {
    if (!fullUriEscaped_.IsNull())
        return fullUriEscaped_;
    if (UriUtil::IsHrefThatNeedsEscaping(address_) || UriUtil::IsHrefThatNeedsEscaping(subAddress_)) {
        fullUriEscaped_ = UriUtil::AppendSubAddress(UriUtil::EscapeHrefAnyway(address_),
                                                    UriUtil::EscapeHrefAnyway(subAddress_));
    } else {
        fullUriEscaped_ = FullUri();
    }
    return fullUriEscaped_;
}

}  // namespace Quiren
