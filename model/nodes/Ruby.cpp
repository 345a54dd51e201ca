#include "model/nodes/Ruby.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

uint32_t Mix(uint32_t hash, int32_t value) noexcept {
    return hash * 397u ^ static_cast<uint32_t>(value);
}

// One chunk with `text` and a copy of the formatting of the first chunk of `former`.
void ReplaceByOneChunk(RubyChunkCollection& chunks, const String& text) {
    auto chunk = MakeRef<RubyChunk>(text);
    if (chunks.Count() > 0)
        chunk->SetRunPr(AttrCollection::Clone(*chunks.Item(0)->RunPr()));
    chunks.Clear();
    chunks.Add(std::move(chunk));
}

}  // namespace

int32_t RubyChunk::GetHashCode() const {
    uint32_t hash = static_cast<uint32_t>(text_.GetHashCode()) * 397u;
    return static_cast<int32_t>(hash ^ static_cast<uint32_t>(runPr_ ? runPr_->GetHashCode() : 0));
}

RubyChunk* RubyChunkCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return chunks_[static_cast<size_t>(index)].Get();
}

void RubyChunkCollection::Add(Ref<RubyChunk> chunk) {
    if (!chunk)
        throw ArgumentNullException(u"chunk");
    chunks_.push_back(std::move(chunk));
}

String RubyChunkCollection::Text() const {
    StringBuilder builder;
    for (const Ref<RubyChunk>& chunk : chunks_)
        builder.Append(chunk->Text());
    return builder.ToString();
}

Ref<RubyChunkCollection> RubyChunkCollection::Clone() const {
    auto copy = MakeRef<RubyChunkCollection>();
    for (const Ref<RubyChunk>& chunk : chunks_) {
        auto chunkCopy = MakeRef<RubyChunk>(chunk->Text());
        chunkCopy->SetRunPr(AttrCollection::Clone(*chunk->RunPr()));
        copy->Add(std::move(chunkCopy));
    }
    return copy;
}

void Ruby::SetAlignment(RubyAlignment value) noexcept {
    bool known = static_cast<int32_t>(value) >= 0 && static_cast<int32_t>(value) <= 5;
    alignment_ = known ? value : RubyAlignment::Center;
}

String Ruby::GetText() const {
    StringBuilder builder;
    builder.AppendFormat(u"{0}({1})", base_->Text(), top_->Text());
    return builder.ToString();
}

Ref<Ruby> Ruby::Clone() const {
    auto copy = MakeRef<Ruby>();
    copy->top_ = top_->Clone();
    copy->base_ = base_->Clone();
    copy->alignment_ = alignment_;
    copy->fontSize_ = fontSize_;
    copy->baseFontSize_ = baseFontSize_;
    copy->raise_ = raise_;
    copy->localeId_ = localeId_;
    return copy;
}

String Ruby::CutToMaxLength() {
    String top = top_->Text();
    String base = base_->Text();
    if (top.Length() <= kMaxLength && base.Length() <= kMaxLength)
        return String::Empty();
    int32_t n = 0;
    if (base.Length() > kMaxLength) {
        n = base.Length() - kMaxLength;
        top = top + base.Substring(0, n);
        base = base.Substring(n);
    }
    if (top.Length() > kMaxLength)
        n = top.Length() - kMaxLength;
    String cut = top.Substring(0, n);
    top = top.Substring(n);
    ReplaceByOneChunk(*top_, top);
    ReplaceByOneChunk(*base_, base);
    return cut;
}

void Ruby::Validate(Run& run) {
    String cut = CutToMaxLength();
    if (cut.IsEmpty() || !run.ParentNode())
        return;
    Ref<Tarnel::RunPr> runPr = AttrCollection::Clone(*run.RunPr());
    runPr->Remove(Tarnel::RunPr::kRuby);
    run.ParentNode()->InsertBefore(MakeRef<Run>(run.Document(), cut, std::move(runPr)), &run);
}

int32_t Ruby::GetHashCode() const {
    uint32_t hash = static_cast<uint32_t>(alignment_);
    hash = Mix(hash, fontSize_);
    hash = Mix(hash, baseFontSize_);
    hash = Mix(hash, raise_);
    hash ^= static_cast<uint32_t>(localeId_);
    for (const RubyChunkCollection* chunks : {top_.Get(), base_.Get()})
        for (int32_t i = 0; i < chunks->Count(); ++i)
            hash = Mix(hash, chunks->Item(i)->GetHashCode());
    return static_cast<int32_t>(hash);
}

}  // namespace Quiren::Tarnel
