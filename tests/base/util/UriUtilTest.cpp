#include "base/util/UriUtil.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/util/URI.h"

using namespace Quiren;

namespace {

constexpr char16_t kWebBase[] = u"http://example.com/dir/";

struct PredicateCase {
    const char* label;
    std::function<bool(const String&)> test;
    String href;
    bool expected;
};

struct TransformCase {
    const char* label;
    std::function<String()> run;
    String expected;
};

}  // namespace

TEST(UriUtilTest, PredicatesFollowTheLenientForms) {
    const PredicateCase cases[] = {
        {"scheme: drive path", UriUtil::IsHrefWithScheme, u"C:\\docs\\a.doc", false},
        {"scheme: long path prefix", UriUtil::IsHrefWithScheme, u"\\\\?\\C:\\a", false},
        {"scheme: two letters", UriUtil::IsHrefWithScheme, u"ab:c", true},
        {"scheme: one letter", UriUtil::IsHrefWithScheme, u"a:b", false},
        {"windows path", UriUtil::IsAbsoluteLocalFilePathWindows, u"c:/x", true},
        {"windows path without separator", UriUtil::IsAbsoluteLocalFilePathWindows, u"C:img.png", false},
        {"unix path", UriUtil::IsAbsoluteLocalFilePathUnix, u"/usr/a", true},
        {"unix path is not network path", UriUtil::IsAbsoluteLocalFilePathUnix, u"//host/a", false},
        {"unc", UriUtil::IsUncPath, u"\\\\server\\share", true},
        {"absolute href: unc", UriUtil::IsAbsoluteHref, u"\\\\server\\share", true},
        {"absolute href: relative", UriUtil::IsAbsoluteHref, u"img/a.png", false},
        {"cid is case-sensitive", UriUtil::IsCid, u"CID:x", false},
        {"file scheme needs three slashes", UriUtil::HasFileScheme, u"file://a", false},
        {"extension: host with dot", UriUtil::IsPathWithExtension, u"http://www.example.com", false},
        {"extension: page", UriUtil::IsPathWithExtension, u"http://www.example.com/a.htm", true},
        {"extension: dot in folder", UriUtil::IsPathWithExtension, u"dir.v2/file", false},
        {"needs escaping: valid escape", UriUtil::IsHrefThatNeedsEscaping, u"a%2Fb", false},
        {"needs escaping: bad escape", UriUtil::IsHrefThatNeedsEscaping, u"a%zzb", true},
        {"needs escaping: percent at end", UriUtil::IsHrefThatNeedsEscaping, u"ab%", false},
        {"needs escaping: space", UriUtil::IsHrefThatNeedsEscaping, u"a b", true},
        {"needs escaping: windows path never", UriUtil::IsHrefThatNeedsEscaping, u"C:\\my docs\\a.doc",
         false},
        {"escaped char string", UriUtil::IsEscapedCharString, u"%2f", true},
        {"escaped char string too long", UriUtil::IsEscapedCharString, u"%2f1", false},
    };
    for (const PredicateCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, c.test(c.href));
    }
}

TEST(UriUtilTest, TransformationsGiveTheWorkedExamples) {
    const String web = kWebBase;
    const TransformCase cases[] = {
        {"combine: site root", [&] { return UriUtil::CombineHref(web, u"/img/a.png"); },
         u"http://example.com/img/a.png"},
        {"combine: scheme-relative", [&] { return UriUtil::CombineHref(web, u"//cdn/a.png"); },
         u"http://cdn/a.png"},
        {"combine: relative", [&] { return UriUtil::CombineHref(web, u"img/a.png"); },
         u"http://example.com/dir/img/a.png"},
        {"combine: drive path", [] { return UriUtil::CombineHref(u"C:\\docs", u"img/a.png"); },
         u"C:\\docs\\img\\a.png"},
        {"combine: both separators", [] { return UriUtil::CombineHref(u"C:\\docs\\", u"\\img.png"); },
         u"C:\\docs\\img.png"},
        {"combine: empty base", [] { return UriUtil::CombineHref(u"", u"a/b"); }, u"a/b"},
        {"extension: query ignored",
         [&] { return UriUtil::GetExtension(String(), web + String(u"dir.v2/file.PNG?x=1.2")); }, u"PNG"},
        {"extension: web base", [&] { return UriUtil::GetExtension(String(), web); }, u""},
        {"extension: none", [] { return UriUtil::GetExtension(String(), u"report"); }, u""},
        {"sub-address trims quotes", [] { return UriUtil::GetSubAddress(u"page.html#top'"); }, u"top"},
        {"address of bookmark", [] { return UriUtil::GetAddress(u"#top"); }, u""},
        {"escape anyway", [] { return UriUtil::EscapeHrefAnyway(u" a b#c "); }, u"a%20b%23c"},
        {"escape: windows path kept", [] { return UriUtil::EscapeHref(u"C:\\my docs\\a.doc"); },
         u"C:\\my docs\\a.doc"},
        {"unescape: short escape kept", [] { return UriUtil::UnescapeHref(u"a%20b%2"); }, u"a b%2"},
        {"unescape: no utf-8 decoding", [] { return UriUtil::UnescapeHref(u"%C3%A9"); }, u"\u00C3\u00A9"},
        {"general escape", [] { return UriUtil::EscapeGeneralHrefToUri(u"a b\\\u00E9"); }, u"a%20b/%C3%A9"},
        {"unicode: lone surrogate", [] { return UriUtil::EscapeUnicode(String(u"a\xD800", 2)); },
         u"a%EF%BF%BD"},
        {"unicode: pair", [] { return UriUtil::EscapeUnicode(u"\U0001F600"); }, u"%F0%9F%98%80"},
        {"file prefix: drive", [] { return UriUtil::RemoveFileSchemePrefix(u"file:///C:/a.doc"); },
         u"C:/a.doc"},
        {"file prefix: unc", [] { return UriUtil::RemoveFileSchemePrefix(u"file:///\\server\\share"); },
         u"\\\\server\\share"},
        {"directory: none", [] { return UriUtil::GetDirectoryHref(u"a.html"); }, u"."},
        {"directory: root", [] { return UriUtil::GetDirectoryHref(u"/a.html"); }, u"/"},
        {"directory: nested", [] { return UriUtil::GetDirectoryHref(u"dir/sub/a.html"); }, u"dir/sub"},
        {"directory with scheme: page",
         [&] { return UriUtil::GetDirectoryHrefWithScheme(web + String(u"page.html")); }, kWebBase},
        {"directory with scheme: authority only",
         [] { return UriUtil::GetDirectoryHrefWithScheme(u"http://example.com"); }, u"http://example.com"},
        {"javascript", [] { return UriUtil::RemoveJavaScript(u"JavaScript:alert(1)"); },
         u"javascript:void(0)"},
        {"absolute: fake unix path on web base",
         [&] { return UriUtil::ConstructAbsoluteUri(web, u"/x.png"); }, u"http://example.com/x.png"},
        {"absolute: absolute href kept", [&] { return UriUtil::ConstructAbsoluteUri(web, u"ftp://h/a"); },
         u"ftp://h/a"},
        {"unescaped absolute", [] { return UriUtil::ConstructUnescapedAbsoluteUri(u"dir", u"a%20b"); },
         u"dir/a b"},
        {"absolute file name", [] { return UriUtil::GetAbsoluteFileName(u"/docs/in.doc", u"img.png"); },
         u"/docs/img.png"},
        {"href to uri: web", [] { return UriUtil::HrefToUri(u"HTTP://Example.com/a b/\u00E9?q=1#x"); },
         u"http://example.com/a%20b/%C3%A9?q=1#x"},
        {"href to uri: drive path", [] { return UriUtil::HrefToUri(u"C:\\my docs\\50%.doc"); },
         u"file:///C:/my%20docs/50%25.doc"},
        {"href to uri: unc", [] { return UriUtil::HrefToUri(u"\\\\server\\share\\a.doc"); },
         u"file://server/share/a.doc"},
        {"href to uri: relative", [] { return UriUtil::HrefToUri(u"a b.png"); }, u"a%20b.png"},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, c.run());
    }
}

TEST(UriUtilTest, NativeEscapeRejectsWhatIsNotAnAbsoluteUri) {
    EXPECT_FALSE(UriUtil::TryNativeEscape(u"").has_value());
    EXPECT_FALSE(UriUtil::TryNativeEscape(u"img/a.png").has_value());
    EXPECT_FALSE(UriUtil::TryNativeEscape(u"http://").has_value());
    EXPECT_FALSE(UriUtil::TryNativeEscape(u"http://h:99999/").has_value());
    EXPECT_EQ(String(u"mailto:a@b.c"), UriUtil::TryNativeEscape(u"mailto:a@b.c").value());
    EXPECT_EQ(String(u"http://h:8080/"), UriUtil::TryNativeEscape(u"http://h:8080").value());
}

TEST(UriUtilTest, FindUriStopsAfterUriPunctuation) {
    String uri;
    EXPECT_EQ(4, UriUtil::FindUri(u"see http://x/c?d=1, then", uri));
    EXPECT_EQ(String(u"http://x/c?d=1,"), uri);
    EXPECT_EQ(-1, UriUtil::FindUri(u"no scheme here", uri));
    EXPECT_EQ(String(u""), uri);
    String scheme;
    EXPECT_EQ(6, UriUtil::FindUriScheme(u"1 a b mailto:x", 0, scheme));
    EXPECT_EQ(String(u"mailto"), scheme);
}

TEST(UriUtilTest, UriKeepsAddressAndSubAddress) {
    Ref<URI> bookmark = URI::Create(u"#top");
    EXPECT_TRUE(bookmark->IsSubAddressOnly());
    EXPECT_EQ(String(u"top"), bookmark->SubAddress());

    Ref<URI> spaced = URI::Create(u"a b.html#x y");
    EXPECT_EQ(String(u"a b.html#x y"), spaced->FullUri());
    EXPECT_EQ(String(u"a%20b.html#x%20y"), spaced->ToString(true));

    Ref<URI> nulls = URI::Create(String(), String());
    EXPECT_EQ(String(u""), nulls->Address());
    EXPECT_EQ(String(u""), nulls->FullUri());

    Ref<URI> absolute = URI::Create(u"img.png#p")->ToAbsoluteUri(u"C:\\docs");
    EXPECT_EQ(String(u"C:\\docs\\img.png#p"), absolute->FullUri());
    EXPECT_TRUE(absolute->IsFilePath());
    EXPECT_EQ(String(u"file:///a#b"), URI::Create(u"a#b")->WithFileSchemePrefix()->FullUri());
}
