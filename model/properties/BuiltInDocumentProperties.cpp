#include "model/properties/BuiltInDocumentProperties.h"

#include <string_view>

#include "base/util/StringViewUtil.h"

namespace Quiren::Tarnel::Properties {

namespace {

struct KnownProperty {
    std::u16string_view name;
    PropertyType type;
};

constexpr KnownProperty kKnown[] = {
    {u"Title", PropertyType::String},
    {u"Subject", PropertyType::String},
    {u"Author", PropertyType::String},
    {u"Keywords", PropertyType::String},
    {u"Comments", PropertyType::String},
    {u"Template", PropertyType::String},
    {u"LastSavedBy", PropertyType::String},
    {u"RevisionNumber", PropertyType::Number},
    {u"TotalEditingTime", PropertyType::Number},
    {u"LastPrinted", PropertyType::DateTime},
    {u"CreateTime", PropertyType::DateTime},
    {u"LastSavedTime", PropertyType::DateTime},
    {u"Pages", PropertyType::Number},
    {u"Words", PropertyType::Number},
    {u"Characters", PropertyType::Number},
    {u"Security", PropertyType::Number},
    {u"Category", PropertyType::String},
    {u"Manager", PropertyType::String},
    {u"Company", PropertyType::String},
    {u"Bytes", PropertyType::Number},
    {u"Lines", PropertyType::Number},
    {u"Paragraphs", PropertyType::Number},
    {u"CharactersWithSpaces", PropertyType::Number},
    {u"NameOfApplication", PropertyType::String},
    {u"HyperlinkBase", PropertyType::String},
    {u"ContentType", PropertyType::String},
    {u"ContentStatus", PropertyType::String},
    {u"Version", PropertyType::Number},
    {u"HeadingPairs", PropertyType::ObjectArray},
    {u"TitlesOfParts", PropertyType::StringArray},
    {u"Thumbnail", PropertyType::ByteArray},
    {u"DocumentVersion", PropertyType::String},
    {u"Language", PropertyType::String},
    {u"ScaleCrop", PropertyType::Boolean},
    {u"SharedDoc", PropertyType::Boolean},
    {u"HyperlinksChanged", PropertyType::Boolean},
};

// The long display names and the properties they stand for.
constexpr std::u16string_view kLongNames[][2] = {
    {u"Last Author", u"LastSavedBy"},
    {u"Revision Number", u"RevisionNumber"},
    {u"Total Editing Time", u"TotalEditingTime"},
    {u"Last Print Date", u"LastPrinted"},
    {u"Creation Date", u"CreateTime"},
    {u"Last Save Time", u"LastSavedTime"},
    {u"Number of Pages", u"Pages"},
    {u"Number of Words", u"Words"},
    {u"Number of Characters", u"Characters"},
    {u"Application Name", u"NameOfApplication"},
    {u"Number of Bytes", u"Bytes"},
    {u"Number of Lines", u"Lines"},
    {u"Number of Paragraphs", u"Paragraphs"},
};

const KnownProperty* FindKnown(const String& name) {
    for (const auto& known : kKnown)
        if (StringViewUtil::EqualsIgnoreCase(known.name, name.View()))
            return &known;
    return nullptr;
}

String ResolveLongName(const String& name) {
    for (const auto& pair : kLongNames)
        if (StringViewUtil::EqualsIgnoreCase(pair[0], name.View()))
            return String(pair[1]);
    return name;
}

bool IsSpacesOnly(const String& text) noexcept {
    return text.View().find_first_not_of(u' ') == std::u16string_view::npos;
}

}  // namespace

Ref<DocumentProperty> BuiltInDocumentProperties::Item(const String& name) {
    CheckName(name);
    String resolved = ResolveLongName(name);
    if (Ref<DocumentProperty> existing = Find(resolved))
        return existing;
    const KnownProperty* known = FindKnown(resolved);
    if (!known)
        return nullptr;
    return AddNew(String(known->name), DocumentProperty::GetDefaultValueForPropertyType(known->type));
}

void BuiltInDocumentProperties::SetTotalEditingTimeSafe(int32_t minutes) {
    SetTotalEditingTime(minutes <= 0 || minutes == INT32_MAX ? 0 : minutes);
}

Array<Ref<Object>> BuiltInDocumentProperties::HeadingPairs() const {
    return Read(u"HeadingPairs", Array<Ref<Object>>(0));
}

Array<String> BuiltInDocumentProperties::TitlesOfParts() const {
    return Read(u"TitlesOfParts", Array<String>(0));
}

Array<uint8_t> BuiltInDocumentProperties::Thumbnail() const {
    return Read(u"Thumbnail", Array<uint8_t>(0));
}

void BuiltInDocumentProperties::TrimSpaces() {
    for (int32_t i = 0; i < Count(); ++i) {
        Ref<DocumentProperty> property = DocumentPropertyCollection::Item(i);
        const PropertyValue& value = property->ValueInternal();
        if (const String* text = value.As<String>()) {
            String trimmed = text->Trim();
            if (trimmed != *text)
                property->SetValue(trimmed);
        } else if (const Array<String>* texts = value.As<Array<String>>()) {
            // A copy: the array may be shared with whoever set it.
            Array<String> copy = texts->Clone();
            bool changed = false;
            for (String& item : copy) {
                if (item.IsEmpty() || !IsSpacesOnly(item))
                    continue;
                item = String::Empty();
                changed = true;
            }
            if (changed)
                property->SetValue(copy);
        }
    }
}

bool BuiltInDocumentProperties::IsWord2007OrLower() const {
    String application = NameOfApplication();
    bool known = application == u"Microsoft Office Word" || application == u"Quiren.Tarnel";
    return known && Version() < 0xD0000;
}

String BuiltInDocumentProperties::GetString(const String& name) const {
    return Read(name, String::Empty());
}

int32_t BuiltInDocumentProperties::GetInt(const String& name) const {
    return Read(name, int32_t{0});
}

DateTime BuiltInDocumentProperties::GetDate(const String& name) const {
    return Read(name, DateTime::MinValue());
}

void BuiltInDocumentProperties::SetDate(const String& name, DateTime value) {
    if (value.Kind() == DateTimeKind::Local)
        value = value.ToUniversalTime();
    SetValue(name, DateTime::SpecifyKind(value, DateTimeKind::Utc));
}

void BuiltInDocumentProperties::SetValue(const String& name, PropertyValue value) {
    if (Ref<DocumentProperty> existing = Find(name)) {
        existing->SetValue(std::move(value));
        return;
    }
    AddNew(name, std::move(value));
}

}  // namespace Quiren::Tarnel::Properties
