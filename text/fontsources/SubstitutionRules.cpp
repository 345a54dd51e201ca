#include "text/fontsources/SubstitutionRules.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/xml/AnyXmlBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "text/fontsources/FontNameLists.h"
#include "text/fontsources/FontResourceReader.h"

namespace Quiren {

namespace {

String StyleName(int32_t style) {
    switch (style & 3) {
        case 1:
            return u"Bold";
        case 2:
            return u"Italic";
        case 3:
            return u"Bold Italic";
        default:
            return u"Regular";
    }
}

}  // namespace

Ref<TableSubstitutionRuleCore> TableSubstitutionRuleCore::Load(Stream& stream) {
    auto rule = MakeRef<TableSubstitutionRuleCore>();
    Ref<Stream> source(&stream);
    Xml::AnyXmlReader reader(source);
    String root = reader.LocalName();
    while (reader.ReadChild(root)) {
        if (reader.LocalName() != u"SubstitutesTable") {
            reader.IgnoreElement();
            continue;
        }
        while (reader.ReadChild(u"SubstitutesTable")) {
            if (reader.LocalName() == u"Item") {
                String original = reader.ReadAttribute(u"OriginalFont", String::Empty());
                String substitutes = reader.ReadAttribute(u"SubstituteFonts", String::Empty());
                if (!original.IsEmpty()) {
                    auto [it, added] =
                        rule->index_.emplace(std::u16string(original.View()), rule->entries_.size());
                    if (!added)
                        throw ArgumentException(u"A value with the specified key has already been added.");
                    rule->entries_.emplace_back(original, FontNameLists::Split(substitutes, true));
                }
            }
            reader.IgnoreElement();
        }
    }
    return rule;
}

Ref<TableSubstitutionRuleCore> TableSubstitutionRuleCore::LoadWindowsSettings() {
    return ReadFontResource(u"Quiren.Resources.TableSubstitutionWin.xml", &Load);
}

Ref<TableSubstitutionRuleCore> TableSubstitutionRuleCore::LoadLinuxSettings() {
    return ReadFontResource(u"Quiren.Resources.TableSubstitutionLinux.xml", &Load);
}

Ref<TableSubstitutionRuleCore> TableSubstitutionRuleCore::LoadAndroidSettings() {
    return ReadFontResource(u"Quiren.Resources.TableSubstitutionAndroid.xml", &Load);
}

void TableSubstitutionRuleCore::Save(Stream& stream) const {
    Xml::AnyXmlBuilder builder(stream, true);
    builder.StartDocument(u"TableSubstitutionSettings");
    builder.WriteAttributeString(u"xmlns", u"Quiren.Tarnel");
    builder.StartElement(u"SubstitutesTable");
    for (const auto& [original, substitutes] : entries_) {
        if (substitutes.empty())
            continue;
        builder.StartElement(u"Item");
        builder.WriteAttributeString(u"OriginalFont", original);
        builder.WriteAttributeString(u"SubstituteFonts", FontNameLists::Join(substitutes));
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndDocument();
}

const std::vector<String>* TableSubstitutionRuleCore::GetSubstitutes(const String& name) const {
    if (name.IsEmpty())
        return nullptr;
    auto found = index_.find(std::u16string(name.View()));
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

void TableSubstitutionRuleCore::Remove(const String& name) {
    auto found = index_.find(std::u16string(name.View()));
    if (found == index_.end())
        return;
    size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (auto& [key, at] : index_)
        if (at > position)
            --at;
}

void TableSubstitutionRuleCore::SetSubstitutes(const String& name, const std::vector<String>* names) {
    if (name.IsEmpty())
        return;
    Remove(name);
    if (names == nullptr || names->empty())
        return;
    index_.emplace(std::u16string(name.View()), entries_.size());
    entries_.emplace_back(name, *names);
}

void TableSubstitutionRuleCore::AddSubstitutes(const String& name, const std::vector<String>* names) {
    if (name.IsEmpty() || names == nullptr)
        return;
    auto found = index_.find(std::u16string(name.View()));
    if (found == index_.end()) {
        std::vector<String> list;
        for (const String& added : *names)
            if (std::find(list.begin(), list.end(), added) == list.end())
                list.push_back(added);
        if (!list.empty()) {
            index_.emplace(std::u16string(name.View()), entries_.size());
            entries_.emplace_back(name, std::move(list));
        }
        return;
    }
    std::vector<String>& list = entries_[found->second].second;
    for (const String& added : *names)
        if (std::find(list.begin(), list.end(), added) == list.end())
            list.push_back(added);
    if (list.empty())
        Remove(name);
}

Ref<Fonts::TTFont> TableSubstitutionRuleCore::PerformSubstitution(const String& name, int32_t style,
                                                                  const String& altName,
                                                                  ExternalFontCache& cache) const {
    const std::vector<String>* substitutes = GetSubstitutes(name);
    if (substitutes == nullptr && !altName.IsEmpty())
        substitutes = GetSubstitutes(altName);
    if (substitutes == nullptr)
        return nullptr;
    for (const String& substitute : *substitutes)
        if (Ref<Fonts::TTFont> font = cache.GetFont(substitute, style))
            return font;
    return nullptr;
}

FontConfigSubstitutionRuleCore::FontConfigSubstitutionRuleCore()
    : runner_([](const String& program, const Array<String>& arguments) {
          return PlatformUtilPal::RunProcess(program, arguments);
      }) {}

bool FontConfigSubstitutionRuleCore::IsFontConfigAvailable() {
    return !GetFontConfigResult(u"Arial", 0, nullptr).empty();
}

String FontConfigSubstitutionRuleCore::BuildPattern(const String& name, int32_t style,
                                                    const FontSubstitutionInfo* info) {
    StringBuilder pattern;
    for (char16_t c : name.View()) {
        if (c == u'\\' || c == u'-' || c == u':' || c == u',')
            pattern.Append(u'\\');
        pattern.Append(c);
    }
    pattern.Append(u":style=");
    pattern.Append(StyleName(style));
    if (info != nullptr && info->Weight() != 0)
        pattern.Append(Format(u":weight={0}", info->Weight()));
    if (info != nullptr && info->Charset() != -1 && info->Charset() != 0)
        pattern.Append(Format(u":charset={0}", info->Charset()));
    return pattern.ToString();
}

std::vector<String> FontConfigSubstitutionRuleCore::ParseOutput(const String& output) {
    std::vector<String> names;
    std::u16string_view rest = output.View();
    while (!rest.empty()) {
        size_t end = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, end);
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
        size_t colon = line.find(u':');
        if (colon == std::u16string_view::npos || !line.substr(0, colon).ends_with(u".ttf"))
            continue;
        std::u16string_view second = line.substr(colon + 1);
        second = StringViewUtil::Trim(second.substr(0, second.find(u':')));
        if (second.empty())
            continue;
        second.remove_prefix(1);
        std::u16string_view family = second.substr(0, second.find(u'"'));
        if (!family.empty())
            names.emplace_back(family);
    }
    return names;
}

std::vector<String> FontConfigSubstitutionRuleCore::GetFontConfigResult(const String& name, int32_t style,
                                                                        const FontSubstitutionInfo* info) {
    if (name.IsEmpty())
        return {};
    std::u16string key(name.View());
    if (auto found = answers_.find(key); found != answers_.end())
        return found->second;
    Ref<ProcessExecutionResult> result =
        runner_(u"fc-match", Array<String>({u"-s", BuildPattern(name, style, info)}));
    if (!result || !result->Successful() || result->Output().IsEmpty() || !result->Output().Contains(u':'))
        return {};
    std::vector<String> names = ParseOutput(result->Output());
    if (!names.empty())
        answers_.emplace(std::move(key), names);
    return names;
}

Ref<Fonts::TTFont> FontConfigSubstitutionRuleCore::PerformSubstitution(const String& name, int32_t style,
                                                                       const FontSubstitutionInfo* info,
                                                                       ExternalFontCache& cache) {
    for (const String& family : GetFontConfigResult(name, style, info))
        if (Ref<Fonts::TTFont> font = cache.GetFont(family, style))
            return font;
    return nullptr;
}

}  // namespace Quiren
