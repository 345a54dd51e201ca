#include "base/core/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

// A read-only container stream in the shape the packaging code needs: its own refusal texts and a
// seek from the end that counts backwards.
class BackwardStream final : public Stream {
public:
    int32_t closes = 0;

protected:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return false; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return 10; }
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override { position_ = value; }
    int64_t SeekCore(int64_t offset, SeekOrigin origin) override {
        if (origin != SeekOrigin::End)
            return Stream::SeekCore(offset, origin);
        position_ = 10 - offset;
        return position_;
    }
    void SetLengthCore(int64_t) override {}
    int32_t ReadCore(std::span<uint8_t> buffer) override {
        std::memset(buffer.data(), 1, buffer.size());
        return static_cast<int32_t>(buffer.size());
    }
    void WriteCore(std::span<const uint8_t>) override { ADD_FAILURE() << "the base must refuse first"; }
    void CloseCore() override { ++closes; }
    void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override {
        if (refusal == StreamRefusal::CannotWrite && operation == StreamOperation::Write)
            throw NotImplementedException(u" Own Write");
        Stream::ThrowRefusal(refusal, operation);
    }

private:
    int64_t position_ = 0;
};

TEST(StreamTest, SubclassesKeepTheChecksAndMayChangeTexts) {
    Ref<BackwardStream> stream = MakeRef<BackwardStream>();
    EXPECT_EQ(stream->Seek(3, SeekOrigin::End), 7);
    EXPECT_EQ(stream->Seek(-2, SeekOrigin::Current), 5);
    try {
        stream->WriteByte(0);
        FAIL();
    } catch (const NotImplementedException& e) {
        EXPECT_EQ(e.Message(), u" Own Write");
    }
    EXPECT_THROW(stream->SetLength(1), NotSupportedException);  // the general text where none is given
    EXPECT_EQ(stream->ReadByte(), 1);                           // the default goes through ReadCore
    stream->Close();
    stream->Close();
    EXPECT_EQ(stream->closes, 1);
    EXPECT_THROW(stream->Flush(), ObjectDisposedException);
}

}  // namespace
}  // namespace Quiren
