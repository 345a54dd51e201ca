// An href split into its address and its sub-address (the text after the first "#"). Immutable;
// the two joined forms are computed on first use and cached (not thread-safe, like every object
// of a document).
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class URI : public Object {
public:
    // Splits with UriUtil::GetAddress and GetSubAddress.
    [[nodiscard]] static Ref<URI> Create(const String& href);
    // Null parts are stored as empty strings.
    [[nodiscard]] static Ref<URI> Create(const String& address, const String& subAddress);

    [[nodiscard]] const String& Address() const noexcept { return address_; }
    [[nodiscard]] const String& SubAddress() const noexcept { return subAddress_; }
    [[nodiscard]] bool IsSubAddressOnly() const noexcept { return address_.IsEmpty(); }
    [[nodiscard]] bool IsHrefWithScheme() const;
    [[nodiscard]] bool IsFilePath() const;
    [[nodiscard]] Ref<URI> ToAbsoluteUri(const String& baseHref) const;
    [[nodiscard]] Ref<URI> WithFileSchemePrefix() const;
    [[nodiscard]] const String& FullUri() const;
    // Each part escaped with UriUtil::EscapeHrefAnyway when either needs escaping.
    [[nodiscard]] const String& FullUriEscaped() const;
    [[nodiscard]] String ToString(bool escaped) const { return escaped ? FullUriEscaped() : FullUri(); }

    // Object:
    String ToString() const override { return FullUri(); }

private:
    URI(const String& address, const String& subAddress);

    String address_;
    String subAddress_;
    mutable String fullUri_;
    mutable String fullUriEscaped_;
};

}  // namespace Quiren
