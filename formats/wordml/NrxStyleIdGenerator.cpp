#include "formats/wordml/NrxStyleIdGenerator.h"

#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::WordML {
namespace {

bool IsAllowedIdChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

}  // namespace

NrxStyleIdGenerator::NrxStyleIdGenerator(const StyleCollection& styles) {
    ids_.reserve(static_cast<size_t>(styles.Count()));
    for (int32_t i = 0; i < styles.Count(); ++i) {
        const Style* style = styles.StyleAt(i);
        // A built-in style is named by its fixed name so that a translated display name does not
        // change its identifier.
        const String name = style->BuiltIn()
                                ? StyleConvertUtil::XmlToStyleName(StyleConvertUtil::StyleIdentifierToXml(
                                      static_cast<StyleIdentifier>(style->StyleIdentifier()), style->Name()))
                                : style->Name();
        const String id = Generate(name, String(kFallbackId));
        ids_[style->Istd()] = id;

        const String aliases = styles.GetAliases(style, false);
        if (aliases.IsEmpty())
            continue;
        std::vector<String>& aliasIds = aliasIds_[style->Istd()];
        std::u16string_view rest = aliases.View();
        while (true) {
            const size_t comma = rest.rfind(u',');
            const std::u16string_view alias =
                comma == std::u16string_view::npos ? rest : rest.substr(comma + 1);
            aliasIds.push_back(Generate(String(alias), id));
            if (comma == std::u16string_view::npos)
                break;
            rest = rest.substr(0, comma);
        }
    }
}

String NrxStyleIdGenerator::GetStyleId(int32_t istd) const {
    const auto it = ids_.find(istd);
    return it == ids_.end() ? String() : it->second;
}

const std::vector<String>* NrxStyleIdGenerator::GetAliasStyleIds(int32_t istd) const {
    const auto it = aliasIds_.find(istd);
    return it == aliasIds_.end() ? nullptr : &it->second;
}

String NrxStyleIdGenerator::Generate(const String& name, const String& fallback) {
    StringBuilder kept;
    for (char16_t c : name.View())
        if (IsAllowedIdChar(c))
            kept.Append(c);
    const String base = kept.Length() == 0 ? fallback : kept.ToString();
    String id = base;
    if (used_.contains(id)) {
        // Counters below the one last given to this base were all taken then and still are, so the
        // search resumes there: many styles of one name do not make it quadratic.
        int32_t& counter = nextCounter_[base];
        for (id = Format(u"{0}{1}", base, counter); used_.contains(id); id = Format(u"{0}{1}", base, counter))
            ++counter;
    }
    used_.insert(id);
    return id;
}

}  // namespace Quiren::Tarnel::WordML
