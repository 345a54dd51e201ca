// The process-wide registry of hyphenation dictionaries, one per language, which layout asks for
// the hyphenator of a language. Any thread may call it: the table is behind a lock, and a
// registered hyphenator is immutable and immortal (replacing or removing it parks the old one
// until the process ends, so a layout still holding it is never left with a freed object).
#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/settings/IHyphenator.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class IHyphenationCallback;
class IWarningCallback;

// What one layout remembers of its requests, so that the callback is asked once per language and
// the missing-dictionary warning comes once per layout.
struct HyphenationRequests {
    IWarningCallback* warningCallback = nullptr;  // not owned; may be null
    std::unordered_set<int32_t> requestedLanguages;
    bool missingDictionaryReported = false;
};

class Hyphenation {
public:
    Hyphenation() = delete;

    // Registers the dictionary in the file for the language (a tag such as "en-US"): reads it,
    // builds its hyphenator and only then replaces the language's entry, so a dictionary that
    // fails leaves the previous one. An empty file name registers the empty hyphenator (the
    // language counts as registered, and layout does not hyphenate it). A null language raises
    // the argument-null error naming "language"; a tag no language table knows the argument error
    // "Language name '{0}' is not supported."; a null file name the argument-null error naming
    // "fileName".
    static void RegisterDictionary(const String& language, const String& fileName);
    // The same from a stream (read from its start); a null stream raises the argument-null error
    // naming "stream".
    static void RegisterDictionary(const String& language, Stream* stream);
    // Removes the language's entry, if any. The language is checked as by RegisterDictionary.
    static void UnregisterDictionary(const String& language);
    // Whether the language has an entry (the empty hyphenator included). The language is checked
    // as by RegisterDictionary.
    [[nodiscard]] static bool IsDictionaryRegistered(const String& language);

    // Asked for a dictionary when layout meets a language without one; null by default.
    [[nodiscard]] static Ref<IHyphenationCallback> Callback();
    static void SetCallback(Ref<IHyphenationCallback> value);
    // Where hyphenators report oddities of their dictionaries; null by default.
    [[nodiscard]] static Ref<IWarningCallback> WarningCallback();
    static void SetWarningCallback(Ref<IWarningCallback> value);

    // The hyphenator for the locale, or null when none is registered or the language has the
    // empty one. With no entry and a callback set, asks the callback once per language for these
    // requests and looks again; with still none, warns "Missing hyphenation dictionary. Lines of
    // text can wrap differently." once for these requests. Borrowed: callers take no reference.
    [[nodiscard]] static IHyphenator* GetHyphenator(int32_t locale, HyphenationRequests& requests);

    // Layout's hyphenator builder; null restores the stand-in that keeps the lines.
    static void SetHyphenatorFactory(HyphenatorFactory factory) noexcept;
};

}  // namespace Quiren::Tarnel
