// Load options for Markdown text.
#pragma once

#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Loading {

class MarkdownLoadOptions : public LoadOptions {
public:
    MarkdownLoadOptions() { SetLoadFormat(Tarnel::LoadFormat::Markdown); }
    // Copies the common options of any load options and reads as Markdown.
    explicit MarkdownLoadOptions(const LoadOptions& options) : LoadOptions(options) {
        SetLoadFormat(Tarnel::LoadFormat::Markdown);
    }
    MarkdownLoadOptions(const MarkdownLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<MarkdownLoadOptions>(*this); }

    // "+" runs delimit underlined text.
    [[nodiscard]] bool ImportUnderlineFormatting() const noexcept { return importUnderlineFormatting_; }
    void SetImportUnderlineFormatting(bool value) noexcept { importUnderlineFormatting_ = value; }
    // Every blank line adds an empty paragraph.
    [[nodiscard]] bool PreserveEmptyLines() const noexcept { return preserveEmptyLines_; }
    void SetPreserveEmptyLines(bool value) noexcept { preserveEmptyLines_ = value; }
    // What a soft line break inside a paragraph becomes.
    [[nodiscard]] char16_t SoftLineBreakCharacter() const noexcept { return softLineBreakCharacter_; }
    void SetSoftLineBreakCharacter(char16_t value) noexcept { softLineBreakCharacter_ = value; }

private:
    bool importUnderlineFormatting_ = false;
    bool preserveEmptyLines_ = false;
    char16_t softLineBreakCharacter_ = u' ';
};

}  // namespace Quiren::Tarnel::Loading
