#include "model/lists/ListLabelUtil.h"

#include <algorithm>

#include "base/core/StringBuilder.h"
#include "base/util/StringUtil.h"
#include "model/lists/List.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListNumberState.h"
#include "model/numbering/NumberConverter.h"

namespace Quiren::Tarnel::Lists {

namespace {

class EmptyListLabelBuildBehaviour final : public IListLabelBuildBehaviour {
public:
    void NotifyListNumberAppended(int32_t) override {}
    bool ShouldAppendNotListNumberChar(char16_t) override { return true; }
    int32_t FinalizeListLabelLength(int32_t length) override { return length; }
    NumberStyle NormalizeNumberStyle(NumberStyle style) override { return style; }
};

class ListLabelBuilder final : public IListLabelBuilder {
public:
    void Append(char16_t c) override { text_.push_back(c); }
    void Append(const String& s) override {
        for (int32_t i = 0; i < s.Length(); ++i)
            text_.push_back(s[i]);
    }
    int32_t Length() const override { return static_cast<int32_t>(text_.size()); }
    void SetLength(int32_t length) override {
        if (length >= 0 && static_cast<size_t>(length) < text_.size())
            text_.resize(static_cast<size_t>(length));
    }
    [[nodiscard]] String ToString() const { return String(text_); }

private:
    std::u16string text_;
};

class ListLabelFragmentsBuilder final : public IListLabelBuilder {
public:
    void Append(char16_t c) override { fragments_.push_back(String(c, 1)); }
    void Append(const String& s) override { fragments_.push_back(s); }
    int32_t Length() const override { return static_cast<int32_t>(fragments_.size()); }
    void SetLength(int32_t) override {}
    [[nodiscard]] Array<String> GetFragments() const {
        Array<String> result(static_cast<int32_t>(fragments_.size()));
        for (size_t i = 0; i < fragments_.size(); ++i)
            result[static_cast<int32_t>(i)] = fragments_[i];
        return result;
    }

private:
    std::vector<String> fragments_;
};

}  // namespace

IListLabelBuildBehaviour& ListLabelUtil::EmptyBehaviour() noexcept {
    static EmptyListLabelBuildBehaviour empty;
    return empty;
}

int32_t ListLabelUtil::BuildLevelLabel(IListLabelBuilder& builder, const ListNumberState& state,
                                       const ListLevel& level, IListLabelBuildBehaviour* behaviour,
                                       bool numbersOnly) {
    if (!behaviour)
        behaviour = &EmptyBehaviour();
    int32_t lowest = level.LevelNumber();
    const String& format = level.NumberFormat();
    for (int32_t i = 0; i < format.Length(); ++i) {
        char16_t c = format[i];
        if (c != u'\x00AD' && StringUtil::IsFormatCategory(c))
            continue;
        if (ListLevel::IsLevelNumberValid(c)) {
            ListLevel* referenced = state.GetListLevel(c);
            if (!referenced || !HasCounter(referenced->NumberStyle()))
                continue;
            String part = BuildListLabelPart(state, level, c, numbersOnly, behaviour);
            if (!String::IsNullOrEmpty(part)) {
                builder.Append(part);
                behaviour->NotifyListNumberAppended(builder.Length());
            }
            lowest = std::min<int32_t>(lowest, c);
            continue;
        }
        if (!numbersOnly && behaviour->ShouldAppendNotListNumberChar(c))
            builder.Append(c);
    }
    builder.SetLength(behaviour->FinalizeListLabelLength(builder.Length()));
    return lowest;
}

String ListLabelUtil::BuildListLabelPart(const ListNumberState& state, const ListLevel& formatLevel,
                                         int32_t referencedLevel, bool numbersOnly,
                                         IListLabelBuildBehaviour* behaviour) {
    if (!behaviour)
        behaviour = &EmptyBehaviour();
    int32_t number = state.GetNumber(referencedLevel);
    ListLevel* level = state.GetListLevel(referencedLevel);
    if (level->HasPictureBullet())
        return String(u"");
    NumberStyle style = behaviour->NormalizeNumberStyle(level->NumberStyle());
    if (style == NumberStyle::Bullet)
        return level->NumberFormat();
    if (numbersOnly || (formatLevel.IsLegal() && HasCounter(style) && style != NumberStyle::LeadingZero))
        style = NumberStyle::Arabic;
    return NumberConverter::NumberToLocalizedString(static_cast<int64_t>(number), style,
                                                    level->CustomNumberStyle(), true, state.LocaleId());
}

Array<String> ListLabelUtil::BuildListLabelFragments(const ListNumberState& state, bool numbersOnly) {
    ListLabelFragmentsBuilder builder;
    BuildLevelLabel(builder, state, *state.GetListLevel(), nullptr, numbersOnly);
    return builder.GetFragments();
}

String ListLabelUtil::BuildListLabel(const ListNumberState& state, IListLabelBuildBehaviour* behaviour) {
    ListLabelBuilder builder;
    BuildLevelLabel(builder, state, *state.GetListLevel(), behaviour, false);
    return builder.ToString();
}

Array<String> ListLabelUtil::BuildLevelLabelFragments(const ListNumberState& state, const ListLevel& level,
                                                      IListLabelBuildBehaviour* behaviour, bool numbersOnly,
                                                      int32_t& lowestReferenced) {
    ListLabelFragmentsBuilder builder;
    lowestReferenced = BuildLevelLabel(builder, state, level, behaviour, numbersOnly);
    return builder.GetFragments();
}

String ListLabelUtil::BuildLevelLabelString(const ListNumberState& state, const ListLevel& level,
                                            IListLabelBuildBehaviour* behaviour, int32_t& lowestReferenced) {
    ListLabelBuilder builder;
    lowestReferenced = BuildLevelLabel(builder, state, level, behaviour, false);
    return builder.ToString();
}

String ListLabelUtil::BuildFullListLabel(const ListNumberState& state, int32_t lowestLevel,
                                         IListLabelBuildBehaviour* behaviour, const String& separator) {
    std::u16string result;
    int32_t limit = state.CurrentLevel() + 1;
    for (int32_t i = state.CurrentLevel(); i >= lowestLevel && i >= 0; --i) {
        if (i >= limit || !IsAccountedForRef(state, i))
            continue;
        int32_t referenced = i;
        String s = BuildLevelLabelString(state, *state.GetListLevel(i), behaviour, referenced);
        std::u16string text(s.IsNull() ? std::u16string()
                                       : std::u16string(s.Data(), static_cast<size_t>(s.Length())));
        if (!text.empty() && text.back() == u'.' && !result.empty() && result.front() == u'(')
            text.pop_back();
        if (!String::IsNullOrEmpty(separator) && !result.empty())
            result.insert(0, std::u16string(separator.Data(), static_cast<size_t>(separator.Length())));
        result.insert(0, text);
        if (referenced < limit)
            limit = referenced;
    }
    return String(result);
}

bool ListLabelUtil::IsAccountedForRef(const ListNumberState& state, int32_t level) noexcept {
    if (level < 0 || level > 8)
        return false;
    int32_t used = state.UsedLevels();
    return (used & (1 << level)) != 0 || (used & (511 >> (9 - level))) == 0;
}

}  // namespace Quiren::Tarnel::Lists
