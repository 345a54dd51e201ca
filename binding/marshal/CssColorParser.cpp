#include "binding/marshal/CssColorParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "base/core/Format.h"
#include "base/drawing/SystemColors.h"
#include "base/util/MathUtil.h"
#include "base/util/StringUtil.h"
#include "binding/marshal/CssKnownColors.h"

namespace Quiren::NodeJs {

namespace {

struct SystemColor {
    const char16_t* name;
    int32_t index;
};

// The CSS system colour keywords and the desktop colour each one reads.
constexpr SystemColor kSystemColors[] = {
    {u"activeborder", Drawing::SystemColors::kActiveBorder},
    {u"activecaption", Drawing::SystemColors::kActiveCaption},
    {u"appworkspace", Drawing::SystemColors::kAppWorkspace},
    {u"background", Drawing::SystemColors::kControl},
    {u"buttonface", Drawing::SystemColors::kControl},
    {u"buttonhighlight", Drawing::SystemColors::kButtonHighlight},
    {u"buttonshadow", Drawing::SystemColors::kButtonShadow},
    {u"buttontext", Drawing::SystemColors::kControl},
    {u"captiontext", Drawing::SystemColors::kActiveCaption},
    {u"graytext", Drawing::SystemColors::kGrayText},
    {u"highlight", Drawing::SystemColors::kHighlight},
    {u"highlighttext", Drawing::SystemColors::kHighlightText},
    {u"inactiveborder", Drawing::SystemColors::kInactiveBorder},
    {u"inactivecaption", Drawing::SystemColors::kInactiveCaption},
    {u"inactivecaptiontext", Drawing::SystemColors::kInactiveCaptionText},
    {u"infobackground", Drawing::SystemColors::kControlLight},
    {u"infotext", Drawing::SystemColors::kInfoText},
    {u"menu", Drawing::SystemColors::kMenu},
    {u"menutext", Drawing::SystemColors::kMenuText},
    {u"scrollbar", Drawing::SystemColors::kScrollBar},
    {u"threeddarkshadow", Drawing::SystemColors::kButtonShadow},
    {u"threedface", Drawing::SystemColors::kControl},
    {u"threedhighlight", Drawing::SystemColors::kButtonShadow},
    {u"threedlightshadow", Drawing::SystemColors::kButtonShadow},
    {u"threedshadow", Drawing::SystemColors::kButtonShadow},
    {u"window", Drawing::SystemColors::kWindow},
    {u"windowframe", Drawing::SystemColors::kWindowFrame},
    {u"windowtext", Drawing::SystemColors::kWindowText},
};

// A cursor over the text for the two rgb patterns, which match anywhere, ignoring case.
class Scanner {
public:
    Scanner(std::u16string_view text, size_t pos) : text_(text), pos_(pos) {}

    bool Literal(std::u16string_view word) {
        if (pos_ + word.size() > text_.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (ToLowerInvariant(text_[pos_ + i]) != word[i])
                return false;
        pos_ += word.size();
        return true;
    }
    bool Char(char16_t c) {
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    void Spaces() {
        while (pos_ < text_.size() && IsWhiteSpace(text_[pos_]))
            ++pos_;
    }
    // \d{1,3}: a run of one to three digits that no fourth digit follows.
    std::optional<int32_t> Byte() {
        size_t start = pos_;
        while (pos_ < text_.size() && StringUtil::IsDigit(text_[pos_]) && pos_ - start < 3)
            ++pos_;
        if (pos_ == start || (pos_ < text_.size() && StringUtil::IsDigit(text_[pos_])))
            return std::nullopt;
        int32_t value = 0;
        for (size_t i = start; i < pos_; ++i)
            value = value * 10 + (text_[i] - u'0');
        return value;
    }
    // (0|1|0?\.\d+) followed by \s*\): the alpha's text, or nothing.
    std::optional<std::string> AlphaThenClose() {
        size_t start = pos_;
        for (std::u16string_view whole : {std::u16string_view(u"0"), std::u16string_view(u"1")}) {
            pos_ = start;
            if (Literal(whole) && Close())
                return std::string(1, static_cast<char>(whole[0]));
        }
        pos_ = start;
        std::string digits;
        if (Char(u'0'))
            digits = "0";
        if (!Char(u'.'))
            return std::nullopt;
        digits += '.';
        size_t fraction = pos_;
        while (pos_ < text_.size() && StringUtil::IsDigit(text_[pos_]))
            digits += static_cast<char>(text_[pos_++]);
        if (pos_ == fraction || !Close())
            return std::nullopt;
        return digits;
    }
    bool Close() {
        Spaces();
        return Char(u')');
    }
    bool Comma() {
        Spaces();
        if (!Char(u','))
            return false;
        Spaces();
        return true;
    }

private:
    std::u16string_view text_;
    size_t pos_;
};

struct RgbMatch {
    int32_t r = 0, g = 0, b = 0;
    std::string alpha;
};

// The leftmost match of the rgb (withAlpha false) or rgba pattern.
std::optional<RgbMatch> Search(std::u16string_view text, bool withAlpha) {
    for (size_t start = 0; start < text.size(); ++start) {
        Scanner s(text, start);
        if (!s.Literal(withAlpha ? u"rgba(" : u"rgb("))
            continue;
        s.Spaces();
        RgbMatch m;
        auto r = s.Byte();
        if (!r || !s.Comma())
            continue;
        auto g = s.Byte();
        if (!g || !s.Comma())
            continue;
        auto b = s.Byte();
        if (!b)
            continue;
        m.r = *r;
        m.g = *g;
        m.b = *b;
        if (withAlpha) {
            if (!s.Comma())
                continue;
            auto alpha = s.AlphaThenClose();
            if (!alpha)
                continue;
            m.alpha = *alpha;
        } else if (!s.Close()) {
            continue;
        }
        return m;
    }
    return std::nullopt;
}

bool InByteRange(const RgbMatch& m) {
    return m.r <= 255 && m.g <= 255 && m.b <= 255;
}

}  // namespace

Drawing::Color CssColorParser::ParseColor(const String& text) {
    for (auto parse : {&ParseColorName, &ParseHexColor, &ParseRGBColor, &ParseRGBAColor}) {
        Drawing::Color color = parse(text);
        if (!color.IsEmpty())
            return color;
    }
    return Drawing::Color::Empty();
}

Drawing::Color CssColorParser::ParseColorName(const String& text) {
    String lower = text.ToLowerInvariant();
    Drawing::Color color = CssKnownColors::FromName(lower);
    return color.IsEmpty() ? ParseSystemColor(lower) : color;
}

Drawing::Color CssColorParser::ParseSystemColor(const String& text) {
    String lower = text.ToLowerInvariant();
    for (const SystemColor& color : kSystemColors)
        if (lower == std::u16string_view(color.name))
            return Drawing::SystemColors::FromIndex(color.index);
    return Drawing::Color::Empty();
}

Drawing::Color CssColorParser::ParseHexColor(const String& text) {
    std::u16string_view digits = text.View();
    if (digits.starts_with(u'#'))
        digits.remove_prefix(1);
    if (digits.size() != 3 && digits.size() != 6)
        return Drawing::Color::Empty();
    uint32_t rgb = 0;
    for (char16_t c : digits) {
        if (!StringUtil::IsHexDigit(c))
            return Drawing::Color::Empty();
        int32_t d = StringUtil::HexCharToDigit(c);
        rgb = digits.size() == 6 ? (rgb << 4) | static_cast<uint32_t>(d)
                                 : (rgb << 8) | static_cast<uint32_t>(d * 17);
    }
    return Drawing::Color::FromArgb(0xFF000000u | rgb);
}

Drawing::Color CssColorParser::ParseRGBColor(const String& text) {
    auto m = Search(text.View(), false);
    if (!m || !InByteRange(*m))
        return Drawing::Color::Empty();
    return Drawing::Color::FromArgb(255, static_cast<uint8_t>(m->r), static_cast<uint8_t>(m->g),
                                    static_cast<uint8_t>(m->b));
}

Drawing::Color CssColorParser::ParseRGBAColor(const String& text) {
    auto m = Search(text.View(), true);
    if (!m || !InByteRange(*m))
        return Drawing::Color::Empty();
    float alpha = 0;
    auto [end, error] = std::from_chars(m->alpha.data(), m->alpha.data() + m->alpha.size(), alpha);
    if (error != std::errc() || end != m->alpha.data() + m->alpha.size() || !(alpha >= 0.0f && alpha <= 1.0f))
        return Drawing::Color::Empty();
    // Multiplied in single precision, then rounded to nearest with halves to even.
    float scaled = alpha * 255.0f;
    auto a = static_cast<uint8_t>(MathUtil::DoubleToInt(static_cast<double>(scaled)));
    return Drawing::Color::FromArgb(a, static_cast<uint8_t>(m->r), static_cast<uint8_t>(m->g),
                                    static_cast<uint8_t>(m->b));
}

String CssColorParser::ToCssColor(Drawing::Color color) {
    if (color.IsEmpty())
        return String::Empty();
    if (color.A() == 255)
        return Format(u"#{0:X2}{1:X2}{2:X2}", color.R(), color.G(), color.B());
    float fraction = static_cast<float>(color.A()) / 255.0f;
    int32_t tenths = MathUtil::DoubleToInt(static_cast<double>(fraction) * 10.0);
    return Format(u"rgba({0}, {1}, {2}, {3}.{4})", color.R(), color.G(), color.B(), tenths / 10, tenths % 10);
}

}  // namespace Quiren::NodeJs
