// A run writer handler that writes every call down as one line of text.
#pragma once

#include <string>
#include <vector>

#include "model/formatting/CharacterCategory.h"
#include "model/rw/IRunWriterHandler.h"

namespace Quiren::Tarnel {

class RecordingRunWriterHandler final : public IRunWriterHandler {
public:
    std::vector<std::string> calls;
    std::vector<std::u16string> texts;  // the pieces as given, lone surrogates included
    bool handleBackslash = false;

    void DoText(Font*, const String& text, CharacterCategory category) override {
        texts.emplace_back(text.View());
        calls.push_back("Text(" + text.ToUtf8() + "," + std::to_string(static_cast<int>(category)) + ")");
    }
    void DoLineBreak() override { calls.emplace_back("LineBreak"); }
    void DoInlineParagraphBreak() override { calls.emplace_back("InlineParagraphBreak"); }
    void DoPageBreak() override { calls.emplace_back("PageBreak"); }
    void DoColumnBreak() override { calls.emplace_back("ColumnBreak"); }
    void DoTab() override { calls.emplace_back("Tab"); }
    void DoNonBreakingSpace() override { calls.emplace_back("NonBreakingSpace"); }
    void DoNonBreakingHyphen() override { calls.emplace_back("NonBreakingHyphen"); }
    void DoOptionalHyphen() override { calls.emplace_back("OptionalHyphen"); }
    void DoUnicodeOptionalHyphen() override { calls.emplace_back("UnicodeOptionalHyphen"); }
    void DoLtrRtlMarks(Font*, bool rtl) override { calls.emplace_back(rtl ? "Marks(rtl)" : "Marks(ltr)"); }
    bool HandleBackslash() const override { return handleBackslash; }
    void DoBackslash() override { calls.emplace_back("Backslash"); }
};

}  // namespace Quiren::Tarnel
