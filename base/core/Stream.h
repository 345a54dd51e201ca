// `Stream`: the one byte-stream abstraction of the library (not iostreams).
//
// A stream is a shared `Object` held by `Ref<Stream>`. The public members are non-virtual: each
// checks its arguments and the stream's state first and raises the fixed text, then calls the
// protected `...Core` hook that subclasses implement, so no subclass can skip a check and an error
// changes nothing. The order of checks is: arguments, then closed, then capability.
//
// Errors: a null buffer raises the argument-null error ("buffer"); a negative offset or count the
// argument-out-of-range error "Non-negative number required."; a range that leaves the buffer the
// argument error "Offset and length were out of bounds for the array or count is greater than the
// number of elements from index to the end of the source collection."; any use after `Close` the
// object-disposed error "Cannot access a closed Stream."; an operation the stream cannot do the
// not-supported error "Stream does not support reading." (writing, seeking). A subclass whose
// contract fixes other texts for these refusals overrides `ThrowRefusal`.
//
// Positions and lengths are 64-bit; counts of one call are 32-bit. Nothing closes a stream it was
// given unless its contract says so. Not safe for use by several threads at once.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Object.h"

namespace Quiren {

#define QUIREN_SEEK_ORIGIN(X) X(Begin, 0) X(Current, 1) X(End, 2)
QUIREN_ENUM(SeekOrigin, QUIREN_SEEK_ORIGIN)

// Why a stream refuses an operation, handed to `Stream::ThrowRefusal`.
enum class StreamRefusal : uint8_t { Closed, CannotRead, CannotWrite, CannotSeek, NegativePosition };

// The operation being refused.
enum class StreamOperation : uint8_t {
    Read,
    Write,
    Seek,
    GetLength,
    SetLength,
    GetPosition,
    SetPosition,
    Flush,
    WriteTo
};

class Stream : public Object {
public:
    // Capabilities; all false once the stream is closed.
    [[nodiscard]] bool CanRead() const noexcept { return !closed_ && CanReadCore(); }
    [[nodiscard]] bool CanWrite() const noexcept { return !closed_ && CanWriteCore(); }
    [[nodiscard]] bool CanSeek() const noexcept { return !closed_ && CanSeekCore(); }
    [[nodiscard]] bool IsClosed() const noexcept { return closed_; }

    // Need a seekable stream.
    [[nodiscard]] int64_t Length();
    [[nodiscard]] int64_t Position();
    // A negative value raises the argument-out-of-range error ("value"); beyond the end is allowed.
    void SetPosition(int64_t value);
    // Moves relative to the origin and returns the new position. A position before the start raises
    // the IO error "An attempt was made to move the position before the beginning of the stream.";
    // an origin outside the enumeration the argument error "Invalid seek origin." ("origin").
    int64_t Seek(int64_t offset, SeekOrigin origin);
    // Needs a seekable, writable stream; a negative value raises the argument-out-of-range error.
    void SetLength(int64_t value);

    // Reads up to `count` bytes into buffer[offset...]; returns the number read, 0 at the end only.
    int32_t Read(const ByteArray& buffer, int32_t offset, int32_t count);
    int32_t Read(std::span<uint8_t> buffer);
    // The next byte, or -1 at the end.
    int32_t ReadByte();
    // Writes all `count` bytes of buffer[offset...].
    void Write(const ByteArray& buffer, int32_t offset, int32_t count);
    void Write(std::span<const uint8_t> buffer);
    void WriteByte(uint8_t value);
    void Flush();
    // Flushes and releases what the stream holds. Closing again does nothing.
    void Close();

protected:
    Stream() noexcept = default;
    // Subclasses that hold resources close them in their own destructor (the hooks are gone by the
    // time this destructor runs).
    ~Stream() override;

    virtual bool CanReadCore() const noexcept = 0;
    virtual bool CanWriteCore() const noexcept = 0;
    virtual bool CanSeekCore() const noexcept = 0;
    virtual int64_t LengthCore() = 0;
    virtual int64_t PositionCore() = 0;
    virtual void SetPositionCore(int64_t value) = 0;
    // The default computes the target from the origin and sets it through `SetPositionCore`.
    virtual int64_t SeekCore(int64_t offset, SeekOrigin origin);
    virtual void SetLengthCore(int64_t value) = 0;
    // `buffer` is non-empty unless the caller asked for 0 bytes.
    virtual int32_t ReadCore(std::span<uint8_t> buffer) = 0;
    virtual int32_t ReadByteCore();
    virtual void WriteCore(std::span<const uint8_t> buffer) = 0;
    virtual void WriteByteCore(uint8_t value);
    virtual void FlushCore() {}
    // Runs once, from the first `Close`; must leave the object destructible even when it throws.
    virtual void CloseCore() {}

    // Raises the error for a refused operation. The default raises the texts named above.
    [[noreturn]] virtual void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const;

    // Check helpers for subclasses that add operations of their own.
    void CheckNotClosed(StreamOperation operation) const {
        if (closed_) [[unlikely]]
            ThrowRefusal(StreamRefusal::Closed, operation);
    }
    static void CheckBufferArguments(const ByteArray& buffer, int32_t offset, int32_t count);

private:
    void CheckCanRead() const;
    void CheckCanWrite(StreamOperation operation) const;
    void CheckCanSeek(StreamOperation operation) const;

    bool closed_ = false;
};

}  // namespace Quiren
