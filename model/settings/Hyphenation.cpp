#include "model/settings/Hyphenation.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "base/util/LocaleConverter.h"
#include "model/settings/HyphenationDictionaryReader.h"
#include "model/settings/IHyphenationCallback.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {

namespace {

// What the registry keeps until layout supplies its hyphenator: the dictionary's entry lines. It
// refuses a dictionary with two level separators, as the real one does.
class DictionaryLinesHyphenator final : public IHyphenator {
public:
    explicit DictionaryLinesHyphenator(std::vector<String> lines) : lines_(std::move(lines)) {}
    bool IsNull() const noexcept override { return isNull_; }
    static Ref<IHyphenator> MakeNull() {
        auto made = MakeRef<DictionaryLinesHyphenator>(std::vector<String>());
        made->isNull_ = true;
        return made;
    }

private:
    std::vector<String> lines_;
    bool isNull_ = false;
};

Ref<IHyphenator> BuildDictionaryLines(const std::vector<String>& lines, const Encoding&, IWarningCallback*) {
    int32_t levelSeparators = 0;
    for (const String& line : lines)
        if (line.View().starts_with(u"NEXTLEVEL") && ++levelSeparators > 1)
            throw ArgumentException(u"Dictionary has an invalid format.");
    return MakeRef<DictionaryLinesHyphenator>(lines);
}

struct HyphenationRegistry {
    std::mutex lock;
    std::unordered_map<int32_t, IHyphenator*> entries;  // not owned: see `owned`
    // Every hyphenator ever registered, freed when the process ends.
    std::vector<std::unique_ptr<IHyphenator>> owned;
    IHyphenator* empty = nullptr;
    HyphenatorFactory factory = &BuildDictionaryLines;
    Ref<IHyphenationCallback> callback;
    Ref<IWarningCallback> warningCallback;

    IHyphenator* Keep(Ref<IHyphenator> made) {
        IHyphenator* kept = made.Get();
        kept->MakeImmortal();
        owned.emplace_back(kept);
        return kept;
    }
};

HyphenationRegistry& Registry() {
    static HyphenationRegistry registry;
    return registry;
}

IHyphenator* EmptyHyphenator(HyphenationRegistry& registry) {
    if (!registry.empty)
        registry.empty = registry.Keep(DictionaryLinesHyphenator::MakeNull());
    return registry.empty;
}

// What the language tables answer for a tag they do not hold (the invariant culture).
constexpr int32_t kUnknownLanguageLocale = 127;

int32_t LocaleOfLanguage(const String& language) {
    if (language.IsNull())
        throw ArgumentNullException(u"language");
    int32_t locale = LocaleConverter::DocxTagToLocale(language);
    if (locale == kUnknownLanguageLocale)
        throw ArgumentException(Format(u"Language name '{0}' is not supported.", language), u"language");
    return locale;
}

void Store(int32_t locale, Ref<IHyphenator> made) {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.entries[locale] = made ? registry.Keep(std::move(made)) : EmptyHyphenator(registry);
}

void RegisterFromDictionary(int32_t locale, Stream& stream) {
    HyphenationDictionaryReader reader;
    reader.ReadPatterns(stream);
    HyphenatorFactory factory;
    Ref<IWarningCallback> warnings;
    {
        auto& registry = Registry();
        std::lock_guard guard(registry.lock);
        factory = registry.factory;
        warnings = registry.warningCallback;
    }
    Ref<IHyphenator> made = factory(reader.Patterns(), *reader.Encoding(), warnings.Get());
    if (!made)
        throw InvalidOperationException(u"The hyphenator could not be built.");
    Store(locale, std::move(made));
}

IHyphenator* Lookup(int32_t locale, bool& found) {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    auto entry = registry.entries.find(locale);
    found = entry != registry.entries.end();
    return found ? entry->second : nullptr;
}

}  // namespace

void Hyphenation::RegisterDictionary(const String& language, const String& fileName) {
    int32_t locale = LocaleOfLanguage(language);
    if (fileName.IsNull())
        throw ArgumentNullException(u"fileName");
    if (fileName.Length() == 0) {
        Store(locale, Ref<IHyphenator>());
        return;
    }
    Ref<FileStream> file = FileStream::Open(fileName, FileMode::Open, FileAccess::Read);
    RegisterFromDictionary(locale, *file);
}

void Hyphenation::RegisterDictionary(const String& language, Stream* stream) {
    int32_t locale = LocaleOfLanguage(language);
    if (!stream)
        throw ArgumentNullException(u"stream");
    RegisterFromDictionary(locale, *stream);
}

void Hyphenation::UnregisterDictionary(const String& language) {
    int32_t locale = LocaleOfLanguage(language);
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.entries.erase(locale);
}

bool Hyphenation::IsDictionaryRegistered(const String& language) {
    bool found = false;
    (void)Lookup(LocaleOfLanguage(language), found);
    return found;
}

Ref<IHyphenationCallback> Hyphenation::Callback() {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    return registry.callback;
}

void Hyphenation::SetCallback(Ref<IHyphenationCallback> value) {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.callback = std::move(value);
}

Ref<IWarningCallback> Hyphenation::WarningCallback() {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    return registry.warningCallback;
}

void Hyphenation::SetWarningCallback(Ref<IWarningCallback> value) {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.warningCallback = std::move(value);
}

IHyphenator* Hyphenation::GetHyphenator(int32_t locale, HyphenationRequests& requests) {
    bool found = false;
    IHyphenator* hyphenator = Lookup(locale, found);
    if (!found) {
        Ref<IHyphenationCallback> callback = Callback();
        if (callback && requests.requestedLanguages.insert(locale).second) {
            callback->RequestDictionary(LocaleConverter::LocaleToDocxTag(locale));
            hyphenator = Lookup(locale, found);
        }
    }
    if (!found) {
        if (!requests.missingDictionaryReported && requests.warningCallback) {
            auto info = MakeRef<WarningInfo>(
                WarningType::MinorFormattingLoss, WarningSource::Layout,
                String(u"Missing hyphenation dictionary. Lines of text can wrap differently."));
            requests.warningCallback->Warning(info.Get());
        }
        requests.missingDictionaryReported = true;
        return nullptr;
    }
    return hyphenator->IsNull() ? nullptr : hyphenator;
}

void Hyphenation::SetHyphenatorFactory(HyphenatorFactory factory) noexcept {
    auto& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.factory = factory ? factory : &BuildDictionaryLines;
}

}  // namespace Quiren::Tarnel
