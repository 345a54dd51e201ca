#include "fields/core/RichStringUtils.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fields {

namespace {

Ref<RichChar> MapChar(const RichChar& c, bool upper) {
    Ref<Common::IChar> mapped = upper ? c.ToUpper() : c.ToLower();
    return Ref<RichChar>(static_cast<RichChar*>(mapped.Get()));
}

}  // namespace

Ref<RichString> RichStringUtils::FormatCharCase(const RichString* s, CharCase charCase) {
    switch (charCase) {
        case CharCase::None:
            return Ref<RichString>(const_cast<RichString*>(s));
        case CharCase::Upper:
            return s ? s->ToUpperInternal() : nullptr;
        case CharCase::Lower:
            return s ? s->ToLowerInternal() : nullptr;
        case CharCase::Title:
            return CapitalizeWords(s);
        case CharCase::FirstCapital:
            return CapitalizeString(s);
        case CharCase::FullWidth:
            return ToFullWidth(s);
    }
    throw InvalidOperationException(u"Unknown char case specified.");
}

Ref<RichString> RichStringUtils::CapitalizeWords(const RichString* s) {
    if (!s)
        throw ArgumentNullException(u"s");
    std::vector<Ref<RichChar>> chars;
    chars.reserve(s->Chars().size());
    bool inWord = false;
    for (const auto& c : s->Chars()) {
        if (StringUtil::IsWordBreakChar(c->Character())) {
            inWord = false;
            chars.push_back(c);
            continue;
        }
        chars.push_back(MapChar(*c, !inWord));
        inWord = true;
    }
    return MakeRef<RichString>(std::move(chars));
}

Ref<RichString> RichStringUtils::CapitalizeString(const RichString* s) {
    if (!s)
        throw ArgumentNullException(u"s");
    std::vector<Ref<RichChar>> chars(s->Chars());
    for (auto& c : chars) {
        if (!StringUtil::IsWordBreakChar(c->Character())) {
            c = MapChar(*c, true);
            break;
        }
    }
    return MakeRef<RichString>(std::move(chars));
}

Ref<RichString> RichStringUtils::ToFullWidth(const RichString* s) {
    if (!s || s->Length() == 0)
        return Ref<RichString>(RichString::Empty());
    std::vector<Ref<RichChar>> chars;
    chars.reserve(s->Chars().size());
    for (const auto& c : s->Chars()) {
        const char16_t ch = c->Character();
        if (ch >= u'\x21' && ch <= u'\x7E')
            chars.push_back(MakeRef<RichChar>(static_cast<char16_t>(ch + 0xFEE0), c->RunPrRef()));
        else if (ch == u' ')
            chars.push_back(MakeRef<RichChar>(u'\x3000', c->RunPrRef()));
        else
            chars.push_back(c);
    }
    return MakeRef<RichString>(std::move(chars));
}

}  // namespace Quiren::Tarnel::Fields
