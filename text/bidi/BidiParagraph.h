// `BidiParagraph`: turns a plain string about to be inserted into a document into runs that carry
// their direction, so that it shows in a word processor as it showed at its source. A second,
// simpler resolver beside `BidiAlgorithm`: one string, one paragraph level, Unicode normalisation
// first, no line-level reset, runs cut only by level; then the word-processor adjustments (number
// runs re-levelled, similar runs joined, direction groups reversed). Nothing fails on content.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/String.h"
#include "text/bidi/BidiRun.h"
#include "text/unicode/BidiCharacterType.h"

namespace Quiren {

class BidiParagraph;

// One character during resolution, as a character-data modifier sees it.
struct BidiCharData {
    char16_t Char = 0;
    int32_t EmbLevel = 0;
    BidiCharacterType CharType = BidiCharacterType::L;
};

// Chooses the level of each paragraph of a split string.
class IBidiParagraphLevelOverride {
public:
    virtual ~IBidiParagraphLevelOverride() = default;
    // `previous`: the paragraphs made so far from the same string, in order.
    virtual int32_t GetEmbeddingLevel(std::span<const BidiParagraph> previous, const String& text) const = 0;
};

class ConstantBidiParagraphLevelOverride final : public IBidiParagraphLevelOverride {
public:
    explicit ConstantBidiParagraphLevelOverride(int32_t level) noexcept : level_(level) {}
    // The shared instances: level 1 for true, 0 for false.
    static const ConstantBidiParagraphLevelOverride& GetInstance(bool rightToLeft) noexcept;
    int32_t GetEmbeddingLevel(std::span<const BidiParagraph>, const String&) const override { return level_; }

private:
    int32_t level_ = 0;
};

// May change the levels and classes of a paragraph's characters before its runs are cut.
class IBidiParagraphCharDataModifier {
public:
    virtual ~IBidiParagraphCharDataModifier() = default;
    virtual void Modify(const BidiParagraph& paragraph, std::span<BidiCharData> chars) = 0;
};

class BidiParagraph {
public:
    // `requestedLevel` -1 lets the text decide. The modifier is not owned and must outlive the
    // paragraph.
    BidiParagraph(const String& text, int32_t requestedLevel,
                  IBidiParagraphCharDataModifier* modifier = nullptr);

    // One paragraph per paragraph separator (CR LF counts as one); a trailing separator makes no
    // empty paragraph after it, an empty text none at all. Without an override the text decides
    // each paragraph's level.
    static std::vector<BidiParagraph> SplitStringToParagraphs(
        const String& text, const IBidiParagraphLevelOverride* levelOverride,
        IBidiParagraphCharDataModifier* modifier);
    // Whether the text holds a paragraph separator.
    static bool IsMultiParagraphString(const String& text) noexcept;

    // The runs in logical order, resolved with compatibility normalisation on the first request
    // and kept.
    const std::vector<BidiRun>& BidiRuns();
    // The runs in the order a word processor stores them, resolved with canonical normalisation
    // each time; the paragraph keeps nothing of them.
    std::vector<BidiRun> GetBidiRunsInMsWordOrder(bool rightToLeft);

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    [[nodiscard]] int32_t EmbeddingLevel() const noexcept { return embeddingLevel_; }
    [[nodiscard]] const String& ParagraphSeparator() const noexcept { return separator_; }
    void SetParagraphSeparator(const String& separator) { separator_ = separator; }

    // Explicit codes nest no deeper than this, as in `BidiAlgorithm`.
    static constexpr int32_t kMaxRtlEmbeddingStart = 60;
    static constexpr int32_t kMaxLtrEmbeddingStart = 59;

private:
    void Resolve(bool canonicalOnly);
    void NormalizeText(bool canonicalOnly);
    void RecalculateCharactersEmbeddingLevels();
    void ResolveWeakTypes(size_t start, size_t limit, BidiCharacterType sor, BidiCharacterType eor);
    void ResolveNeutralTypes(size_t start, size_t limit, BidiCharacterType sor, BidiCharacterType eor,
                             int32_t level);
    void CalcBidiRuns();

    String text_;
    String working_;
    String separator_ = String(u"");
    int32_t requestedLevel_ = -1;
    int32_t embeddingLevel_ = 0;
    bool resolved_ = false;
    bool hasArabic_ = false;
    bool hasNsm_ = false;
    IBidiParagraphCharDataModifier* modifier_ = nullptr;  // not owned
    std::vector<BidiCharData> chars_;
    std::vector<BidiRun> runs_;
};

}  // namespace Quiren
