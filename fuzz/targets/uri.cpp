// Hrefs as documents carry them: classified, split, combined with a base, escaped and unescaped,
// parsed, and searched for inside running text. The input is "base\0href".
#include <algorithm>

#include "base/util/URI.h"
#include "base/util/UriParser.h"
#include "base/util/UriUtil.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;

namespace {

void Classify(const String& href) {
    (void)UriUtil::IsHrefWithScheme(href);
    (void)UriUtil::IsAbsoluteLocalFilePath(href);
    (void)UriUtil::IsUncPath(href);
    (void)UriUtil::IsFilePath(href);
    (void)UriUtil::IsAbsoluteHref(href);
    (void)UriUtil::IsCid(href);
    (void)UriUtil::IsSubAddressOnly(href);
    (void)UriUtil::HasFileScheme(href);
    (void)UriUtil::IsPathWithExtension(href);
    (void)UriUtil::IsHrefThatNeedsEscaping(href);
    (void)UriUtil::IsEscapedCharString(href);
    (void)UriUtil::IsUnicodeEscapeRequired(href);
}

void Transform(const String& href) {
    (void)UriUtil::GetAddress(href);
    (void)UriUtil::GetSubAddress(href);
    (void)UriUtil::GetScheme(href);
    (void)UriUtil::GetSchemeAndAuthority(href);
    (void)UriUtil::GetDirectoryHref(href);
    (void)UriUtil::GetDirectoryHrefWithScheme(href);
    (void)UriUtil::EscapeHref(href);
    (void)UriUtil::EscapeHrefAnyway(href);
    (void)UriUtil::UnescapeHref(href);
    (void)UriUtil::RemoveFileSchemePrefix(href);
    (void)UriUtil::ReplaceFileProtocolPrefix(href);
    (void)UriUtil::HrefToUri(href);
    (void)UriUtil::EscapeGeneralHrefToUri(href);
    (void)UriUtil::EscapeUnicode(href);
    (void)UriUtil::CreateUriSafely(href);
    (void)UriUtil::TryNativeEscape(href);
    (void)UriUtil::RemoveJavaScript(href);
    (void)UriParser::Parse(href);
}

void Find(const String& text) {
    String found;
    int32_t start = 0;
    while (start < text.Length()) {
        int32_t at = UriUtil::FindUri(text, start, found);
        if (at < 0)
            break;
        start = std::max(start + 1, at + found.Length());
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(uri) {
    auto [head, tail] = Fuzz::SplitAt(input, 0);
    String base = Fuzz::TextFromBytes(head);
    String href = Fuzz::TextFromBytes(tail);
    Classify(href);
    Transform(href);
    Find(href);
    (void)UriUtil::GetExtension(base, href);
    (void)UriUtil::IsFakeAbsoluteLocalFilePathUnix(base, href);
    (void)UriUtil::CombineHref(base, href);
    (void)UriUtil::ConstructAbsoluteUri(base, href);
    (void)UriUtil::ConstructUnescapedAbsoluteUri(base, href);
    (void)UriUtil::GetAbsoluteFileName(base, href);
    (void)UriUtil::AppendSubAddress(base, href);
    Ref<URI> uri = URI::Create(href);
    (void)uri->FullUri();
    (void)uri->FullUriEscaped();
    (void)uri->ToAbsoluteUri(base)->FullUri();
    (void)uri->WithFileSchemePrefix();
}
