// Turns the counters of a list (ListNumberState) into label text: the label of the current level,
// the text for a given level and behaviour, and the full-context label that fields use.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/String.h"
#include "model/lists/ListEnums.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel {
class Paragraph;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class ListLevel;
class ListNumberGenerator;
class ListNumberState;

// Lets a caller shape a label while it is built.
class IListLabelBuildBehaviour {
public:
    virtual ~IListLabelBuildBehaviour() = default;
    virtual void NotifyListNumberAppended(int32_t length) = 0;
    [[nodiscard]] virtual bool ShouldAppendNotListNumberChar(char16_t c) = 0;
    [[nodiscard]] virtual int32_t FinalizeListLabelLength(int32_t length) = 0;
    [[nodiscard]] virtual NumberStyle NormalizeNumberStyle(NumberStyle style) = 0;
};

// Where a label is built: a text or a list of fragments.
class IListLabelBuilder {
public:
    virtual ~IListLabelBuilder() = default;
    virtual void Append(char16_t c) = 0;
    virtual void Append(const String& s) = 0;
    [[nodiscard]] virtual int32_t Length() const = 0;
    virtual void SetLength(int32_t length) = 0;
};

class ListLabelUtil {
public:
    ListLabelUtil() = delete;

    // The label of the state's current level as fragments (one per number and per literal
    // character); with `numbersOnly` the numbers in Arabic digits only.
    [[nodiscard]] static Array<String> BuildListLabelFragments(const ListNumberState& state,
                                                               bool numbersOnly);
    [[nodiscard]] static String BuildListLabel(const ListNumberState& state,
                                               IListLabelBuildBehaviour* behaviour);
    // The label with the labels of its parent levels in front, down to `lowestLevel`.
    [[nodiscard]] static String BuildFullListLabel(const ListNumberState& state,
                                                   IListLabelBuildBehaviour* behaviour,
                                                   const String& separator) {
        return BuildFullListLabel(state, 0, behaviour, separator);
    }
    [[nodiscard]] static String BuildFullListLabel(const ListNumberState& state, int32_t lowestLevel,
                                                   IListLabelBuildBehaviour* behaviour,
                                                   const String& separator);
    [[nodiscard]] static String BuildLevelLabelString(const ListNumberState& state, const ListLevel& level,
                                                      IListLabelBuildBehaviour* behaviour,
                                                      int32_t& lowestReferenced);
    [[nodiscard]] static Array<String> BuildLevelLabelFragments(const ListNumberState& state,
                                                                const ListLevel& level,
                                                                IListLabelBuildBehaviour* behaviour,
                                                                bool numbersOnly, int32_t& lowestReferenced);
    // Appends the label of `level` to `builder`; returns the lowest level whose number it holds
    // (the level itself when none lower).
    static int32_t BuildLevelLabel(IListLabelBuilder& builder, const ListNumberState& state,
                                   const ListLevel& level, IListLabelBuildBehaviour* behaviour,
                                   bool numbersOnly);
    [[nodiscard]] static String BuildListLabelPart(const ListNumberState& state, const ListLevel& formatLevel,
                                                   int32_t referencedLevel, bool numbersOnly,
                                                   IListLabelBuildBehaviour* behaviour);
    [[nodiscard]] static bool IsAccountedForRef(const ListNumberState& state, int32_t level) noexcept;
    [[nodiscard]] static bool HasCounter(NumberStyle style) noexcept {
        return style != NumberStyle::None && style != NumberStyle::Bullet;
    }
    // The label walk's part for one paragraph (ListLabelUtilParagraphs.cpp).
    // Numbers the paragraph in the view and stores or clears its label; true when it took a number.
    static bool UpdateParagraphListLabel(Paragraph& paragraph, ListNumberGenerator& generator, bool final);
    [[nodiscard]] static ListLabelAction GetListLabelAction(Paragraph& paragraph, bool final);
    [[nodiscard]] static bool IsListLabelVisible(Paragraph& paragraph, bool final) {
        return GetListLabelAction(paragraph, final) == ListLabelAction::UpdateAndSet;
    }
    // 0 for a paragraph without content, UpdateOnly for one whose runs hold page breaks only,
    // else UpdateAndSet.
    [[nodiscard]] static int32_t AnalyzeEmptinessAndPageBreaksInParagraph(const Paragraph& paragraph);
    [[nodiscard]] static bool IsActionUpdateAndSet(const Paragraph& paragraph);
    [[nodiscard]] static bool ContainsNonPageBreakChars(const String& text) noexcept;

    // The shared behaviour that changes nothing.
    [[nodiscard]] static IListLabelBuildBehaviour& EmptyBehaviour() noexcept;
};

}  // namespace Quiren::Tarnel::Lists
