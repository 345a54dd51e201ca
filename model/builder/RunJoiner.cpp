// Joining neighbouring runs that look alike (Paragraph::JoinRunsWithSameFormatting).
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/core/StringBuilder.h"
#include "drawing/HSLColor.h"
#include "model/builder/JoinRunsOptions.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/NodeTreeWalk.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

// Run keys (see the run attributes) that the options may let differ, in the order they are judged.
constexpr int32_t kCandidates[] = {20,  60,  70,  110, 120, 150, 160, 170, 180, 190, 200, 210, 220, 230, 235,
                                   240, 250, 260, 265, 268, 270, 290, 340, 350, 380, 390, 400, 440, 450, 500};
constexpr int32_t kSpacingForWhiteSpace[] = {60,  70,  110, 120, 150, 160, 170, 180, 190, 200,
                                             210, 220, 230, 235, 240, 250, 260, 268, 270, 290,
                                             340, 350, 380, 390, 400, 440, 450, 500};
constexpr int32_t kInsignificantForWhiteSpace[] = {60,  70,  110, 120, 160, 170, 180, 200,
                                                   210, 220, 230, 235, 240, 250, 260, 268,
                                                   270, 340, 380, 390, 400, 440, 450, 500};
constexpr int32_t kRedundantForWhiteSpace[] = {160, 210, 440, 450, 500};
constexpr int32_t kScriptDependent[] = {60,  70,  190, 230, 235, 240, 250, 260, 265,
                                        268, 270, 340, 350, 380, 390, 400, 440};
constexpr int32_t kKeptForOther[] = {60, 70, 190, 240, 380};
constexpr int32_t kKeptForFarEast[] = {60, 70, 190, 235, 390, 400};
constexpr int32_t kKeptForComplexScript[] = {250, 260, 270, 340, 350};
constexpr int32_t kKeptForAscii[] = {60, 70, 190, 230, 380};
// How close colours, spacing and sizes must be to count as the same.
constexpr double kColorTolerance = 0.04;
constexpr int32_t kSpacingTolerance = 12;
constexpr int32_t kSizeTolerance = 4;

bool Contains(std::span<const int32_t> keys, int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsWhiteSpace(const String& text) {
    for (int32_t i = 0; i < text.Length(); ++i) {
        const char16_t c = text.Data()[i];
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != 0x0B && c != 0x0C && c != 0xA0 &&
            !(c >= 0x2000 && c <= 0x200A) && c != 0x3000)
            return false;
    }
    return true;
}

std::span<const int32_t> KeptForCategory(CharacterCategory category) {
    switch (category) {
        case CharacterCategory::Other:
            return kKeptForOther;
        case CharacterCategory::FarEast:
            return kKeptForFarEast;
        case CharacterCategory::ComplexScript:
            return kKeptForComplexScript;
        default:
            return kKeptForAscii;
    }
}

bool IsRedundant(Run& run, int32_t key) {
    if (IsWhiteSpace(run.Text()) && Contains(kRedundantForWhiteSpace, key))
        return true;
    if (!Contains(kScriptDependent, key))
        return false;
    const int32_t hint = run.RunPr()->GetDirectAttr(RunPr::kCharacterCategoryHint).IsNull() ? 0 : 1;
    return !Contains(KeptForCategory(run.Font()->GetCharacterCategory(run.Text(), hint)), key);
}

bool IsInsignificant(const Run& current, const Run& previous, int32_t key) {
    const AttrValue a = current.RunPr()->FetchAttr(key);
    const AttrValue b = previous.RunPr()->FetchAttr(key);
    switch (key) {
        case RunPr::kHighlightColor:
        case RunPr::kColor:
        case RunPr::kUnderlineColor: {
            const auto ca = static_cast<int32_t>(a.AsColor());
            const auto cb = static_cast<int32_t>(b.AsColor());
            if (ca == 0 || cb == 0)
                return ca == cb;
            return ::Quiren::Drawing::HSLColor::ColorDiff(ca, cb) < kColorTolerance;
        }
        case RunPr::kSpacing:
            return std::abs(static_cast<int64_t>(a.AsInt32()) - b.AsInt32()) < kSpacingTolerance;
        case RunPr::kSize:
        case RunPr::kSizeBi:
            return std::abs(static_cast<int64_t>(a.AsInt32()) - b.AsInt32()) < kSizeTolerance;
        case RunPr::kNoProofing:
            return true;
        default:
            return false;
    }
}

class RunJoiner {
public:
    explicit RunJoiner(const JoinRunsOptions* options) noexcept : options_(options) {}

    int32_t Join(CompositeNode& container) {
        int32_t count = 0;
        Ref<Run> previous;
        Ref<RunPr> previousPr;
        for (Ref<Node> child = container.FirstChild(); child;) {
            Ref<Node> next = child->NextSibling();
            if (child->NodeType() != NodeType::Run) {
                Flush(previous.Get());
                previous = nullptr;
                previousPr = nullptr;
                // Joins inside an inline content control are made but not counted.
                if (child->NodeType() == NodeType::StructuredDocumentTag)
                    RunJoiner(options_).Join(static_cast<CompositeNode&>(*child));
                child = next;
                continue;
            }
            auto* run = static_cast<Run*>(child.Get());
            if (!previous) {
                previous = run;
                child = next;
                continue;
            }
            Ref<RunPr> currentPr = run->GetExpandedRunPr(kExpandFlags);
            if (!previousPr)
                previousPr = previous->GetExpandedRunPr(kExpandFlags);
            Run* survivor = Survivor(*run, *currentPr, *previous, *previousPr);
            if (survivor) {
                if (buffer_.Length() == 0)
                    buffer_.Append(previous->Text());
                buffer_.Append(run->Text());
                (survivor == run ? previous.Get() : static_cast<Node*>(run))->Remove();
                ++count;
                previous = survivor;
            } else {
                Flush(previous.Get());
                previousPr = nullptr;
                previous = run;
            }
            child = next;
        }
        Flush(previous.Get());
        return count;
    }

private:
    // Document default run formatting and the static run defaults included.
    static constexpr int32_t kExpandFlags = 0x21;

    void Flush(Run* previous) {
        if (!previous || buffer_.Length() == 0)
            return;
        previous->SetText(buffer_.ToString());
        buffer_.Clear();
    }

    Run* Survivor(Run& current, const RunPr& currentPr, Run& previous, const RunPr& previousPr) {
        if (currentPr.IsSameFormatting(previousPr))
            return &current;
        if (!options_)
            return nullptr;
        const bool whiteSpace = IsWhiteSpace(current.Text()) || IsWhiteSpace(previous.Text());
        std::vector<int32_t> ignored;
        for (int32_t key : kCandidates) {
            const bool spacing = options_->IgnoreSpacing() &&
                                 (whiteSpace ? Contains(kSpacingForWhiteSpace, key) : key == RunPr::kSpacing);
            const bool redundant =
                options_->IgnoreRedundant() && IsRedundant(current, key) && IsRedundant(previous, key);
            const bool insignificant = options_->IgnoreInsignificant() &&
                                       ((whiteSpace && Contains(kInsignificantForWhiteSpace, key)) ||
                                        IsInsignificant(current, previous, key));
            if (spacing || redundant || insignificant)
                ignored.push_back(key);
        }
        if (!currentPr.IsSameFormatting(previousPr, ignored))
            return nullptr;
        return IsWhiteSpace(current.Text()) ? &previous : &current;
    }

    const JoinRunsOptions* options_;  // not owned; null for none
    StringBuilder buffer_;
};

}  // namespace

// Declared with the paragraph.
int32_t Paragraph::JoinRunsWithSameFormatting(const JoinRunsOptions* options) {
    return RunJoiner(options).Join(*this);
}

// Declared with the document.
int32_t Document::JoinRunsWithSameFormatting() {
    std::vector<Ref<Paragraph>> paragraphs;
    for (Node* node = FirstChild(); node; node = Detail::NextInSubtree(node, this, true))
        if (node->NodeType() == NodeType::Paragraph)
            paragraphs.emplace_back(static_cast<Paragraph*>(node));
    int32_t count = 0;
    for (const Ref<Paragraph>& paragraph : paragraphs)
        count += paragraph->JoinRunsWithSameFormatting();
    return count;
}

}  // namespace Quiren::Tarnel
