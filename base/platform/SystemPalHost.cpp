// SystemPal: streams for hrefs, the POST request and the font folders.
#include "base/platform/SystemPal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/platform/WebRequest.h"
#include "base/platform/WebRequestHelper.h"
#include "base/util/UriUtil.h"

namespace Quiren::Common {

namespace {

// An environment variable, or nothing when it is unset.
std::optional<String> GetVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return String::FromUtf8(value);
}

bool IsRooted(const String& path) {
    std::u16string_view p = path.View();
    if (p.empty())
        return false;
    if (p[0] == u'/' || p[0] == u'\\')
        return true;
    return p.size() >= 2 && p[1] == u':' && UriUtil::IsDriveLetter(p[0]);
}

// Joins as the host's path rules do: a rooted second part stands alone, and a separator is added
// only when the first part does not end with one.
String JoinPath(const String& first, const String& second) {
    if (String::IsNullOrEmpty(second))
        return first;
    if (String::IsNullOrEmpty(first) || IsRooted(second))
        return second;
    if (first.EndsWith(u"/"))
        return first + second.View();
    return String::Concat({first.View(), u"/", second.View()});
}

// The variable joined with the parts, or the empty string when it is unset or empty.
String UserFolder(const char* variable, std::initializer_list<std::u16string_view> parts) {
    std::optional<String> home = GetVariable(variable);
    if (!home || home->Length() == 0)
        return String::Empty();
    String folder = *home;
    for (std::u16string_view part : parts)
        folder = JoinPath(folder, String(part));
    return folder;
}

// The registry stand-in, as plain data (written by tests, read by any thread).
struct RegistryFonts {
    std::mutex mutex;
    std::vector<std::pair<std::u16string, std::optional<std::u16string>>> keys[2];
};

RegistryFonts& Registry() {
    static RegistryFonts* registry = new RegistryFonts();
    return *registry;
}

void ListFontKey(const std::vector<std::pair<std::u16string, std::optional<std::u16string>>>& values,
                 const String& fontsFolder, std::vector<String>& paths) {
    for (const auto& [name, data] : values) {
        // A value without data ends this key's listing; what was listed stays.
        if (!data)
            return;
        paths.push_back(JoinPath(fontsFolder, String(*data)));
    }
}

}  // namespace

Ref<Stream> SystemPal::OpenStreamFromHref(const String& href, int32_t timeout) {
    if (UriUtil::IsHrefWithScheme(href))
        return WebRequestHelper::OpenStreamFromUri(href, timeout);
    return FileStream::Open(href, FileMode::Open, FileAccess::Read);
}

Ref<MemoryStream> SystemPal::ExecuteWebRequest(const ByteArray& body, const String& url,
                                               const String& contentType, const String& userName,
                                               const String& password, TimeSpan timeout) {
    if (body == nullptr)
        throw ArgumentNullException(u"body");
    WebRequest request = WebRequest::CreateFromUri(url);
    int64_t milliseconds = timeout.Ticks() / TimeSpan::TicksPerMillisecond;
    request.SetTimeout(static_cast<int32_t>(std::clamp<int64_t>(
        milliseconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    request.SetPost(std::vector<uint8_t>(body.begin(), body.end()), contentType);
    request.SetCredentials(userName, password);
    std::vector<uint8_t> answer = request.GetResponse();
    Ref<MemoryStream> result = MemoryStream::Create(static_cast<int32_t>(answer.size()));
    result->Write(answer);
    result->SetPosition(0);
    return result;
}

std::vector<String> SystemPal::GetRegistryFontPaths() {
    std::vector<String> paths;
    String fontsFolder = GetWindowsFontsFolder();
    if (fontsFolder.Length() == 0)
        return paths;
    RegistryFonts& registry = Registry();
    std::lock_guard lock(registry.mutex);
    for (const auto& values : registry.keys)
        ListFontKey(values, fontsFolder, paths);
    return paths;
}

String SystemPal::GetWindowsFontsFolder() {
    std::optional<String> windir = GetVariable("WINDIR");
    if (!windir)
        throw ArgumentNullException(u"path1");
    return JoinPath(*windir, u"Fonts");
}

String SystemPal::GetLinuxUserFontFolder() {
    return UserFolder("HOME", {u".fonts"});
}
String SystemPal::GetMacOSUserFontFolder() {
    return UserFolder("HOME", {u"Library", u"Fonts"});
}
String SystemPal::GetIosUserFontFolder() {
    return UserFolder("user.home", {u"Library", u"Fonts"});
}

Array<String> SystemPal::GetLinuxFontFolders() {
    return {GetLinuxUserFontFolder(), u"/usr/share/fonts", u"/usr/local/share/fonts",
            u"/usr/X11R6/lib/X11/fonts"};
}

Array<String> SystemPal::GetMacOSFontsFolder() {
    return {GetMacOSUserFontFolder(), u"/Library/Fonts", u"/System/Library/Fonts/"};
}

Array<String> SystemPal::GetIosFontsFolder() {
    return {GetIosUserFontFolder(), u"/Library/Fonts", u"/System/Library/Fonts/", u"/System Folder/Fonts/",
            u"/Network/Library/Fonts/"};
}

Array<String> SystemPal::GetAndroidFontFolders() {
    return {u"/system/fonts", u"/system/font", u"/data/fonts"};
}

void SystemPal::SetRegistryFontsForTesting(RegistryValues localMachine, RegistryValues currentUser) {
    RegistryFonts& registry = Registry();
    std::lock_guard lock(registry.mutex);
    RegistryValues* sources[2] = {&localMachine, &currentUser};
    for (int i = 0; i < 2; ++i) {
        registry.keys[i].clear();
        for (const auto& [name, data] : *sources[i]) {
            std::optional<std::u16string> copy;
            if (!data.IsNull())
                copy = std::u16string(data.View());
            registry.keys[i].emplace_back(std::u16string(name.View()), std::move(copy));
        }
    }
}

}  // namespace Quiren::Common
