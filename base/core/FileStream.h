// `FileStream`: a stream over a file, on a POSIX descriptor.
//
// Reads and small writes go through one 4096-byte buffer; reads and writes of a buffer's size or
// more go to the file directly. Seekable files are read and written at explicit offsets, so moving
// the position costs no system call; pipes and other unseekable files are read and written in
// order (`CanSeek` is false). The descriptor is opened close-on-exec and closed by `Close` or, at
// the latest, by the destructor (which swallows a failing final flush: call `Close` to see it).
//
// Opening errors carry the path: a missing file raises the file-not-found error "Could not find
// file '<path>'.", a missing folder the directory-not-found error "Could not find a part of the
// path '<path>'.", a refused or directory path the unauthorised-access error "Access to the path
// '<path>' is denied.", an existing file with `CreateNew` the IO error "The file '<path>' already
// exists."; other failures, also while reading or writing, the IO error with the system's text and
// the path. A file opened with `Append` refuses moving or truncating before its original end.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/Enum.h"
#include "base/core/Stream.h"
#include "base/core/String.h"

namespace Quiren {

#define QUIREN_FILE_MODE(X) \
    X(CreateNew, 1) X(Create, 2) X(Open, 3) X(OpenOrCreate, 4) X(Truncate, 5) X(Append, 6)
QUIREN_ENUM(FileMode, QUIREN_FILE_MODE)

#define QUIREN_FILE_ACCESS(X) X(Read, 1) X(Write, 2) X(ReadWrite, 3)
QUIREN_ENUM(FileAccess, QUIREN_FILE_ACCESS)

// Raises the error that the texts above give for a failed file-system call on `path`, from the
// call's errno. Shared with the other file helpers so that they report failures alike.
[[noreturn]] void ThrowPathError(int error, const String& path);

class FileStream final : public Stream {
public:
    static constexpr int32_t kBufferSize = 4096;
    // Permission bits of a created file before the umask; temporary files pass 0600.
    static constexpr uint32_t kDefaultCreatePermissions = 0666;

    // Opens `path` (UTF-8 on the file system). Without an access, `Append` opens for writing and
    // every other mode for reading and writing. A null path raises the argument-null error, an empty
    // path or one with a U+0000 the argument error; modes that write with `Read` access, and `Append`
    // with any read access, the argument error naming "access".
    static Ref<FileStream> Open(const String& path, FileMode mode);
    static Ref<FileStream> Open(const String& path, FileMode mode, FileAccess access,
                                uint32_t createPermissions = kDefaultCreatePermissions);

    // The path as given.
    [[nodiscard]] const String& Name() const noexcept { return path_; }

    ~FileStream() override;

protected:
    // Stream:
    bool CanReadCore() const noexcept override { return canRead_; }
    bool CanWriteCore() const noexcept override { return canWrite_; }
    bool CanSeekCore() const noexcept override { return canSeek_; }
    int64_t LengthCore() override;
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override;
    void SetLengthCore(int64_t value) override;
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    int32_t ReadByteCore() override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void FlushCore() override { FlushWriteBuffer(); }
    void CloseCore() override;
    [[noreturn]] void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override;

private:
    FileStream(int fd, String path, FileAccess access, bool canSeek, int64_t position);

    // One read or write at `offset` (or in order when unseekable), retried on interruption.
    int32_t RawRead(int64_t offset, uint8_t* data, size_t count);
    void RawWrite(int64_t offset, const uint8_t* data, size_t count);
    void FillReadBuffer();
    // Copies what the read buffer holds at the position; 0 when it holds nothing there.
    size_t CopyFromReadBuffer(std::span<uint8_t> buffer);
    void FlushWriteBuffer();
    [[noreturn]] void ThrowIOError(int error) const;

    int fd_ = -1;
    String path_;
    bool canRead_ = false;
    bool canWrite_ = false;
    bool canSeek_ = false;
    int64_t position_ = 0;
    // Where an `Append` stream started; -1 otherwise.
    int64_t appendStart_ = -1;
    std::unique_ptr<uint8_t[]> buffer_;
    // File offset of buffer_[0], and how many bytes it holds for reading or waits to write (never both).
    int64_t bufferOffset_ = 0;
    int32_t readLength_ = 0;
    int32_t writeLength_ = 0;
};

}  // namespace Quiren
