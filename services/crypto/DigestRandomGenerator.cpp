#include "services/crypto/DigestRandomGenerator.h"

#include "base/core/Exceptions.h"

namespace Quiren::Common {

namespace {
constexpr int64_t kCycleCount = 10;
}

DigestRandomGenerator::DigestRandomGenerator(Ref<HashAlgorithm> digest)
    : digest_(std::move(digest)), state_(digest_->DigestSize()), seed_(digest_->DigestSize()) {}

void DigestRandomGenerator::AddSeedMaterial(std::span<const uint8_t> seed) {
    Feed(seed);
    Feed(seed_.Span());
    Finish(seed_);
}

void DigestRandomGenerator::NextBytes(const Array<uint8_t>& bytes) {
    if (bytes.IsNull())
        throw ArgumentNullException(u"bytes");
    GenerateState();
    int32_t stateOffset = 0;
    for (uint8_t& b : bytes) {
        if (stateOffset == state_.Length()) {
            GenerateState();
            stateOffset = 0;
        }
        b = state_.Data()[stateOffset++];
    }
}

void DigestRandomGenerator::Feed(std::span<const uint8_t> bytes) {
    digest_->Update(bytes);
}

void DigestRandomGenerator::FeedCounter(int64_t counter) {
    // Little-endian, eight bytes.
    uint8_t bytes[8];
    auto value = static_cast<uint64_t>(counter);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(value);
        value >>= 8;
    }
    digest_->Update(bytes);
}

void DigestRandomGenerator::Finish(Array<uint8_t>& into) {
    digest_->DoFinal(into, 0);
}

void DigestRandomGenerator::GenerateState() {
    FeedCounter(stateCounter_++);
    Feed(state_.Span());
    Feed(seed_.Span());
    Finish(state_);
    if (stateCounter_ % kCycleCount == 0)
        CycleSeed();
}

void DigestRandomGenerator::CycleSeed() {
    Feed(seed_.Span());
    FeedCounter(seedCounter_++);
    Finish(seed_);
}

}  // namespace Quiren::Common
