// Two rules that replace a missing font by name: a table of substitute names per font, and the
// answers of the system's font matcher (fontconfig's "fc-match"). Both end by asking the font cache
// for each candidate in turn. Neither locks: the owner serialises calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/Stream.h"
#include "base/platform/ProcessExecutionResult.h"
#include "base/util/StringViewUtil.h"
#include "text/fontsources/ExternalFontCache.h"

namespace Quiren {

class TableSubstitutionRuleCore : public Object {
public:
    TableSubstitutionRuleCore() = default;

    // A table read from the substitution-table XML. Malformed XML fails; so does a font named twice
    // (without case): "A value with the specified key has already been added.".
    static Ref<TableSubstitutionRuleCore> Load(Stream& stream);
    static Ref<TableSubstitutionRuleCore> LoadWindowsSettings();
    static Ref<TableSubstitutionRuleCore> LoadLinuxSettings();
    static Ref<TableSubstitutionRuleCore> LoadAndroidSettings();
    // Entries in the order they were added; an entry without substitutes is left out.
    void Save(Stream& stream) const;

    // The stored list, or null for a null, empty or absent name.
    [[nodiscard]] const std::vector<String>* GetSubstitutes(const String& name) const;
    // Replaces the entry; null or empty names remove it. An empty name changes nothing.
    void SetSubstitutes(const String& name, const std::vector<String>* names);
    // Appends the names not listed yet (with case); an entry left empty is removed. An empty name
    // or null names change nothing.
    void AddSubstitutes(const String& name, const std::vector<String>* names);
    // The first substitute of the name that the cache loads, else the first of the alternative
    // name's (when not empty); null when none loads.
    Ref<Fonts::TTFont> PerformSubstitution(const String& name, int32_t style, const String& altName,
                                           ExternalFontCache& cache) const;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(entries_.size()); }
    [[nodiscard]] const std::vector<std::pair<String, std::vector<String>>>& Entries() const noexcept {
        return entries_;
    }

private:
    void Remove(const String& name);

    std::vector<std::pair<String, std::vector<String>>> entries_;
    std::unordered_map<std::u16string, size_t, IgnoreCaseHash, IgnoreCaseEqual> index_;
};

class FontConfigSubstitutionRuleCore : public Object {
public:
    // Runs a program with arguments; replaceable for tests.
    using ProcessRunner = std::function<Ref<ProcessExecutionResult>(const String&, const Array<String>&)>;

    FontConfigSubstitutionRuleCore();
    explicit FontConfigSubstitutionRuleCore(ProcessRunner runner) : runner_(std::move(runner)) {}

    // Whether the matcher names at least one font for "Arial" (remembered like any answer).
    bool IsFontConfigAvailable();
    void ResetCache() { answers_.clear(); }
    // The first of the matcher's families for the request that the cache loads; null when the
    // matcher fails, names nothing or nothing loads. Answers are remembered per requested name.
    Ref<Fonts::TTFont> PerformSubstitution(const String& name, int32_t style,
                                           const FontSubstitutionInfo* info, ExternalFontCache& cache);
    // The family names for the request, remembered per name; empty for none.
    std::vector<String> GetFontConfigResult(const String& name, int32_t style,
                                            const FontSubstitutionInfo* info);

    // The pattern handed to the matcher. The name is escaped (a backslash before "\", "-", ":"
    // and ","), so a document's font name is one family and never an option or a property.
    static String BuildPattern(const String& name, int32_t style, const FontSubstitutionInfo* info);
    // The families of the matcher's lines "file.ttf: "Family" "Style"", in order.
    static std::vector<String> ParseOutput(const String& output);

private:
    ProcessRunner runner_;
    std::unordered_map<std::u16string, std::vector<String>> answers_;
};

}  // namespace Quiren
