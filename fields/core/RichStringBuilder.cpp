#include "fields/core/RichStringBuilder.h"

#include "base/core/Exceptions.h"
#include "fields/core/RichString.h"

namespace Quiren::Tarnel::Fields {

RichStringBuilder::RichStringBuilder(int32_t capacity) {
    if (capacity > 0)
        chars_.reserve(static_cast<size_t>(capacity));
}

RichStringBuilder::RichStringBuilder(const Common::IString& source) {
    Append(source);
}

RichChar* RichStringBuilder::At(int32_t index) const {
    if (index < 0 || index >= Length())
        throw IndexOutOfRangeException();
    return chars_[static_cast<size_t>(index)].Get();
}

RichStringBuilder& RichStringBuilder::SetInternal(int32_t index, Ref<RichChar> c) {
    (void)At(index);
    chars_[static_cast<size_t>(index)] = std::move(c);
    return *this;
}

Ref<Tarnel::RunPr> RichStringBuilder::GetSourceRunPrOrDefault(const Common::IChar* source) {
    const auto* rich = dynamic_cast<const RichChar*>(source);
    return rich ? rich->RunPrRef() : Tarnel::RunPr::Create();
}

RichStringBuilder& RichStringBuilder::Append(char16_t c, Ref<Tarnel::RunPr> runPr) {
    chars_.push_back(MakeRef<RichChar>(c, std::move(runPr)));
    return *this;
}

RichStringBuilder& RichStringBuilder::Append(std::u16string_view text, Ref<Tarnel::RunPr> runPr) {
    if (!runPr)
        runPr = Tarnel::RunPr::Create();
    chars_.reserve(chars_.size() + text.size());
    for (char16_t c : text)
        chars_.push_back(MakeRef<RichChar>(c, runPr));
    return *this;
}

RichStringBuilder& RichStringBuilder::Append(const Common::IString& text) {
    const int32_t length = text.Length();
    chars_.reserve(chars_.size() + static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        Append(text.Item(i));
    return *this;
}

RichStringBuilder& RichStringBuilder::Append(Common::IChar* c) {
    if (auto* rich = dynamic_cast<RichChar*>(c)) {
        chars_.push_back(Ref<RichChar>(rich));
        return *this;
    }
    return Append(c ? c->ToSystemChar() : u'\0', Ref<Tarnel::RunPr>());
}

RichStringBuilder& RichStringBuilder::Append(char16_t c, Common::IChar* source) {
    return Append(c, GetSourceRunPrOrDefault(source));
}

RichStringBuilder& RichStringBuilder::Append(char16_t c, int32_t count, Common::IChar* source) {
    if (count <= 0)
        return *this;
    Ref<Tarnel::RunPr> runPr = GetSourceRunPrOrDefault(source);
    chars_.reserve(chars_.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        chars_.push_back(MakeRef<RichChar>(c, runPr));
    return *this;
}

RichStringBuilder& RichStringBuilder::Append(std::u16string_view text, Common::IChar* source) {
    return Append(text, GetSourceRunPrOrDefault(source));
}

RichStringBuilder& RichStringBuilder::Insert(int32_t index, std::u16string_view text, int32_t count,
                                             std::span<Common::IChar* const> sources) {
    if (index < 0 || index > Length())
        throw IndexOutOfRangeException();
    if (count <= 0 || text.empty())
        return *this;
    std::vector<Ref<RichChar>> inserted;
    inserted.reserve(text.size() * static_cast<size_t>(count));
    for (int32_t copy = 0; copy < count; ++copy) {
        Common::IChar* source =
            static_cast<size_t>(copy) < sources.size() ? sources[static_cast<size_t>(copy)] : nullptr;
        Ref<Tarnel::RunPr> runPr = GetSourceRunPrOrDefault(source);
        for (char16_t c : text)
            inserted.push_back(MakeRef<RichChar>(c, runPr));
    }
    chars_.insert(chars_.begin() + index, inserted.begin(), inserted.end());
    return *this;
}

RichStringBuilder& RichStringBuilder::Replace(std::u16string_view oldText, std::u16string_view newText) {
    if (oldText.empty() || chars_.size() < oldText.size())
        return *this;
    // One pass over the current text: the search resumes after each inserted replacement, so it
    // only ever matches the original characters, left to right.
    std::u16string plain;
    plain.reserve(chars_.size());
    for (const auto& c : chars_)
        plain.push_back(c->Character());
    std::vector<Ref<RichChar>> result;
    result.reserve(chars_.size());
    size_t pos = 0;
    for (;;) {
        const size_t found = plain.find(oldText, pos);
        if (found == std::u16string::npos)
            break;
        result.insert(result.end(), chars_.begin() + static_cast<std::ptrdiff_t>(pos),
                      chars_.begin() + static_cast<std::ptrdiff_t>(found));
        const Ref<Tarnel::RunPr>& runPr = chars_[found]->RunPrRef();
        for (char16_t c : newText)
            result.push_back(MakeRef<RichChar>(c, runPr));
        pos = found + oldText.size();
    }
    if (pos == 0)
        return *this;
    result.insert(result.end(), chars_.begin() + static_cast<std::ptrdiff_t>(pos), chars_.end());
    chars_ = std::move(result);
    return *this;
}

RichStringBuilder& RichStringBuilder::Replace(int32_t index, char16_t c, Common::IChar* source) {
    return SetInternal(index, MakeRef<RichChar>(c, GetSourceRunPrOrDefault(source)));
}

RichStringBuilder& RichStringBuilder::Remove(int32_t start, int32_t count) {
    if (start < 0 || count < 0 || start > Length() - count)
        throw IndexOutOfRangeException();
    chars_.erase(chars_.begin() + start, chars_.begin() + start + count);
    return *this;
}

RichStringBuilder& RichStringBuilder::Clear() noexcept {
    chars_.clear();
    return *this;
}

void RichStringBuilder::SetLength(int32_t length) {
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    if (length <= Length()) {
        chars_.resize(static_cast<size_t>(length));
        return;
    }
    // Each filler gets its own empty formatting rather than one shared object, so nothing that
    // later writes the characters into a document can reach another string's formatting.
    while (Length() < length)
        chars_.push_back(MakeRef<RichChar>(u'\0', nullptr));
}

Ref<RichString> RichStringBuilder::ToRichString() const {
    return MakeRef<RichString>(std::vector<Ref<RichChar>>(chars_));
}

Ref<Common::IString> RichStringBuilder::ToIString() const {
    return ToRichString();
}

}  // namespace Quiren::Tarnel::Fields
