// The library's way to the host system: the culture operations (lookup by name or Windows language
// identifier, the calling thread's current culture with a per-thread save and restore, and the
// system default language, from the POSIX locale variables, as this host has no registry), opening
// a stream for an href, one HTTP POST, and the font folders of each platform.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/Array.h"
#include "base/core/MemoryStream.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/core/TimeSpan.h"
#include "base/platform/CultureInfo.h"

namespace Quiren::Common {

class SystemPal {
public:
    SystemPal() = delete;

    // An unknown name or identifier raises the argument error "Culture is not supported.".
    static CultureInfo* GetCulture(const String& name);
    static CultureInfo* GetCulture(int32_t lcid);
    // Null when the name or identifier is no known culture.
    static CultureInfo* TryGetCulture(const String& name);
    static CultureInfo* TryGetCulture(int32_t lcid);

    // The calling thread's culture; a new thread starts with the process default, taken from
    // LC_ALL, LC_MESSAGES or LANG (C, POSIX or unset give the invariant culture).
    static CultureInfo* GetCurrentCulture();
    static String GetCurrentCultureName() { return GetCurrentCulture()->Name(); }
    static String GetCurrentCultureTwoLetterName() { return GetCurrentCulture()->TwoLetterISOLanguageName(); }
    static CultureInfo* SetCulture(const String& name);
    // Null raises the argument-null error.
    static CultureInfo* SetCulture(CultureInfo* culture);
    // Push the current culture on this thread's own stack / pop it back and make it current.
    // Restoring with nothing saved raises the invalid-operation error.
    static void SaveCulture();
    static CultureInfo* RestoreCulture();

    // The system default language identifier, or 0 when the locale variables name none. Once a
    // nonzero value is found it is kept for the life of the process.
    static int32_t GetSystemDefaultLcid();

    // Streams and requests.
    static constexpr int32_t kDefaultHrefTimeout = 100000;
    // An href with a scheme (its first ":" at index 2 or later, "file:" and "data:" included) is
    // downloaded by `WebRequestHelper::OpenStreamFromUri` into memory; anything else is a file path
    // (relative to the current folder) opened for reading, with the file system's errors
    // (file-not-found and its kin) for a missing or unreadable file.
    static Ref<Stream> OpenStreamFromHref(const String& href) {
        return OpenStreamFromHref(href, kDefaultHrefTimeout);
    }
    static Ref<Stream> OpenStreamFromHref(const String& href, int32_t timeout);
    // POSTs `body` on the calling thread and returns the whole answer at position 0. The time-out is
    // the span's whole milliseconds (at most 2^31 - 1). No user agent or accept headers are sent. A
    // non-empty user name is sent with the password as Basic credentials on the first request,
    // over https only: on any other scheme it raises the argument error naming "userName". Errors
    // are those of `WebRequest::CreateFromUri` and `WebRequest::GetResponse`.
    static Ref<MemoryStream> ExecuteWebRequest(const ByteArray& body, const String& url,
                                               const String& contentType, const String& userName,
                                               const String& password, TimeSpan timeout);

    // Font locations. Entries are kept in order, empty ones included (callers skip them).
    // Adds the full path of every font file the registry lists, as key and value, to a string-keyed
    // map (`SetItem`, so a path listed twice appears once). This host has no registry: the list is
    // empty unless a test fills it with `SetRegistryFontsForTesting`. A template only so that this
    // folder need not include the collections, which include it.
    template <typename StringMap>
    static void GetFontFileNamesFromRegistry(StringMap& fileNames) {
        for (const String& path : GetRegistryFontPaths())
            fileNames.SetItem(path, path);
    }
    // The paths `GetFontFileNamesFromRegistry` adds, in order.
    static std::vector<String> GetRegistryFontPaths();
    // WINDIR joined with "Fonts"; WINDIR unset raises the argument-null error naming "path1".
    static String GetWindowsFontsFolder();
    static Array<String> GetLinuxFontFolders();
    static Array<String> GetMacOSFontsFolder();
    static Array<String> GetIosFontsFolder();
    static Array<String> GetAndroidFontFolders();
    // The user's own folder, or the empty string when the variable it comes from is unset or empty.
    static String GetLinuxUserFontFolder();
    static String GetMacOSUserFontFolder();
    static String GetIosUserFontFolder();

    // The registry stand-in: the font values (name, data) of the local-machine and current-user
    // keys. A value with null data ends the listing of its key, as a value without data would.
    using RegistryValues = std::vector<std::pair<String, String>>;
    static void SetRegistryFontsForTesting(RegistryValues localMachine, RegistryValues currentUser);
};

// Saves the thread's culture and puts it back when the scope ends, also on an error.
class CultureScope {
public:
    CultureScope() { SystemPal::SaveCulture(); }
    explicit CultureScope(const String& name) : CultureScope() { SystemPal::SetCulture(name); }
    ~CultureScope() { SystemPal::RestoreCulture(); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;
};

}  // namespace Quiren::Common
