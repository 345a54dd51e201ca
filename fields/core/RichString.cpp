#include "fields/core/RichString.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "fields/core/RichStringBuilder.h"
#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel::Fields {

namespace {

void CheckRange(int32_t startIndex, int32_t length, int32_t size) {
    if (startIndex < 0 || length < 0 || startIndex > size - length)
        throw IndexOutOfRangeException();
}

}  // namespace

RichString::RichString(const String& text, std::vector<Ref<Tarnel::RunPr>> runPrs)
    : pendingRunPrs_(std::move(runPrs)),
      length_(text.Length()),
      plainText_(text.IsNull() ? String(u"") : text) {
    if (static_cast<int32_t>(pendingRunPrs_.size()) != length_)
        throw ArgumentException(u"The text and its formatting differ in length.");
}

void RichString::EnsureChars() const {
    if (static_cast<int32_t>(chars_.size()) == length_)
        return;
    chars_.reserve(static_cast<size_t>(length_));
    for (int32_t i = 0; i < length_; ++i)
        chars_.push_back(MakeRef<RichChar>(plainText_[i], std::move(pendingRunPrs_[static_cast<size_t>(i)])));
    pendingRunPrs_.clear();
    pendingRunPrs_.shrink_to_fit();
}

RichString* RichString::Empty() {
    static RichString* empty = [] {
        auto* s = new RichString(std::vector<Ref<RichChar>>());
        s->MakeImmortal();
        // Built now so that readers on any thread only read.
        (void)s->ToSystemString();
        s->BuildChunks();
        return s;
    }();
    return empty;
}

Ref<RichString> RichString::CreateFromString(const String& text, Ref<Tarnel::RunPr> runPr) {
    if (text.IsNull())
        return nullptr;
    if (!runPr)
        runPr = Tarnel::RunPr::Create();
    std::vector<Ref<RichChar>> chars;
    chars.reserve(static_cast<size_t>(text.Length()));
    for (char16_t c : text.View())
        chars.push_back(MakeRef<RichChar>(c, runPr));
    return MakeRef<RichString>(std::move(chars));
}

RichChar* RichString::At(int32_t index) const {
    if (index < 0 || index >= Length())
        throw IndexOutOfRangeException();
    EnsureChars();
    return chars_[static_cast<size_t>(index)].Get();
}

int32_t RichString::IndexOf(std::u16string_view text, int32_t startIndex) const {
    return ToSystemString().IndexOf(text, startIndex);
}

Ref<RichString> RichString::Substring(int32_t startIndex, int32_t length) const {
    CheckRange(startIndex, length, Length());
    EnsureChars();
    return MakeRef<RichString>(
        std::vector<Ref<RichChar>>(chars_.begin() + startIndex, chars_.begin() + startIndex + length));
}

Ref<RichString> RichString::MapCase(bool upper) const {
    EnsureChars();
    std::vector<Ref<RichChar>> chars;
    chars.reserve(chars_.size());
    for (const auto& c : chars_) {
        Ref<Common::IChar> mapped = upper ? c->ToUpper() : c->ToLower();
        chars.push_back(Ref<RichChar>(static_cast<RichChar*>(mapped.Get())));
    }
    return MakeRef<RichString>(std::move(chars));
}

Ref<RichString> RichString::Trim() const {
    if (length_ == 0)
        return Ref<RichString>(const_cast<RichString*>(this));
    EnsureChars();
    int32_t first = 0;
    int32_t last = Length() - 1;
    while (first <= last && IsWhiteSpace(chars_[static_cast<size_t>(first)]->Character()))
        ++first;
    if (first > last)
        return Ref<RichString>(Empty());
    while (IsWhiteSpace(chars_[static_cast<size_t>(last)]->Character()))
        --last;
    return Substring(first, last - first + 1);
}

Ref<RichString> RichString::TrimFormat(std::span<const int32_t> keys) const {
    EnsureChars();
    std::vector<Ref<RichChar>> chars;
    chars.reserve(chars_.size());
    for (const auto& c : chars_) {
        Ref<Tarnel::RunPr> runPr = AttrCollection::Clone(*c->RunPr());
        for (int32_t key : keys)
            runPr->Remove(key);
        chars.push_back(MakeRef<RichChar>(c->Character(), std::move(runPr)));
    }
    return MakeRef<RichString>(std::move(chars));
}

std::vector<RichStringChunk> RichString::ToChunks() const {
    BuildChunks();
    return chunks_;
}

void RichString::BuildChunks() const {
    if (chunksBuilt_)
        return;
    chunksBuilt_ = true;
    EnsureChars();
    if (chars_.empty()) {
        chunks_.push_back(RichStringChunk{String(u""), nullptr});
        return;
    }
    StringBuilder buffer;
    const RichChar* previous = nullptr;
    for (const auto& c : chars_) {
        if (previous && previous->RunPr() != c->RunPr() &&
            !AttrCollection::Equals(previous->RunPr(), c->RunPr())) {
            chunks_.push_back(RichStringChunk{buffer.ToString(), previous->RunPrRef()});
            buffer.Clear();
        }
        buffer.Append(c->Character());
        previous = c.Get();
    }
    chunks_.push_back(RichStringChunk{buffer.ToString(), previous->RunPrRef()});
}

Ref<Common::IString> RichString::Replace(std::u16string_view oldText, std::u16string_view newText) const {
    RichStringBuilder builder(*this);
    builder.Replace(oldText, newText);
    return builder.ToRichString();
}

Ref<Common::IString> RichString::Remove(int32_t start, int32_t count) const {
    RichStringBuilder builder(*this);
    builder.Remove(start, count);
    return builder.ToRichString();
}

String RichString::ToSystemString() const {
    if (plainText_.IsNull()) {
        StringBuilder text(Length());
        for (const auto& c : chars_)
            text.Append(c->Character());
        plainText_ = text.ToString();
    }
    return plainText_;
}

}  // namespace Quiren::Tarnel::Fields
