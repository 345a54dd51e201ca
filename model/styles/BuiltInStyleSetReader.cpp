#include "model/styles/BuiltInStyleSetReader.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/xml/AnyXmlReader.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/OutlineLevel.h"
#include "model/formatting/ParagraphAlignment.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"

namespace Quiren::Tarnel {

namespace {

constexpr int32_t kLastBuiltInIdentifier = 375;

using Attributes = std::vector<std::pair<String, String>>;

[[noreturn]] void Unexpected(std::u16string_view what, const String& value) {
    throw InvalidOperationException(
        Format(u"The built-in style set has an unexpected {0} '{1}'.", String(what), value));
}

// The element's attributes; the reader is back on the element afterwards.
Attributes ReadAttributes(Xml::AnyXmlReader& reader) {
    Attributes attributes;
    while (reader.MoveToNextAttribute())
        attributes.emplace_back(reader.LocalName(), reader.Value());
    reader.MoveToElement();
    return attributes;
}

int32_t ParseInt(const String& text) {
    std::u16string_view digits = text.View();
    const bool negative = !digits.empty() && digits.front() == u'-';
    if (negative)
        digits.remove_prefix(1);
    // Nine digits always fit in 32 bits.
    if (digits.empty() || digits.size() > 9)
        Unexpected(u"number", text);
    int32_t value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            Unexpected(u"number", text);
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

bool ParseBool(const String& text) {
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    Unexpected(u"flag", text);
}

template <typename E>
E ParseMember(const String& text) {
    E value{};
    if (!Enum::TryParse(text.View(), false, value))
        Unexpected(u"name", text);
    return value;
}

::Quiren::Drawing::DrColor ParseColor(const String& text) {
    std::u16string_view hex = text.View();
    if (hex.size() != 6)
        Unexpected(u"colour", text);
    int32_t rgb = 0;
    for (char16_t c : hex) {
        int32_t digit = c >= u'0' && c <= u'9'   ? c - u'0'
                        : c >= u'A' && c <= u'F' ? c - u'A' + 10
                        : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                 : -1;
        if (digit < 0)
            Unexpected(u"colour", text);
        rgb = rgb * 16 + digit;
    }
    return ::Quiren::Drawing::DrColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void SetThemeFonts(RunPr& run, const String& text) {
    const auto family = ParseMember<Themes::ThemeFont>(text);
    run.SetComplexNameAscii(ComplexFontName::FromTheme(family, Themes::ThemeFontCore::Ascii));
    run.SetComplexNameOther(ComplexFontName::FromTheme(family, Themes::ThemeFontCore::HAnsi));
    run.SetComplexNameFarEast(ComplexFontName::FromTheme(family, Themes::ThemeFontCore::EastAsia));
    run.SetComplexNameBi(ComplexFontName::FromTheme(family, Themes::ThemeFontCore::Bidi));
}

AttrBoolEx Toggle(const String& text) {
    return AttrBoolEx::FromBool(ParseBool(text));
}

struct RunSetter {
    std::u16string_view name;
    void (*set)(RunPr&, const String&);
};
constexpr RunSetter kRunSetters[] = {
    {u"Bold", [](RunPr& r, const String& v) { r.SetBold(Toggle(v)); }},
    {u"Italic", [](RunPr& r, const String& v) { r.SetItalic(Toggle(v)); }},
    {u"AllCaps",
     [](RunPr& r, const String& v) { r.SetAttr(RunPr::kAllCaps, AttrValue::FromBoolEx(Toggle(v))); }},
    {u"SmallCaps",
     [](RunPr& r, const String& v) { r.SetAttr(RunPr::kSmallCaps, AttrValue::FromBoolEx(Toggle(v))); }},
    {u"Hidden", [](RunPr& r, const String& v) { r.SetHidden(Toggle(v)); }},
    {u"Size", [](RunPr& r, const String& v) { r.SetSize(ParseInt(v)); }},
    {u"SizeBi", [](RunPr& r, const String& v) { r.SetSizeBi(ParseInt(v)); }},
    {u"Spacing", [](RunPr& r, const String& v) { r.SetSpacing(ParseInt(v)); }},
    {u"Kerning", [](RunPr& r, const String& v) { r.SetKerning(ParseInt(v)); }},
    {u"Font", [](RunPr& r, const String& v) { r.SetName(v); }},
    {u"ThemeFonts", SetThemeFonts},
    {u"Color", [](RunPr& r, const String& v) { r.SetColor(ParseColor(v)); }},
    {u"Underline", [](RunPr& r, const String& v) { r.SetUnderline(ParseMember<Underline>(v)); }},
};

struct ParaSetter {
    std::u16string_view name;
    void (*set)(ParaPr&, const String&);
};
constexpr ParaSetter kParaSetters[] = {
    {u"Alignment", [](ParaPr& p, const String& v) { p.SetAlignment(ParseMember<ParagraphAlignment>(v)); }},
    {u"OutlineLevel", [](ParaPr& p, const String& v) { p.SetOutlineLevel(ParseMember<OutlineLevel>(v)); }},
    {u"KeepWithNext", [](ParaPr& p, const String& v) { p.SetKeepWithNext(ParseBool(v)); }},
    {u"KeepTogether", [](ParaPr& p, const String& v) { p.SetKeepTogether(ParseBool(v)); }},
    {u"WidowControl", [](ParaPr& p, const String& v) { p.SetWidowControl(ParseBool(v)); }},
    {u"SpaceBefore", [](ParaPr& p, const String& v) { p.SetSpaceBefore(ParseInt(v)); }},
    {u"SpaceAfter", [](ParaPr& p, const String& v) { p.SetSpaceAfter(ParseInt(v)); }},
    {u"LeftIndent", [](ParaPr& p, const String& v) { p.SetLeftIndent(ParseInt(v)); }},
    {u"RightIndent", [](ParaPr& p, const String& v) { p.SetRightIndent(ParseInt(v)); }},
    {u"FirstLineIndent", [](ParaPr& p, const String& v) { p.SetFirstLineIndent(ParseInt(v)); }},
};

template <typename Setter, typename Target>
void ApplyAll(std::span<const Setter> setters, Target& target, const Attributes& attributes) {
    for (const auto& [name, value] : attributes) {
        const Setter* setter = nullptr;
        for (const Setter& candidate : setters)
            if (candidate.name == name.View())
                setter = &candidate;
        if (!setter)
            Unexpected(u"attribute", name);
        setter->set(target, value);
    }
}

// The Run and Para children of the current element.
void ReadFormatting(Xml::AnyXmlReader& reader, const String& parent, RunPr& run, ParaPr& para) {
    while (reader.ReadChild(parent)) {
        const String element = reader.LocalName();
        if (element == u"Run")
            ApplyAll(std::span<const RunSetter>(kRunSetters), run, ReadAttributes(reader));
        else if (element == u"Para")
            ApplyAll(std::span<const ParaSetter>(kParaSetters), para, ReadAttributes(reader));
        else
            Unexpected(u"element", element);
        reader.IgnoreElement();
    }
}

int32_t ParseIdentifier(const String& text) {
    if (text == u"User")
        return Style::kUserDefined;
    const int32_t identifier = ParseInt(text);
    if (identifier < 0 || identifier > kLastBuiltInIdentifier)
        Unexpected(u"style identifier", text);
    return identifier;
}

// Base, next and linked styles by name, resolved once every style is in.
struct Links {
    Style* style;
    String base;
    String next;
    String link;
};

int32_t IstdOf(StyleCollection& styles, const String& name) {
    Style* style = styles.GetByName(name, false);
    if (!style)
        Unexpected(u"style name", name);
    return style->Istd();
}

Links ReadStyle(Xml::AnyXmlReader& reader, StyleCollection& styles) {
    String name;
    String typeName;
    int32_t identifier = Style::kUserDefined;
    Links links{};
    std::vector<std::pair<String, String>> flags;
    for (auto& [key, value] : ReadAttributes(reader)) {
        if (key == u"id")
            identifier = ParseIdentifier(value);
        else if (key == u"name")
            name = value;
        else if (key == u"type")
            typeName = value;
        else if (key == u"base")
            links.base = value;
        else if (key == u"next")
            links.next = value;
        else if (key == u"link")
            links.link = value;
        else
            flags.emplace_back(key, value);
    }
    if (name.IsNull() || name.View().empty())
        Unexpected(u"style without name", u"");
    const auto type = ParseMember<StyleType>(typeName.IsNull() ? String(u"") : typeName);
    int32_t istd = identifier == Style::kUserDefined
                       ? StyleIndex::kNil
                       : StyleIndex::StyleIdentifierToIstd(static_cast<StyleIdentifier>(identifier));
    if (istd == StyleIndex::kNil)
        istd = styles.GetNextFreeIstd();
    Ref<Style> style = Style::Create(type, istd, identifier, name);
    for (const auto& [key, value] : flags) {
        if (key == u"priority")
            style->SetPriority(ParseInt(value));
        else if (key == u"quick")
            style->SetIsQuickStyle(ParseBool(value));
        else if (key == u"semiHidden")
            style->SetSemiHidden(ParseBool(value));
        else if (key == u"unhideWhenUsed")
            style->SetUnhideWhenUsed(ParseBool(value));
        else if (key == u"locked")
            style->SetLocked(ParseBool(value));
        else
            Unexpected(u"attribute", key);
    }
    ReadFormatting(reader, u"Style", *style->RunPr(), *style->ParaPr());
    links.style = style.Get();
    styles.Add(std::move(style));
    return links;
}

void InitLatentStyles(StyleCollection& styles, const String& version) {
    if (version == u"2003")
        styles.LatentStyles()->InitToWord2003Default();
    else if (version == u"2007")
        styles.LatentStyles()->InitToWord2007Default();
    else if (version == u"2013")
        styles.LatentStyles()->InitToWord2013Default();
    else
        Unexpected(u"latent style table", version);
}

}  // namespace

void BuiltInStyleSetReader::Read(const Ref<Stream>& stream, StyleCollection& styles) {
    Xml::AnyXmlReader reader(stream);
    if (reader.LocalName() != u"StyleSet")
        Unexpected(u"element", reader.LocalName());
    InitLatentStyles(styles, reader.ReadAttribute(u"latent", String(u"")));
    std::vector<Links> pending;
    while (reader.ReadChild(u"StyleSet")) {
        const String element = reader.LocalName();
        if (element == u"Defaults")
            ReadFormatting(reader, element, *styles.DefaultRunPr(), *styles.DefaultParaPr());
        else if (element == u"Style")
            pending.push_back(ReadStyle(reader, styles));
        else
            Unexpected(u"element", element);
        reader.IgnoreElement();
    }
    for (const Links& links : pending) {
        if (!links.base.IsNull())
            links.style->SetBaseIstd(IstdOf(styles, links.base));
        if (!links.next.IsNull())
            links.style->SetNextIstd(IstdOf(styles, links.next));
        if (!links.link.IsNull())
            links.style->SetLinkedIstd(IstdOf(styles, links.link));
    }
}

}  // namespace Quiren::Tarnel
