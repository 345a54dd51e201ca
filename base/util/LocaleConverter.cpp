#include "base/util/LocaleConverter.h"

#include <string_view>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "base/util/Language.h"
#include "base/util/StringViewUtil.h"

namespace Quiren {
namespace {

enum class WmlKind : uint8_t { TwoWay, WriteOnly, None };

struct Row {
    String docx;
    int32_t locale;
    String wml;
    WmlKind wmlKind;
};

#define QUIREN_LOCALE_ROW_(X, name, value, docx, wml, kind) Row{docx, value, wml, WmlKind::kind},
// Literal Strings carry no reference count, so handing them out from several threads is safe.
const Row kRows[] = {QUIREN_LANGUAGE_ROWS(unused, QUIREN_LOCALE_ROW_)};
#undef QUIREN_LOCALE_ROW_

struct OldTag {
    String tag;
    int32_t locale;
};
const OldTag kOldDocxTags[] = {{u"ro-MO", 0x0818}, {u"ru-MO", 0x0819}};
const OldTag kOldWmlTags[] = {{u"RO-MO", 0x0818}, {u"RU-MO", 0x0819}};

// Keys view the literal storage of the rows, so lookups allocate nothing.
using TagMap = std::unordered_map<std::u16string_view, int32_t, IgnoreCaseHash, IgnoreCaseEqual>;
using LocaleMap = std::unordered_map<int32_t, String>;

struct Tables {
    TagMap docxTagToLocale;
    LocaleMap docxLocaleToTag;
    TagMap wmlTagToLocale;
    LocaleMap wmlLocaleToTag;
    LocaleMap additionalWmlLocaleToTag;
    TagMap oldDocxTags;
    TagMap oldWmlTags;
};

// The rows hold no duplicate, so a failed insertion means a broken table, not bad input.
template <typename Map, typename Key, typename Value>
void AddUnique(Map& map, const Key& key, const Value& value) {
    if (!map.emplace(key, value).second)
        throw InvalidOperationException(u"A value with the specified key has already been added.");
}

Tables BuildTables() {
    Tables t;
    for (const Row& row : kRows) {
        AddUnique(t.docxTagToLocale, row.docx.View(), row.locale);
        AddUnique(t.docxLocaleToTag, row.locale, row.docx);
        if (row.wmlKind == WmlKind::TwoWay) {
            AddUnique(t.wmlTagToLocale, row.wml.View(), row.locale);
            AddUnique(t.wmlLocaleToTag, row.locale, row.wml);
        } else if (row.wmlKind == WmlKind::WriteOnly) {
            AddUnique(t.additionalWmlLocaleToTag, row.locale, row.wml);
        }
    }
    for (const OldTag& old : kOldDocxTags)
        AddUnique(t.oldDocxTags, old.tag.View(), old.locale);
    for (const OldTag& old : kOldWmlTags)
        AddUnique(t.oldWmlTags, old.tag.View(), old.locale);
    return t;
}

const Tables& GetTables() {
    static const Tables tables = BuildTables();
    return tables;
}

int32_t TagToLocale(const String& tag, const TagMap& tags, const TagMap& oldTags) {
    if (!tag.IsNull()) {
        auto it = tags.find(tag.View());
        if (it != tags.end())
            return it->second;
    }
    // The old-tag table refuses a null key like any keyed dictionary.
    if (tag.IsNull())
        throw ArgumentNullException(u"key");
    auto old = oldTags.find(tag.View());
    return old != oldTags.end() ? old->second : static_cast<int32_t>(Language::InvariantCulture);
}

const String* Find(const LocaleMap& map, int32_t locale) {
    auto it = map.find(locale);
    return it != map.end() ? &it->second : nullptr;
}

}  // namespace

int32_t LocaleConverter::DocxTagToLocale(const String& tag) {
    const Tables& t = GetTables();
    return TagToLocale(tag, t.docxTagToLocale, t.oldDocxTags);
}

int32_t LocaleConverter::WmlTagToLocale(const String& tag) {
    const Tables& t = GetTables();
    return TagToLocale(tag, t.wmlTagToLocale, t.oldWmlTags);
}

String LocaleConverter::LocaleToDocxTag(int32_t locale) {
    const String* tag = Find(GetTables().docxLocaleToTag, locale);
    return tag ? *tag : String(u"");
}

String LocaleConverter::LocaleToWmlTag(int32_t locale) {
    const Tables& t = GetTables();
    if (const String* tag = Find(t.wmlLocaleToTag, locale))
        return *tag;
    if (const String* tag = Find(t.additionalWmlLocaleToTag, locale))
        return *tag;
    return u"";
}

}  // namespace Quiren
