// The changes of a parsed field code: each isolates the code's elements in runs of their own,
// writes through the field code updater and parses the code again in place.
#include "fields/core/FieldCode.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCodeUpdater.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

namespace {

// Every node range of the code's elements in source order (a switch's name before its argument).
std::vector<NodeRange*> CollectRanges(const std::vector<FieldCodeElement>& elements) {
    std::vector<NodeRange*> ranges;
    ranges.reserve(elements.size() * 2);
    for (const FieldCodeElement& element : elements) {
        if (element.Switch) {
            ranges.push_back(&element.Switch->RangeForUpdate());
            if (FieldArgument* argument = element.Switch->Argument())
                ranges.push_back(&argument->RangeForUpdate());
        } else {
            ranges.push_back(&element.Argument->RangeForUpdate());
        }
    }
    return ranges;
}

// A range bound that lies inside a run.
struct RunCut {
    DocumentPosition* position;
    bool isEnd;
};

// Splits the run at every offset its cuts name, in one pass (each piece's text is copied once), and
// re-points each cut: a start to the piece it begins, an end to the piece it closes.
void SplitRun(Run& run, std::vector<RunCut>& cuts) {
    const String text = run.Text();
    const int32_t length = text.Length();
    std::vector<int32_t> offsets;
    for (const RunCut& cut : cuts) {
        const int32_t offset = cut.position->Offset();
        if (offset > 0 && offset < length)
            offsets.push_back(offset);
    }
    if (offsets.empty() || !run.ParentNode())
        return;
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    std::vector<Run*> pieces;
    pieces.reserve(offsets.size() + 1);
    int32_t from = 0;
    for (int32_t offset : offsets) {
        auto piece = MakeRef<Run>(run.Document(), text.Substring(from, offset - from),
                                  AttrCollection::Clone(*run.RunPr()));
        run.ParentNode()->InsertBefore(piece, &run);
        pieces.push_back(piece.Get());
        from = offset;
    }
    run.SetText(text.Substring(from));
    pieces.push_back(&run);
    for (const RunCut& cut : cuts) {
        const int32_t offset = std::clamp(cut.position->Offset(), 0, length);
        auto index =
            static_cast<size_t>(std::upper_bound(offsets.begin(), offsets.end(), offset) - offsets.begin());
        if (cut.isEnd && index > 0 && offsets[index - 1] == offset)
            --index;
        const int32_t pieceStart = index == 0 ? 0 : offsets[index - 1];
        cut.position->SetNode(pieces[index]);
        cut.position->SetOffset(offset - pieceStart);
    }
}

}  // namespace

void FieldCode::CheckChangeable() const {
    if (!field_)
        throw InvalidOperationException();
}

void FieldCode::IsolateElements() {
    // The texts are read now: the nodes they would be read from are about to change.
    for (const FieldCodeElement& element : elements_) {
        FieldArgument* argument = element.Switch ? element.Switch->Argument() : element.Argument.Get();
        if (argument) {
            (void)argument->Text();
            (void)argument->RichText();
        }
    }
    // Every bound that lies inside a run, grouped by run: each run is split once at all its bounds.
    std::vector<Run*> runs;
    std::unordered_map<Node*, std::vector<RunCut>> cutsByRun;
    for (NodeRange* range : CollectRanges(elements_)) {
        if (range->IsVoid())
            continue;
        for (bool isEnd : {false, true}) {
            DocumentPosition& position = isEnd ? range->End() : range->Start();
            if (position.Node()->NodeType() != NodeType::Run)
                continue;
            std::vector<RunCut>& cuts = cutsByRun[position.Node()];
            if (cuts.empty())
                runs.push_back(static_cast<Run*>(position.Node()));
            cuts.push_back(RunCut{&position, isEnd});
        }
    }
    for (Run* run : runs)
        SplitRun(*run, cutsByRun[run]);
}

void FieldCode::InitializeUpdate() {
    CheckChangeable();
    IsolateElements();
}

void FieldCode::FinalizeUpdate() {
    ParseField();
    EnsureTrailingSpaceIfNeeded();
}

void FieldCode::EnsureTrailingSpaceIfNeeded() {
    if (!field_ || (type_ != Fields::FieldType::FieldRef && type_ != Fields::FieldType::FieldPageRef))
        return;
    if (switches_.empty() || !HasSwitch(u"\\h"))
        return;
    FieldSwitch* last = switches_.back().Get();
    if (!last->IsFormatting() || !last->HasArgument())
        return;
    const NodeRange& range = last->Argument()->Range();
    if (range.IsVoid() || range.End().Node() != field_->FieldCodeEnd())
        return;
    FieldCodeUpdater::AppendTrailingSpace(*this);
    ParseField();
}

void FieldCode::SetArgument(int32_t index, const String& value) {
    CheckChangeable();
    const bool raw = index == verbatimArgumentIndex_;
    if (HasArgument(index)) {
        InitializeUpdate();
        FieldArgument& argument = *arguments_[static_cast<size_t>(index)];
        if (value.IsNull() && index == static_cast<int32_t>(arguments_.size()) - 1)
            FieldCodeUpdater::RemoveArgument(argument);
        else
            FieldCodeUpdater::UpdateArgument(*this, argument, value, raw);
        FinalizeUpdate();
        return;
    }
    if (value.IsNull() || index < 0)
        return;
    InitializeUpdate();
    std::vector<String> texts(static_cast<size_t>(index) - arguments_.size() + 1);
    texts.back() = value;
    FieldCodeUpdater::AppendArguments(*this, texts, raw);
    FinalizeUpdate();
}

void FieldCode::SetSwitch(const String& name, bool flag) {
    CheckChangeable();
    if (flag) {
        if (HasSwitch(name))
            return;
        InitializeUpdate();
        FieldCodeUpdater::AppendSwitch(*this, name, String());
        FinalizeUpdate();
        return;
    }
    if (!HasSwitch(name))
        return;
    InitializeUpdate();
    const std::vector<Ref<FieldSwitch>> switches = switches_;
    for (const auto& fieldSwitch : switches) {
        if (fieldSwitch->HasName(name))
            FieldCodeUpdater::RemoveSwitch(*fieldSwitch);
    }
    FinalizeUpdate();
}

void FieldCode::SetSwitch(const String& name, const String& text, int32_t occurrence) {
    CheckChangeable();
    InitializeUpdate();
    const std::vector<Ref<FieldSwitch>> switches = switches_;
    bool matched = false;
    // A switch present without an argument has no argument text to replace: it is written again
    // with its argument at the place a new switch would take.
    bool appendAgain = false;
    int32_t count = -1;
    for (const auto& fieldSwitch : switches) {
        if (!fieldSwitch->HasName(name))
            continue;
        ++count;
        if (occurrence >= 0 && count < occurrence)
            continue;
        matched = true;
        if (!text.IsNull() && fieldSwitch->HasArgument()) {
            FieldCodeUpdater::UpdateArgument(*this, *fieldSwitch->Argument(), text, false);
        } else {
            FieldCodeUpdater::RemoveSwitch(*fieldSwitch);
            appendAgain = appendAgain || !text.IsNull();
        }
        if (occurrence >= 0)
            break;
    }
    if (!matched && text.IsNull())
        return;
    if (appendAgain) {
        ParseField();
        IsolateElements();
    }
    if (!matched || appendAgain)
        FieldCodeUpdater::AppendSwitch(*this, name, text);
    FinalizeUpdate();
}

void FieldCode::SetSwitch(const String& name, int32_t value) {
    StringBuilder text;
    text.Append(value);
    SetSwitch(name, text.ToString(), -1);
}

void FieldCode::SetSwitch(const String& name, double value) {
    SetSwitch(name, Common::FormatterPal::DoubleToStr(value == 0 ? 0.0 : value), -1);
}

void FieldCode::SetSwitchAsInt32(const String& name, const String& text) {
    SetSwitch(name, Common::FormatterPal::TryParseInt(text));
}

void FieldCode::SetSwitchAsDouble(const String& name, const String& text) {
    SetSwitch(name, Common::FormatterPal::TryParseDoubleInvariant(text));
}

}  // namespace Quiren::Tarnel::Fields
