// The label of one list paragraph: its text in fragments, its numbers in Arabic digits and the
// counter snapshot it was built from, once for the original and once for the final view of
// tracked changes. It is also the run-attribute source of the label's font, which lives in the
// run attributes of the paragraph's effective list level (shared by every paragraph at that level).
//
// Owned by its paragraph (OwnedObject): a handle to it keeps the paragraph alive.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/lists/ListEnums.h"
#include "model/lists/ListNumberState.h"

namespace Quiren::Tarnel {
class Font;
class Paragraph;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class ListLabel : public OwnedObject, public IRunAttrSource {
public:
    explicit ListLabel(Paragraph* paragraph) noexcept;
    ~ListLabel() override;

    // Stores the three values of one view; null values clear it.
    void SetLabelStringAndValue(Array<String> fragments, Array<String> arabicNumbers,
                                Ref<ListNumberState> state, bool final);
    [[nodiscard]] const Array<String>& LabelFragmentsOriginal() const noexcept { return fragments_; }
    [[nodiscard]] const Array<String>& LabelFragmentsFinal() const noexcept { return fragmentsFinal_; }
    [[nodiscard]] const Array<String>& LabelArabicNumbersOriginal() const noexcept { return arabic_; }
    [[nodiscard]] const Array<String>& LabelArabicNumbersFinal() const noexcept { return arabicFinal_; }
    [[nodiscard]] ListNumberState* NumberState() const noexcept { return state_.Get(); }
    [[nodiscard]] ListNumberState* NumberStateFinal() const noexcept { return stateFinal_.Get(); }
    [[nodiscard]] bool HasChars() const noexcept { return !fragments_.IsNull() && fragments_.Length() > 0; }
    [[nodiscard]] bool HasCharsFinal() const noexcept {
        return !fragmentsFinal_.IsNull() && fragmentsFinal_.Length() > 0;
    }
    [[nodiscard]] String LabelStringOriginal() const { return Join(fragments_); }
    [[nodiscard]] String LabelStringFinal() const { return Join(fragmentsFinal_); }
    // The view the paragraph's document reports.
    [[nodiscard]] String LabelString() const;
    [[nodiscard]] int32_t LabelValue() const { return state_ ? state_->GetNumber() : 0; }
    [[nodiscard]] int32_t LabelValueFinal() const { return stateFinal_ ? stateFinal_->GetNumber() : 0; }
    [[nodiscard]] ListTrailingCharacter TrailingCharacter() const;
    [[nodiscard]] ListTrailingCharacter TrailingCharacterFinal() const;
    // The label's font facade, created once.
    [[nodiscard]] Tarnel::Font* Font();
    // The complete run attributes of the label: the paragraph mark's expanded formatting without
    // underline, hidden and shading (and without bold and italic for a bullet), with the level's
    // own attributes on top when `includeLevelAttrs`. Flag bit 8 selects the final view.
    [[nodiscard]] Ref<RunPr> GetExpandedRunPr(bool includeLevelAttrs, int32_t flags) const;

    // IRunAttrSource. Changing attributes of a paragraph outside any list raises
    // InvalidOperationException "Cannot change direct attributes on a list label. Paragraph
    // doesn't belong to a list.".
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override;
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override;
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override;
    void ClearRunAttrs() override;

private:
    [[nodiscard]] static String Join(const Array<String>& fragments);
    [[nodiscard]] ListLevel* Level() const;
    [[nodiscard]] RunPr& FetchLevelRunPr() const;
    [[nodiscard]] AttrValue FetchFromParagraphStyle(int32_t key) const;

    Paragraph* paragraph_;          // not owned: the owner
    Tarnel::Font* font_ = nullptr;  // owned facade (OwnedObject::Disown)
    Array<String> fragments_;
    Array<String> fragmentsFinal_;
    Array<String> arabic_;
    Array<String> arabicFinal_;
    Ref<ListNumberState> state_;
    Ref<ListNumberState> stateFinal_;
};

}  // namespace Quiren::Tarnel::Lists
