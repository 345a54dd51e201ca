#include "text/bidi/BidiAlgorithm.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "text/bidi/BidiControlCharUtil.h"
#include "text/bidi/BidiInternal.h"
#include "text/unicode/BidiCharacterMirrorResolver.h"
#include "text/unicode/UnicodeCharacterDataResolver.h"

namespace Quiren {

namespace {

using Type = BidiCharacterType;
using BidiInternal::IsHebrewNumberSeparator;
using BidiInternal::StrongForNeutrals;
using BidiInternal::TypeForLevel;

// Everything the resolution knows about one character; it moves with the character when visual
// input is put into logical order.
struct BidiChar {
    char16_t ch = 0;
    Type type = Type::L;
    uint8_t level = 0;
    bool requiresHebrewLocale = false;
    bool useHebrewSeparators = true;
    int32_t sourceRunIndex = 0;
};

// One level run: [start, limit) with its start and end types.
struct Sequence {
    size_t start = 0;
    size_t limit = 0;
    Type sor = Type::L;
    Type eor = Type::L;
    uint8_t level = 0;
};

Type TableType(char16_t ch) noexcept {
    return UnicodeCharacterDataResolver::GetBidiCharacterType(ch);
}

bool IsNumberPunctuation(char16_t ch) noexcept {
    return ch == u',' || ch == u'.' || ch == u':' || ch == 0x060C || IsHebrewNumberSeparator(ch);
}

bool IsNeutralOrIgnored(Type type) noexcept {
    return type == Type::B || type == Type::S || type == Type::WS || type == Type::ON || type == Type::BN;
}

bool IsSeparatorOrTerminator(Type type) noexcept {
    return type == Type::ES || type == Type::ET || type == Type::CS || type == Type::BN;
}

char16_t OpeningControlChar(BidiLevel level) {
    switch (level) {
        case BidiLevel::EmbedLtr:
            return BidiControlCharUtil::kLre;
        case BidiLevel::EmbedRtl:
            return BidiControlCharUtil::kRle;
    }
    throw ArgumentOutOfRangeException(u"level");
}

class Resolver {
public:
    Resolver(std::span<const BidiSourceRun> runs, bool rightToLeft, bool visual, bool adjustNumbers)
        : rightToLeft_(rightToLeft),
          visual_(visual),
          adjustNumbers_(adjustNumbers),
          paragraphLevel_(rightToLeft || visual ? 1 : 0) {
        Initialize(runs);
    }

    std::vector<BidiRun> Resolve() {
        ResolveExplicitLevels();
        for (const Sequence& sequence : LevelRuns()) {
            ResolveWeakTypes(sequence);
            ResolveNeutralTypes(sequence);
        }
        ResolveImplicitTypes();
        ResolveSeparators();
        if (visual_)
            ConvertVisualToLogicalOrder();
        if (adjustNumbers_)
            AdjustLevelOfNumericRuns();
        std::vector<BidiRun> result = GetResult();
        if (adjustNumbers_)
            BidiAlgorithm::FlatternEmbeddingLevels(result, paragraphLevel_);
        return result;
    }

private:
    void Add(char16_t ch, Type type, int32_t sourceRunIndex, bool useHebrewSeparators) {
        if (type == Type::NSM)
            hasNsm_ = true;
        if (type == Type::AL || type == Type::AN)
            hasArabic_ = true;
        chars_.push_back({ch, type, 0, false, useHebrewSeparators, sourceRunIndex});
    }

    void AddGenerated(char16_t ch, int32_t sourceRunIndex) { Add(ch, TableType(ch), sourceRunIndex, true); }

    // The codes that close the embeddings of `from` beyond the common prefix and open those of `to`.
    void AddTransition(const BidiLevelList& from, const BidiLevelList& to, int32_t sourceRunIndex) {
        int32_t common = 0;
        while (common < from.Length() && common < to.Length() && from[common] == to[common])
            ++common;
        for (int32_t i = common; i < from.Length(); ++i)
            AddGenerated(BidiControlCharUtil::kPdf, sourceRunIndex);
        for (int32_t i = common; i < to.Length(); ++i)
            AddGenerated(OpeningControlChar(to[i]), sourceRunIndex);
    }

    void Initialize(std::span<const BidiSourceRun> runs) {
        // Refuse bad levels before anything is built.
        for (const BidiSourceRun& run : runs)
            for (int32_t i = 0; i < run.Levels.Length(); ++i)
                (void)OpeningControlChar(run.Levels[i]);
        const BidiLevelList none;
        const BidiLevelList* previous = &none;
        const bool reversed = rightToLeft_ && visual_;
        const size_t count = runs.size();
        for (size_t n = 0; n < count; ++n) {
            const size_t index = reversed ? count - 1 - n : n;
            const BidiSourceRun& run = runs[index];
            const auto sourceRunIndex = static_cast<int32_t>(index);
            AddTransition(*previous, run.Levels, sourceRunIndex);
            const bool ignoreEt = rightToLeft_ && run.IgnoreBidiTypeET;
            for (char16_t ch : run.Text.View()) {
                Type type = TableType(ch);
                if (type == Type::ET && ignoreEt)
                    type = Type::ON;
                Add(ch, type, sourceRunIndex, run.UseHebrewNumberSeparators);
            }
            previous = &run.Levels;
        }
        if (count > 0)
            AddTransition(*previous, none, static_cast<int32_t>(count - 1));
    }

    void ResolveExplicitLevels() {
        int32_t current = paragraphLevel_;
        int32_t previous = paragraphLevel_;
        int32_t override = 0;  // 0 none, 1 right to left, 2 left to right
        std::vector<std::pair<int32_t, int32_t>> stack;
        for (BidiChar& c : chars_) {
            const Type type = c.type;
            if (type == Type::RLE || type == Type::RLO) {
                c.level = static_cast<uint8_t>(previous);
                if (current < BidiAlgorithm::kMaxRtlEmbeddingStart) {
                    stack.emplace_back(current, override);
                    current = (current + 1) | 1;
                    override = type == Type::RLO ? 1 : 0;
                }
            } else if (type == Type::LRE || type == Type::LRO) {
                c.level = static_cast<uint8_t>(previous);
                if (current < BidiAlgorithm::kMaxLtrEmbeddingStart) {
                    stack.emplace_back(current, override);
                    current = (current | 1) + 1;
                    override = type == Type::LRO ? 2 : 0;
                }
            }
            if (type == Type::B) {
                c.level = static_cast<uint8_t>(paragraphLevel_);
                current = paragraphLevel_;
                override = 0;
                stack.clear();
                continue;
            }
            if (BidiControlCharUtil::IsBidiControlChar(c.ch) || type == Type::BN) {
                c.level = static_cast<uint8_t>(previous);
                c.type = Type::BN;
            } else {
                c.level = static_cast<uint8_t>(current);
                previous = current;
                if (override == 2)
                    c.type = Type::L;
                else if (override == 1)
                    c.type = Type::R;
            }
            if (type == Type::PDF && !stack.empty()) {
                std::tie(current, override) = stack.back();
                stack.pop_back();
            }
        }
    }

    std::vector<Sequence> LevelRuns() const {
        const size_t n = chars_.size();
        // nextLevel[i]: the level of the first non-BN character at or after i.
        std::vector<int32_t> nextLevel(n + 1, paragraphLevel_);
        for (size_t i = n; i-- > 0;)
            nextLevel[i] = chars_[i].type == Type::BN ? nextLevel[i + 1] : chars_[i].level;
        std::vector<Sequence> sequences;
        int32_t previousLevel = paragraphLevel_;
        for (size_t start = 0; start < n;) {
            const uint8_t level = chars_[start].level;
            size_t limit = start + 1;
            while (limit < n && chars_[limit].level == level)
                ++limit;
            Sequence s{start, limit, TypeForLevel(std::max<int32_t>(previousLevel, level)),
                       TypeForLevel(std::max<int32_t>(nextLevel[limit], level)), level};
            sequences.push_back(s);
            for (size_t i = start; i < limit; ++i)
                if (chars_[i].type != Type::BN)
                    previousLevel = chars_[i].level;
            start = limit;
        }
        return sequences;
    }

    Type TypeAt(size_t i) const { return chars_[i].type; }
    void SetType(size_t i, Type type) { chars_[i].type = type; }

    void ResolveWeakTypes(const Sequence& s) {
        if (hasNsm_) {  // W1
            Type remembered = s.sor;
            for (size_t i = s.start; i < s.limit; ++i) {
                if (TypeAt(i) == Type::NSM)
                    SetType(i, remembered);
                else if (TypeAt(i) != Type::BN)
                    remembered = TypeAt(i);
            }
        }
        Type lastStrong = Type::ON;  // W2: none yet
        for (size_t i = s.start; i < s.limit; ++i) {
            const Type type = TypeAt(i);
            if (type == Type::L || type == Type::R || type == Type::AL)
                lastStrong = type;
            else if (type == Type::EN && lastStrong == Type::AL)
                SetType(i, Type::AN);
        }
        if (hasArabic_) {  // W3
            for (size_t i = s.start; i < s.limit; ++i)
                if (TypeAt(i) == Type::AL)
                    SetType(i, Type::R);
        }
        ResolveSeparatorsBetweenNumbers(s);
        ResolveTerminators(s);
        // W6: separators and terminators left over are neutral.
        for (size_t i = s.start; i < s.limit;) {
            if (!IsSeparatorOrTerminator(TypeAt(i))) {
                ++i;
                continue;
            }
            size_t end = i;
            bool any = false;
            for (; end < s.limit && IsSeparatorOrTerminator(TypeAt(end)); ++end)
                any = any || TypeAt(end) != Type::BN;
            if (any)
                for (size_t k = i; k < end; ++k)
                    SetType(k, Type::ON);
            i = end;
        }
        Type strong = s.sor == Type::L ? Type::L : Type::R;  // W7
        for (size_t i = s.start; i < s.limit; ++i) {
            const Type type = TypeAt(i);
            if (type == Type::L || type == Type::R)
                strong = type;
            else if (type == Type::EN && strong == Type::L)
                SetType(i, Type::L);
        }
    }

    // W4: a single separator (with any BN around it) between two numbers of one kind joins them.
    // Each BN stretch is walked by at most the separators on its two sides, so this stays linear.
    void ResolveSeparatorsBetweenNumbers(const Sequence& s) {
        if (s.limit - s.start < 3)
            return;
        for (size_t i = s.start + 1; i + 2 <= s.limit; ++i) {
            const Type type = TypeAt(i);
            if (type != Type::ES && type != Type::CS)
                continue;
            size_t before = i;
            while (before > s.start && TypeAt(before - 1) == Type::BN)
                --before;
            if (before == s.start)
                continue;
            --before;
            const Type number = TypeAt(before);
            if (number != Type::EN && !(number == Type::AN && type == Type::CS))
                continue;
            size_t after = i + 1;
            while (after < s.limit && TypeAt(after) == Type::BN)
                ++after;
            if (after == s.limit || TypeAt(after) != number)
                continue;
            if (rightToLeft_ && IsHebrewNumberSeparator(chars_[i].ch) &&
                !AllowHebrewSeparators(before, after))
                continue;
            for (size_t k = before + 1; k < after; ++k)
                SetType(k, number);
        }
    }

    bool AllowHebrewSeparators(size_t first, size_t last) const {
        for (size_t k = first; k <= last; ++k)
            if (!chars_[k].useHebrewSeparators)
                return false;
        return true;
    }

    // W5: a stretch of terminators (with BN) next to a European number becomes part of it.
    void ResolveTerminators(const Sequence& s) {
        for (size_t i = s.start; i < s.limit;) {
            const Type type = TypeAt(i);
            if (type != Type::ET && type != Type::BN) {
                ++i;
                continue;
            }
            size_t end = i;
            bool any = false;
            for (; end < s.limit && (TypeAt(end) == Type::ET || TypeAt(end) == Type::BN); ++end)
                any = any || TypeAt(end) == Type::ET;
            const Type before = i == s.start ? s.sor : TypeAt(i - 1);
            const Type after = end == s.limit ? s.eor : TypeAt(end);
            if (any && (before == Type::EN || after == Type::EN))
                for (size_t k = i; k < end; ++k)
                    SetType(k, Type::EN);
            i = end;
        }
    }

    void ResolveNeutralTypes(const Sequence& s) {
        for (size_t i = s.start; i < s.limit;) {
            if (!IsNeutralOrIgnored(TypeAt(i))) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < s.limit && IsNeutralOrIgnored(TypeAt(end)))
                ++end;
            const Type leading = StrongForNeutrals(i == s.start ? s.sor : TypeAt(i - 1));
            const Type trailing = StrongForNeutrals(end == s.limit ? s.eor : TypeAt(end));
            const Type resolved = leading == trailing ? leading : TypeForLevel(s.level);
            for (size_t k = i; k < end; ++k)
                SetType(k, resolved);
            i = end;
        }
    }

    void ResolveImplicitTypes() {
        for (BidiChar& c : chars_)
            c.level = static_cast<uint8_t>(BidiInternal::ImplicitLevel(c.level, c.type));
    }

    static bool IsWhiteSpaceOrIgnored(char16_t ch) noexcept {
        const Type type = TableType(ch);
        return type == Type::WS || type == Type::BN || BidiControlCharUtil::IsBidiControlChar(ch);
    }

    // Segment and paragraph separators, the white space before them and at the end of the text
    // return to the paragraph level; ignored characters take the level of what precedes them.
    void ResolveSeparators() {
        const auto paragraph = static_cast<uint8_t>(paragraphLevel_);
        uint8_t remembered = paragraph;
        for (size_t i = 0; i < chars_.size(); ++i) {
            BidiChar& c = chars_[i];
            const Type type = TableType(c.ch);
            if (type == Type::B || type == Type::S) {
                c.level = paragraph;
                for (size_t k = i; k > 0 && IsWhiteSpaceOrIgnored(chars_[k - 1].ch); --k)
                    chars_[k - 1].level = paragraph;
            }
            if (BidiControlCharUtil::IsBidiControlChar(c.ch) || type == Type::BN)
                c.level = remembered;
            else
                remembered = c.level;
        }
        for (size_t k = chars_.size(); k > 0 && IsWhiteSpaceOrIgnored(chars_[k - 1].ch); --k)
            chars_[k - 1].level = paragraph;
    }

    // The characters were loaded in display order: reverse and mirror each odd run, then put the
    // runs in reverse order.
    void ConvertVisualToLogicalOrder() {
        std::vector<BidiChar> logical;
        logical.reserve(chars_.size());
        size_t end = chars_.size();
        while (end > 0) {
            size_t start = end - 1;
            while (start > 0 && chars_[start - 1].level == chars_[end - 1].level)
                --start;
            if ((chars_[start].level & 1) != 0) {
                for (size_t k = end; k > start; --k) {
                    BidiChar c = chars_[k - 1];
                    c.ch = BidiCharacterMirrorResolver::GetBidiCharacterMirror(c.ch);
                    logical.push_back(c);
                }
            } else {
                logical.insert(logical.end(), chars_.begin() + static_cast<ptrdiff_t>(start),
                               chars_.begin() + static_cast<ptrdiff_t>(end));
            }
            end = start;
        }
        chars_ = std::move(logical);
    }

    struct LevelRun {
        std::vector<size_t> members;
        int32_t level = 0;
    };

    // Runs of equal level over the characters other than the embedding codes.
    std::vector<LevelRun> RunsWithoutCodes() const {
        std::vector<LevelRun> runs;
        for (size_t i = 0; i < chars_.size(); ++i) {
            if (BidiControlCharUtil::IsBidiControlChar(chars_[i].ch))
                continue;
            if (runs.empty() || runs.back().level != chars_[i].level)
                runs.push_back({{}, chars_[i].level});
            runs.back().members.push_back(i);
        }
        return runs;
    }

    bool IsNumberRun(const LevelRun& run, bool& hasHebrewSeparator) const {
        if ((run.level & 1) != 0)
            return false;
        bool digit = false;
        hasHebrewSeparator = false;
        for (size_t i : run.members) {
            const char16_t ch = chars_[i].ch;
            const Type type = TableType(ch);
            if (type == Type::EN || type == Type::AN) {
                digit = true;
                continue;
            }
            if (!IsNumberPunctuation(ch))
                return false;
            hasHebrewSeparator = hasHebrewSeparator || IsHebrewNumberSeparator(ch);
        }
        return digit;
    }

    // Number runs take the level of their surroundings, as a word processor shows them.
    void AdjustLevelOfNumericRuns() {
        const std::vector<LevelRun> runs = RunsWithoutCodes();
        for (size_t r = 0; r < runs.size(); ++r) {
            bool hebrew = false;
            if (!IsNumberRun(runs[r], hebrew))
                continue;
            const int32_t x = runs[r].level;
            const int32_t before = r == 0 ? -1 : std::min(x, runs[r - 1].level);
            const int32_t after = r + 1 == runs.size() ? -1 : std::min(x, runs[r + 1].level);
            const int32_t level = std::max(before, after) >= 0 ? std::max(before, after) : x;
            for (size_t i : runs[r].members) {
                chars_[i].level = static_cast<uint8_t>(level);
                if ((level & 1) != 0 && hebrew)
                    chars_[i].requiresHebrewLocale = true;
            }
        }
    }

    std::vector<BidiRun> GetResult() const {
        std::vector<BidiRun> result;
        StringBuilder text;
        const BidiChar* first = nullptr;
        auto flush = [&]() {
            if (first == nullptr)
                return;
            BidiRun run(text.ToString(), first->level, first->sourceRunIndex);
            run.SetBidiCharacterType(first->type);
            run.SetIsNumber(first->requiresHebrewLocale);
            run.SetHasHebrewNumberSeparators(first->requiresHebrewLocale);
            result.push_back(std::move(run));
            text.Clear();
        };
        for (const BidiChar& c : chars_) {
            if (BidiControlCharUtil::IsBidiControlChar(c.ch))
                continue;
            if (first == nullptr || c.level != first->level || c.sourceRunIndex != first->sourceRunIndex ||
                c.requiresHebrewLocale != first->requiresHebrewLocale) {
                flush();
                first = &c;
            }
            text.Append(c.ch);
        }
        flush();
        return result;
    }

    bool rightToLeft_ = false;
    bool visual_ = false;
    bool adjustNumbers_ = false;
    int32_t paragraphLevel_ = 0;
    bool hasNsm_ = false;
    bool hasArabic_ = false;
    std::vector<BidiChar> chars_;
};

}  // namespace

std::vector<BidiRun> BidiAlgorithm::Apply(const String& text, bool rightToLeft) {
    const BidiSourceRun run(text);
    return Apply(std::span<const BidiSourceRun>(&run, 1), rightToLeft, false, false);
}

std::vector<BidiRun> BidiAlgorithm::Apply(std::span<const BidiSourceRun> runs, bool rightToLeft, bool visual,
                                          bool adjustNumbers) {
    return Resolver(runs, rightToLeft, visual, adjustNumbers).Resolve();
}

bool BidiAlgorithm::IsRtlParagraph(const String& text) noexcept {
    for (char16_t ch : text.View()) {
        const Type type = TableType(ch);
        if (type == Type::L)
            return false;
        if (type == Type::R || type == Type::AL)
            return true;
    }
    return false;
}

void BidiAlgorithm::FlatternEmbeddingLevels(std::vector<BidiRun>& runs, int32_t baseLevel) {
    if (runs.empty())
        return;
    std::vector<int32_t> levels;
    levels.reserve(runs.size());
    for (const BidiRun& run : runs)
        levels.push_back(run.Level());
    std::sort(levels.begin(), levels.end(), std::greater<>());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    const auto count = static_cast<int32_t>(runs.size());
    // Every level from the highest down to the lowest + 1 reverses the stretches at or above it.
    // Between two levels that occur, those stretches stay the same and a second reversal undoes
    // the first, so only the parity of the gap counts (callers may pass any levels).
    for (size_t j = 0; j + 1 < levels.size(); ++j) {
        const int64_t level = levels[j];
        if (((level - levels[j + 1]) & 1) == 0)
            continue;
        for (int32_t i = 0; i < count;) {
            if (runs[static_cast<size_t>(i)].Level() < level) {
                ++i;
                continue;
            }
            int32_t end = i;
            while (end < count && runs[static_cast<size_t>(end)].Level() >= level)
                ++end;
            ReverseRuns(runs, i, end - i);
            i = end;
        }
    }
    if (((levels.back() ^ baseLevel) & 1) != 0)
        ReverseRuns(runs, 0, count);
}

void BidiAlgorithm::ReverseRuns(std::vector<BidiRun>& runs, int32_t start, int32_t count) {
    if (count < 2)
        return;
    const auto first = runs.begin() + start;
    const auto last = first + count;
    // Reversing the whole stretch and then each same-direction group again puts the groups in
    // reverse order with their inner order kept.
    std::reverse(first, last);
    for (auto group = first; group != last;) {
        auto end = group + 1;
        while (end != last && end->Rtl() == group->Rtl())
            ++end;
        std::reverse(group, end);
        group = end;
    }
}

}  // namespace Quiren
