#include "text/bidi/BidiParagraph.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "base/core/StringBuilder.h"
#include "text/bidi/BidiAlgorithm.h"
#include "text/bidi/BidiControlCharUtil.h"
#include "text/bidi/BidiInternal.h"
#include "text/unicode/UnicodeCharacterDataResolver.h"

namespace Quiren {

namespace {

using Type = BidiCharacterType;
using BidiInternal::IsHebrewNumberSeparator;
using BidiInternal::StrongForNeutrals;
using BidiInternal::TypeForLevel;
using Data = UnicodeCharacterDataResolver;

// Decomposition chains of the character data are at most a few steps long; the cap only keeps a
// fault in the tables from recursing without end.
constexpr int32_t kMaxDecompositionDepth = 16;

bool IsParagraphNeutral(Type type) noexcept {
    return type == Type::B || type == Type::S || type == Type::WS || type == Type::ON;
}

void AppendDecomposition(char16_t ch, bool canonicalOnly, int32_t depth, std::u16string& out) {
    const String mapping = Data::GetUnicodeDecompositionMapping(ch);
    const bool keep =
        mapping.IsNull() || depth >= kMaxDecompositionDepth ||
        (canonicalOnly && Data::GetUnicodeDecompositionType(ch) != UnicodeDecompositionType::Canonical);
    if (keep) {
        out.push_back(ch);
        return;
    }
    for (char16_t part : mapping.View())
        AppendDecomposition(part, canonicalOnly, depth + 1, out);
}

// Canonical ordering: each stretch of non-starters sorted stably by combining class (the same
// result as inserting each mark behind the marks of greater class, without its quadratic worst
// case).
void ReorderMarks(std::u16string& text) {
    auto classOf = [](char16_t ch) { return Data::GetUnicodeCanonicalClass(ch); };
    for (auto it = text.begin(); it != text.end();) {
        if (classOf(*it) == 0) {
            ++it;
            continue;
        }
        auto end = std::find_if(it, text.end(), [&](char16_t ch) { return classOf(ch) == 0; });
        std::stable_sort(it, end, [&](char16_t a, char16_t b) { return classOf(a) < classOf(b); });
        it = end;
    }
}

// Canonical composition in place.
void Compose(std::u16string& text) {
    if (text.empty())
        return;
    size_t starter = 0;
    size_t out = 1;
    int32_t lastClass = Data::GetUnicodeCanonicalClass(text[0]) == 0 ? 0 : 256;
    for (size_t i = 1; i < text.size(); ++i) {
        const char16_t ch = text[i];
        const int32_t cc = Data::GetUnicodeCanonicalClass(ch);
        const char16_t composite = Data::Compose(text[starter], ch);
        if (composite != Data::kNoComposite &&
            Data::GetUnicodeDecompositionType(composite) == UnicodeDecompositionType::Canonical &&
            (lastClass < cc || lastClass == 0)) {
            text[starter] = composite;
            continue;
        }
        if (cc == 0)
            starter = out;
        lastClass = cc;
        text[out++] = ch;
    }
    text.resize(out);
}

bool SkippedInRuns(char16_t ch) noexcept {
    return ch == 0x200E || ch == 0x200F || BidiControlCharUtil::IsBidiControlChar(ch);
}

void MarkNumbers(BidiRun& run) {
    bool digit = false;
    bool hebrew = false;
    bool other = false;
    for (char16_t ch : run.Text().View()) {
        const Type type = Data::GetBidiCharacterType(ch);
        if (type == Type::EN || type == Type::AN)
            digit = true;
        else if (IsHebrewNumberSeparator(ch))
            hebrew = true;
        else if (ch != u',' && ch != u'.' && ch != u':' && ch != 0x060C)
            other = true;
    }
    run.SetIsNumber(digit && !other);
    run.SetHasHebrewNumberSeparators(hebrew);
}

void AdjustLevelOfNumbers(std::vector<BidiRun>& runs) {
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].IsNumber())
            continue;
        const int32_t x = runs[i].Level();
        const int32_t before = i == 0 ? -1 : std::min(runs[i - 1].Level(), x);
        const int32_t after = i + 1 == runs.size() ? -1 : std::min(runs[i + 1].Level(), x);
        const int32_t level = std::max(before, after);
        if (level < 0 || level == x)
            continue;
        BidiRun relevelled(runs[i].Text(), level);
        relevelled.SetIsNumber(true);
        relevelled.SetHasHebrewNumberSeparators(runs[i].HasHebrewNumberSeparators());
        runs[i] = std::move(relevelled);
    }
}

std::vector<BidiRun> JoinSimilarRuns(std::vector<BidiRun> runs) {
    std::vector<BidiRun> joined;
    for (size_t i = 0; i < runs.size();) {
        size_t end = i + 1;
        while (end < runs.size() && runs[end].Level() == runs[i].Level() &&
               runs[end].RequiresHebrewLocaleBi() == runs[i].RequiresHebrewLocaleBi())
            ++end;
        if (end == i + 1) {
            joined.push_back(std::move(runs[i]));
        } else {
            StringBuilder text;
            for (size_t k = i; k < end; ++k)
                text.Append(runs[k].Text());
            joined.emplace_back(text.ToString(), runs[i].Level());
        }
        i = end;
    }
    return joined;
}

// Direction groups in reverse order when the lowest level's direction is not the one asked for.
void ReverseGroups(std::vector<BidiRun>& runs, bool rightToLeft) {
    const int32_t lowest = std::min_element(runs.begin(), runs.end(), [](const BidiRun& a, const BidiRun& b) {
                               return a.Level() < b.Level();
                           })->Level();
    if (((lowest & 1) != 0) != rightToLeft)
        BidiAlgorithm::ReverseRuns(runs, 0, static_cast<int32_t>(runs.size()));
}

}  // namespace

const ConstantBidiParagraphLevelOverride& ConstantBidiParagraphLevelOverride::GetInstance(
    bool rightToLeft) noexcept {
    static const ConstantBidiParagraphLevelOverride rtl(1);
    static const ConstantBidiParagraphLevelOverride ltr(0);
    return rightToLeft ? rtl : ltr;
}

BidiParagraph::BidiParagraph(const String& text, int32_t requestedLevel,
                             IBidiParagraphCharDataModifier* modifier)
    : text_(text.IsNull() ? String(u"") : text),
      working_(text_),
      requestedLevel_(requestedLevel),
      modifier_(modifier) {}

std::vector<BidiParagraph> BidiParagraph::SplitStringToParagraphs(
    const String& text, const IBidiParagraphLevelOverride* levelOverride,
    IBidiParagraphCharDataModifier* modifier) {
    std::vector<BidiParagraph> paragraphs;
    StringBuilder paragraph;
    StringBuilder separator;
    const std::u16string_view units = text.View();
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t ch = units[i];
        if (Data::GetBidiCharacterType(ch) == Type::B) {
            separator.Append(ch);
            if (ch == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n')
                separator.Append(units[++i]);
        } else {
            paragraph.Append(ch);
        }
        if (separator.Length() == 0 && i + 1 < units.size())
            continue;
        const String body = paragraph.ToString();
        const int32_t level = levelOverride ? levelOverride->GetEmbeddingLevel(paragraphs, body) : -1;
        BidiParagraph& made = paragraphs.emplace_back(body, level, modifier);
        made.SetParagraphSeparator(separator.ToString());
        paragraph.Clear();
        separator.Clear();
    }
    return paragraphs;
}

bool BidiParagraph::IsMultiParagraphString(const String& text) noexcept {
    const std::u16string_view units = text.View();
    return std::any_of(units.begin(), units.end(),
                       [](char16_t ch) { return Data::GetBidiCharacterType(ch) == Type::B; });
}

const std::vector<BidiRun>& BidiParagraph::BidiRuns() {
    if (!resolved_)
        Resolve(false);
    return runs_;
}

std::vector<BidiRun> BidiParagraph::GetBidiRunsInMsWordOrder(bool rightToLeft) {
    Resolve(true);
    std::vector<BidiRun> runs = std::move(runs_);
    runs_.clear();
    resolved_ = false;
    for (BidiRun& run : runs)
        MarkNumbers(run);
    AdjustLevelOfNumbers(runs);
    if (runs.size() >= 2) {
        runs = JoinSimilarRuns(std::move(runs));
        ReverseGroups(runs, rightToLeft);
    }
    return runs;
}

void BidiParagraph::Resolve(bool canonicalOnly) {
    NormalizeText(canonicalOnly);
    embeddingLevel_ = requestedLevel_;
    if (embeddingLevel_ == -1) {
        embeddingLevel_ = 0;
        for (char16_t ch : working_.View()) {
            const Type type = Data::GetBidiCharacterType(ch);
            if (type == Type::L)
                break;
            if (type == Type::R || type == Type::AL) {
                embeddingLevel_ = 1;
                break;
            }
        }
    }
    embeddingLevel_ &= 0xFF;  // the level is an 8-bit value
    RecalculateCharactersEmbeddingLevels();
    CalcBidiRuns();
    resolved_ = true;
}

void BidiParagraph::NormalizeText(bool canonicalOnly) {
    std::u16string text;
    text.reserve(static_cast<size_t>(working_.Length()));
    for (char16_t ch : working_.View())
        AppendDecomposition(ch, canonicalOnly, 0, text);
    ReorderMarks(text);
    hasArabic_ = false;
    hasNsm_ = false;
    for (char16_t ch : text) {
        const Type type = Data::GetBidiCharacterType(ch);
        hasArabic_ = hasArabic_ || type == Type::AL || type == Type::AN;
        hasNsm_ = hasNsm_ || type == Type::NSM;
    }
    Compose(text);
    working_ = String(text);
}

void BidiParagraph::RecalculateCharactersEmbeddingLevels() {
    chars_.clear();
    chars_.reserve(static_cast<size_t>(working_.Length()));
    int32_t current = embeddingLevel_;
    int32_t override = 0;  // 0 none, 1 right to left, 2 left to right
    std::vector<std::pair<int32_t, int32_t>> stack;
    for (char16_t ch : working_.View()) {
        BidiCharData c{ch, current, Data::GetBidiCharacterType(ch)};
        if (ch == BidiControlCharUtil::kRle || ch == BidiControlCharUtil::kRlo) {
            if (current < kMaxRtlEmbeddingStart) {
                stack.emplace_back(current, override);
                current = (current + 1) | 1;
                override = ch == BidiControlCharUtil::kRlo ? 1 : 0;
            }
        } else if (ch == BidiControlCharUtil::kLre || ch == BidiControlCharUtil::kLro) {
            if (current < kMaxLtrEmbeddingStart) {
                stack.emplace_back(current, override);
                current = (current | 1) + 1;
                override = ch == BidiControlCharUtil::kLro ? 2 : 0;
            }
        } else if (ch == BidiControlCharUtil::kPdf) {
            if (!stack.empty()) {
                std::tie(current, override) = stack.back();
                stack.pop_back();
            }
        } else if (c.CharType != Type::BN && override != 0) {
            c.CharType = override == 2 ? Type::L : Type::R;
        }
        chars_.push_back(c);
    }

    for (size_t start = 0; start < chars_.size();) {
        const int32_t level = chars_[start].EmbLevel;
        size_t limit = start + 1;
        while (limit < chars_.size() && chars_[limit].EmbLevel == level)
            ++limit;
        const int32_t previous = start == 0 ? embeddingLevel_ : chars_[start - 1].EmbLevel;
        const int32_t next = limit == chars_.size() ? embeddingLevel_ : chars_[limit].EmbLevel;
        const Type sor = TypeForLevel(std::max(previous, level));
        const Type eor = TypeForLevel(std::max(next, level));
        ResolveWeakTypes(start, limit, sor, eor);
        ResolveNeutralTypes(start, limit, sor, eor, level);
        start = limit;
    }

    for (BidiCharData& c : chars_)
        c.EmbLevel = BidiInternal::ImplicitLevel(c.EmbLevel, c.CharType);
}

void BidiParagraph::ResolveWeakTypes(size_t start, size_t limit, Type sor, Type eor) {
    auto type = [this](size_t i) { return chars_[i].CharType; };
    auto set = [this](size_t i, Type t) { chars_[i].CharType = t; };
    if (hasNsm_) {
        Type remembered = sor;
        for (size_t i = start; i < limit; ++i) {
            if (type(i) == Type::NSM)
                set(i, remembered);
            else
                remembered = type(i);
        }
    }
    Type lastStrong = Type::ON;
    for (size_t i = start; i < limit; ++i) {
        if (type(i) == Type::L || type(i) == Type::R || type(i) == Type::AL)
            lastStrong = type(i);
        else if (type(i) == Type::EN && lastStrong == Type::AL)
            set(i, Type::AN);
    }
    if (hasArabic_) {
        for (size_t i = start; i < limit; ++i)
            if (type(i) == Type::AL)
                set(i, Type::R);
    }
    for (size_t i = start + 1; i + 2 <= limit; ++i) {
        const Type before = type(i - 1);
        const Type after = type(i + 1);
        if ((type(i) == Type::ES || type(i) == Type::CS) && before == Type::EN && after == Type::EN)
            set(i, Type::EN);
        else if (type(i) == Type::CS && before == Type::AN && after == Type::AN)
            set(i, Type::AN);
    }
    for (size_t i = start; i < limit;) {
        if (type(i) != Type::ET) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < limit && type(end) == Type::ET)
            ++end;
        const Type before = i == start ? sor : type(i - 1);
        const Type after = end == limit ? eor : type(end);
        if (before == Type::EN || after == Type::EN)
            for (size_t k = i; k < end; ++k)
                set(k, Type::EN);
        i = end;
    }
    for (size_t i = start; i < limit; ++i)
        if (type(i) == Type::ES || type(i) == Type::ET || type(i) == Type::CS)
            set(i, Type::ON);
    Type strong = sor;
    for (size_t i = start; i < limit; ++i) {
        if (type(i) == Type::L || type(i) == Type::R)
            strong = type(i);
        else if (type(i) == Type::EN && strong == Type::L)
            set(i, Type::L);
    }
}

void BidiParagraph::ResolveNeutralTypes(size_t start, size_t limit, Type sor, Type eor, int32_t level) {
    for (size_t i = start; i < limit;) {
        if (!IsParagraphNeutral(chars_[i].CharType)) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < limit && IsParagraphNeutral(chars_[end].CharType))
            ++end;
        const Type leading = StrongForNeutrals(i == start ? sor : chars_[i - 1].CharType);
        const Type trailing = StrongForNeutrals(end == limit ? eor : chars_[end].CharType);
        // A neighbour that is neither L nor R (an ignored or embedding code) leaves the run's own
        // direction.
        const bool agree = leading == trailing && (leading == Type::L || leading == Type::R);
        const Type resolved = agree ? leading : TypeForLevel(level);
        for (size_t k = i; k < end; ++k)
            chars_[k].CharType = resolved;
        i = end;
    }
}

void BidiParagraph::CalcBidiRuns() {
    if (modifier_ != nullptr)
        modifier_->Modify(*this, chars_);
    runs_.clear();
    StringBuilder text;
    int32_t level = -1;
    for (const BidiCharData& c : chars_) {
        if (SkippedInRuns(c.Char))
            continue;
        if (c.EmbLevel != level) {
            if (text.Length() > 0)
                runs_.emplace_back(text.ToString(), level);
            text.Clear();
            level = c.EmbLevel;
        }
        text.Append(c.Char);
    }
    runs_.emplace_back(text.ToString(), level);
}

}  // namespace Quiren
