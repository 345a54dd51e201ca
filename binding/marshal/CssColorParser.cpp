#include "binding/marshal/CssColorParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "base/core/Format.h"
#include "base/util/MathUtil.h"
#include "base/util/StringUtil.h"
#include "binding/marshal/CssKnownColors.h"

namespace Quiren::NodeJs {

namespace {

struct SystemColor {
    const char16_t* name;
    uint32_t argb;
};

// The desktop's user-interface colours are not readable here; these fixed values stand for them.
constexpr uint32_t kActiveBorder = 0xFFB4B4B4, kActiveCaption = 0xFF99B4D1, kAppWorkspace = 0xFFABABAB,
                   kControl = 0xFFF0F0F0, kButtonFace = 0xFFF0F0F0, kButtonHighlight = 0xFFFFFFFF,
                   kButtonShadow = 0xFFA0A0A0, kGrayText = 0xFF6D6D6D, kHighlight = 0xFF0078D7,
                   kHighlightText = 0xFFFFFFFF, kInactiveBorder = 0xFFF4F7FC, kInactiveCaption = 0xFFBFCDDB,
                   kInactiveCaptionText = 0xFF000000, kControlLight = 0xFFE3E3E3, kInfoText = 0xFF000000,
                   kMenu = 0xFFF0F0F0, kMenuText = 0xFF000000, kScrollBar = 0xFFC8C8C8, kWindow = 0xFFFFFFFF,
                   kWindowFrame = 0xFF646464, kWindowText = 0xFF000000;

constexpr SystemColor kSystemColors[] = {
    {u"activeborder", kActiveBorder},
    {u"activecaption", kActiveCaption},
    {u"appworkspace", kAppWorkspace},
    {u"background", kControl},
    {u"buttonface", kButtonFace},
    {u"buttonhighlight", kButtonHighlight},
    {u"buttonshadow", kButtonShadow},
    {u"buttontext", kButtonFace},
    {u"captiontext", kActiveCaption},
    {u"graytext", kGrayText},
    {u"highlight", kHighlight},
    {u"highlighttext", kHighlightText},
    {u"inactiveborder", kInactiveBorder},
    {u"inactivecaption", kInactiveCaption},
    {u"inactivecaptiontext", kInactiveCaptionText},
    {u"infobackground", kControlLight},
    {u"infotext", kInfoText},
    {u"menu", kMenu},
    {u"menutext", kMenuText},
    {u"scrollbar", kScrollBar},
    {u"threeddarkshadow", kButtonShadow},
    {u"threedface", kButtonFace},
    {u"threedhighlight", kButtonShadow},
    {u"threedlightshadow", kButtonShadow},
    {u"threedshadow", kButtonShadow},
    {u"window", kWindow},
    {u"windowframe", kWindowFrame},
    {u"windowtext", kWindowText},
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

CssColor CssColorParser::ParseColor(const String& text) {
    for (auto parse : {&ParseColorName, &ParseHexColor, &ParseRGBColor, &ParseRGBAColor}) {
        CssColor color = parse(text);
        if (!color.IsEmpty())
            return color;
    }
    return CssColor::Empty();
}

CssColor CssColorParser::ParseColorName(const String& text) {
    String lower = text.ToLowerInvariant();
    CssColor color = CssKnownColors::FromName(lower);
    return color.IsEmpty() ? ParseSystemColor(lower) : color;
}

CssColor CssColorParser::ParseSystemColor(const String& text) {
    String lower = text.ToLowerInvariant();
    for (const SystemColor& color : kSystemColors)
        if (lower == std::u16string_view(color.name))
            return CssColor::FromArgb(color.argb);
    return CssColor::Empty();
}

CssColor CssColorParser::ParseHexColor(const String& text) {
    std::u16string_view digits = text.View();
    if (digits.starts_with(u'#'))
        digits.remove_prefix(1);
    if (digits.size() != 3 && digits.size() != 6)
        return CssColor::Empty();
    uint32_t rgb = 0;
    for (char16_t c : digits) {
        if (!StringUtil::IsHexDigit(c))
            return CssColor::Empty();
        int32_t d = StringUtil::HexCharToDigit(c);
        rgb = digits.size() == 6 ? (rgb << 4) | static_cast<uint32_t>(d)
                                 : (rgb << 8) | static_cast<uint32_t>(d * 17);
    }
    return CssColor::FromArgb(0xFF000000u | rgb);
}

CssColor CssColorParser::ParseRGBColor(const String& text) {
    auto m = Search(text.View(), false);
    if (!m || !InByteRange(*m))
        return CssColor::Empty();
    return CssColor::FromArgb(255, static_cast<uint8_t>(m->r), static_cast<uint8_t>(m->g),
                              static_cast<uint8_t>(m->b));
}

CssColor CssColorParser::ParseRGBAColor(const String& text) {
    auto m = Search(text.View(), true);
    if (!m || !InByteRange(*m))
        return CssColor::Empty();
    float alpha = 0;
    auto [end, error] = std::from_chars(m->alpha.data(), m->alpha.data() + m->alpha.size(), alpha);
    if (error != std::errc() || end != m->alpha.data() + m->alpha.size() || !(alpha >= 0.0f && alpha <= 1.0f))
        return CssColor::Empty();
    // Multiplied in single precision, then rounded to nearest with halves to even.
    float scaled = alpha * 255.0f;
    auto a = static_cast<uint8_t>(MathUtil::DoubleToInt(static_cast<double>(scaled)));
    return CssColor::FromArgb(a, static_cast<uint8_t>(m->r), static_cast<uint8_t>(m->g),
                              static_cast<uint8_t>(m->b));
}

String CssColorParser::ToCssColor(CssColor color) {
    if (color.IsEmpty())
        return String::Empty();
    if (color.A() == 255)
        return Format(u"#{0:X2}{1:X2}{2:X2}", color.R(), color.G(), color.B());
    float fraction = static_cast<float>(color.A()) / 255.0f;
    int32_t tenths = MathUtil::DoubleToInt(static_cast<double>(fraction) * 10.0);
    return Format(u"rgba({0}, {1}, {2}, {3}.{4})", color.R(), color.G(), color.B(), tenths / 10, tenths % 10);
}

}  // namespace Quiren::NodeJs
