// A run of text with one formatting.
#pragma once

#include "base/core/OwnedObject.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class PhoneticGuide;

class Run : public LeafNodeOf<Run, Inline, NodeType::Run, &DocumentVisitor::VisitRun> {
public:
    // A run with empty text.
    explicit Run(DocumentBase* document);
    // A null text raises ArgumentNullException ("text").
    Run(DocumentBase* document, const String& text);
    // The run formatting is taken as given; null raises ArgumentNullException ("runPr").
    Run(DocumentBase* document, const String& text, Ref<Tarnel::RunPr> runPr);
    ~Run() override;
    [[nodiscard]] String GetText() const override { return text_; }
    [[nodiscard]] int32_t GetTextLength() const override { return text_.Length(); }

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    // A null text raises ArgumentNullException ("value"); the same text changes nothing. While
    // the document records edits, the old text stays behind this run as a deleted run and this
    // run is marked inserted.
    void SetText(const String& value);

    // The formatting holds a ruby (run key 885).
    [[nodiscard]] bool IsPhoneticGuide() const { return RunPr()->ContainsKey(Tarnel::RunPr::kRuby); }
    // Made on first use and kept; it reads this run's ruby.
    [[nodiscard]] Tarnel::PhoneticGuide* PhoneticGuide();

    // The text is not empty and every character is a private-use character.
    [[nodiscard]] bool IsSymbolic() const noexcept;
    // The text is not empty and starts with a private-use character.
    [[nodiscard]] static bool IsSymbolicCharacter(const String& text) noexcept;
    // Gives this run (or, with `onClone`, a copy of it) the `length` characters from `start`;
    // returns the run changed. ArgumentOutOfRangeException for a range outside the text.
    Ref<Run> CutText(int32_t start, int32_t length, bool onClone);
    // A new run with the characters before `index`, inserted before this run, which keeps the
    // rest; null (and nothing changes) unless 0 < index < length. InvalidOperationException when
    // the run has no parent.
    Run* SplitBefore(int32_t index);
    // A new run with the characters from `index` on, inserted after this run, which keeps the
    // first `index`; the same bounds.
    Run* SplitAfter(int32_t index);

protected:
    // A copy has no cached facade of its source.
    Run(const Run& other);
    friend LeafNodeOf;

private:
    String text_;  // never null
    OwnedPtr<Tarnel::PhoneticGuide> phoneticGuide_;
};

}  // namespace Quiren::Tarnel
