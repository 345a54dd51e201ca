#include "base/platform/CustomTextReader.h"

#include <algorithm>
#include <memory>

#include "base/io/StreamUtil.h"
#include "text/encoding/CharsetDetector.h"
#include "text/encoding/CodePage.h"
#include "text/encoding/Decoder.h"

namespace Quiren::Common {

static_assert(CustomTextReader::kMaxBufferBytes ==
              CustomTextReader::kFirstBlockBytes * 4 * 4 * 4 * 4 * 4 * 4 * 4);

CustomTextReader::CustomTextReader(Quiren::Stream& stream, Ref<Quiren::Encoding> encoding)
    : stream_(&stream), startPosition_(stream.Position()), encoding_(std::move(encoding)) {
    if (!encoding_)
        encoding_ = CharsetDetector::Detect(stream);
    if (!encoding_)
        encoding_ = Ref<Quiren::Encoding>(&Quiren::Encoding::Utf8());
    ReadMore();
    int32_t codePage = CodePage::GetByBom(Buffered());
    if (codePage != CodePage::kNoBom) {
        // The mark's length is that of the code page's mark; GetBom gives the same bytes.
        ByteArray copy(Buffered().first(std::min<size_t>(byteCount_, 8)));
        bomLength_ = static_cast<size_t>(CodePage::GetBom(copy).Length());
    }
    Decode();
}

bool CustomTextReader::ReadMore() {
    if (readCompletely_)
        return false;
    size_t previous = byteCount_;
    blockSize_ = blockSize_ == 0 ? kFirstBlockBytes : blockSize_ * 4;
    ByteArray block(static_cast<int32_t>(blockSize_));
    stream_->SetPosition(startPosition_);
    int32_t filled = IO::StreamUtil::TryRead(stream_, block, 0, block.Length());
    readCompletely_ = filled < block.Length() || blockSize_ >= static_cast<size_t>(kMaxBufferBytes);
    bytes_ = std::move(block);
    byteCount_ = static_cast<size_t>(filled);
    return byteCount_ > previous;
}

void CustomTextReader::Decode() {
    std::unique_ptr<Decoder> decoder = encoding_->CreateDecoder();
    text_.clear();
    std::span<const uint8_t> payload = Buffered().subspan(bomLength_);
    decoder->Decode(payload, /*flush=*/false, text_);
}

bool CustomTextReader::HasChars() {
    // A position before the text comes only from stepping back too far: nothing to read there.
    if (readLimit_ <= 0 || position_ < 0)
        return false;
    // One block can end inside a character; read on until the position holds one or the stream ends.
    while (static_cast<size_t>(position_) >= text_.size()) {
        if (!ReadMore())
            return false;
        Decode();
    }
    return true;
}

char16_t CustomTextReader::ReadChar() {
    if (!HasChars())
        return 0;
    --readLimit_;
    return text_[static_cast<size_t>(position_++)];
}

void CustomTextReader::StepBack() noexcept {
    --position_;
    ++readLimit_;
}

void CustomTextReader::StepFirst() noexcept {
    position_ = 0;
    limitResettable_ = true;
    ResetReadLimit();
}

char16_t CustomTextReader::CurChar() const noexcept {
    return position_ >= 0 && static_cast<size_t>(position_) < text_.size()
               ? text_[static_cast<size_t>(position_)]
               : 0;
}

char16_t CustomTextReader::NextChar() const noexcept {
    size_t next = static_cast<size_t>(position_) + 1;
    return position_ >= 0 && next < text_.size() ? text_[next] : 0;
}

void CustomTextReader::ResetReadLimit() noexcept {
    if (limitResettable_)
        readLimit_ = kReadLimit;
}

void CustomTextReader::ResetState() {
    stream_->SetPosition(startPosition_);
    text_.clear();
    StepFirst();
}

void CustomTextReader::SetEncodingLatin() {
    ResetState();
    Decode();
}

void CustomTextReader::SetEncodingByBom() {
    ResetState();
    int32_t codePage = CodePage::GetByBom(Bom());
    if (codePage != CodePage::kNoBom) {
        if (Ref<Quiren::Encoding> marked = Quiren::Encoding::TryGetEncoding(codePage))
            encoding_ = std::move(marked);
    }
    Decode();
}

bool CustomTextReader::Contains(std::u16string_view text) const noexcept {
    std::u16string_view head(text_.data(), std::min<size_t>(text_.size(), kContainsChars));
    return head.find(text) != std::u16string_view::npos;
}

bool CustomTextReader::HasBinaryPrefix(std::u16string_view prefix) const noexcept {
    std::span<const uint8_t> bytes = Buffered();
    if (prefix.size() > bytes.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char16_t c, uint8_t b) { return c == static_cast<char16_t>(b); });
}

bool CustomTextReader::HasBinaryPrefix(std::span<const uint8_t> prefix) const noexcept {
    std::span<const uint8_t> bytes = Buffered();
    return prefix.size() <= bytes.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool CustomTextReader::ContainsBinary(std::span<const uint8_t> pattern) const noexcept {
    std::span<const uint8_t> bytes = Buffered();
    if (pattern.empty() || pattern.size() > bytes.size())
        return false;
    return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
}

void CustomTextReader::RewindStream() {
    stream_->SetPosition(startPosition_ + Utf7BomShift());
}

int32_t CustomTextReader::Utf7BomShift() const noexcept {
    return bomLength_ == 5 && CodePage::GetByBom(Bom()) == 65000 ? 5 : 0;
}

}  // namespace Quiren::Common
