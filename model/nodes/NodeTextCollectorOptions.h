// The choices of text collection: what of fields, hidden text, tracked changes, comments and
// notes goes into a range's text.
#pragma once

namespace Quiren::Tarnel {

class NodeTextCollectorOptions {
public:
    // Field codes and characters left out, field results kept.
    [[nodiscard]] bool IsFieldResultMode() const noexcept { return isFieldResultMode_; }
    void SetIsFieldResultMode(bool value) noexcept { isFieldResultMode_ = value; }
    [[nodiscard]] bool AllowHiddenText() const noexcept { return allowHiddenText_; }
    void SetAllowHiddenText(bool value) noexcept { allowHiddenText_ = value; }
    [[nodiscard]] bool AllowDeletedText() const noexcept { return allowDeletedText_; }
    void SetAllowDeletedText(bool value) noexcept { allowDeletedText_ = value; }
    [[nodiscard]] bool AllowInsertedText() const noexcept { return allowInsertedText_; }
    void SetAllowInsertedText(bool value) noexcept { allowInsertedText_ = value; }
    // The walk does not enter comments (footnotes and endnotes).
    [[nodiscard]] bool SkipCommentText() const noexcept { return skipCommentText_; }
    void SetSkipCommentText(bool value) noexcept { skipCommentText_ = value; }
    [[nodiscard]] bool SkipFootnoteText() const noexcept { return skipFootnoteText_; }
    void SetSkipFootnoteText(bool value) noexcept { skipFootnoteText_ = value; }

private:
    bool isFieldResultMode_ = false;
    bool allowHiddenText_ = true;
    bool allowDeletedText_ = true;
    bool allowInsertedText_ = true;
    bool skipCommentText_ = true;
    bool skipFootnoteText_ = true;
};

}  // namespace Quiren::Tarnel
