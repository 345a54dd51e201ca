// A phonetic guide (ruby): small text set above a base text, kept as the value of run key 885 of
// one run: the ruby and base texts as lists of formatted chunks, and the guide's layout.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Enum.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel {

class Run;

#define QUIREN_RUBY_ALIGNMENT(X) \
    X(Center, 0) X(DistributeLetter, 1) X(DistributeSpace, 2) X(Left, 3) X(Right, 4) X(RightVertical, 5)
QUIREN_ENUM(RubyAlignment, QUIREN_RUBY_ALIGNMENT)

// One piece of ruby or base text with its formatting.
class RubyChunk final : public Object {
public:
    explicit RubyChunk(const String& text) : text_(text), runPr_(Tarnel::RunPr::Create()) {}

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    void SetText(const String& value) { text_ = value; }
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    void SetRunPr(Ref<Tarnel::RunPr> value) { runPr_ = std::move(value); }

    // Object:
    int32_t GetHashCode() const override;

private:
    String text_;
    Ref<Tarnel::RunPr> runPr_;
};

class RubyChunkCollection final : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(chunks_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] RubyChunk* Item(int32_t index) const;
    // ArgumentNullException ("chunk") for null.
    void Add(Ref<RubyChunk> chunk);
    void Clear() noexcept { chunks_.clear(); }
    // The chunks' texts joined; empty for no chunks.
    [[nodiscard]] String Text() const;
    // New chunks with the same texts and copies of their formatting.
    [[nodiscard]] Ref<RubyChunkCollection> Clone() const;

private:
    std::vector<Ref<RubyChunk>> chunks_;
};

class Ruby final : public Object, public IComplexAttr {
public:
    // The longest ruby and base texts a read document keeps.
    static constexpr int32_t kMaxLength = 30;

    Ruby() : top_(MakeRef<RubyChunkCollection>()), base_(MakeRef<RubyChunkCollection>()) {}

    [[nodiscard]] RubyChunkCollection* Top() const noexcept { return top_.Get(); }
    [[nodiscard]] RubyChunkCollection* Base() const noexcept { return base_.Get(); }
    [[nodiscard]] RubyAlignment Alignment() const noexcept { return alignment_; }
    // A value outside the named ones reads as Center.
    void SetAlignment(RubyAlignment value) noexcept;
    [[nodiscard]] int32_t FontSize() const noexcept { return fontSize_; }
    void SetFontSize(int32_t value) noexcept { fontSize_ = value; }
    [[nodiscard]] int32_t BaseFontSize() const noexcept { return baseFontSize_; }
    void SetBaseFontSize(int32_t value) noexcept { baseFontSize_ = value; }
    [[nodiscard]] int32_t Raise() const noexcept { return raise_; }
    void SetRaise(int32_t value) noexcept { raise_ = value; }
    [[nodiscard]] int32_t LocaleId() const noexcept { return localeId_; }
    void SetLocaleId(int32_t value) noexcept { localeId_ = value; }

    // "base(ruby)".
    [[nodiscard]] String GetText() const;
    [[nodiscard]] Ref<Ruby> Clone() const;
    // Limits both texts to 30 characters: what the base gives up moves to the end of the ruby
    // text, what the ruby text then has too much is cut from its front and returned (empty when
    // nothing changes).
    String CutToMaxLength();
    // After reading a ruby run: a cut-off text goes into a plain run before the ruby run.
    // FIXME: a ruby text holding "EQ" is kept as it is until the ruby converter exists.
    void Validate(Run& run);

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override { return Clone(); }

    // Object:
    int32_t GetHashCode() const override;

private:
    Ref<RubyChunkCollection> top_;
    Ref<RubyChunkCollection> base_;
    RubyAlignment alignment_ = RubyAlignment::Center;
    int32_t fontSize_ = 0;
    int32_t baseFontSize_ = 0;
    int32_t raise_ = 0;
    int32_t localeId_ = 0;
};

}  // namespace Quiren::Tarnel
