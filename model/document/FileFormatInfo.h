// What format detection found out about a document's bytes: the load format (Unknown when nothing
// recognised them), whether the document is encrypted, signed or carries macros, the text
// encoding a text-based format declared, and, for a compound file, the file system itself, kept
// so that decryption or the binary reader does not parse it twice.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/Object.h"
#include "model/loading/LoadFormat.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Ss {
class FileSystem;
}

namespace Quiren::Tarnel {

class FileFormatInfo : public Object {
public:
    FileFormatInfo() noexcept;
    ~FileFormatInfo() override;

    [[nodiscard]] Tarnel::LoadFormat LoadFormat() const noexcept { return loadFormat_; }
    void SetLoadFormat(Tarnel::LoadFormat value) noexcept { loadFormat_ = value; }
    [[nodiscard]] bool IsEncrypted() const noexcept { return isEncrypted_; }
    void SetIsEncrypted(bool value) noexcept { isEncrypted_ = value; }
    [[nodiscard]] bool HasDigitalSignature() const noexcept { return hasDigitalSignature_; }
    void SetHasDigitalSignature(bool value) noexcept { hasDigitalSignature_ = value; }
    [[nodiscard]] bool HasMacros() const noexcept { return hasMacros_; }
    void SetHasMacros(bool value) noexcept { hasMacros_ = value; }
    // Null when detection found none.
    [[nodiscard]] Quiren::Encoding* Encoding() const noexcept { return encoding_.Get(); }
    void SetEncoding(Ref<Quiren::Encoding> value) noexcept;
    [[nodiscard]] bool HasRtlScript() const noexcept { return hasRtlScript_; }
    void SetHasRtlScript(bool value) noexcept { hasRtlScript_ = value; }

    // ---- read by the readers, not public ----
    // Whether the bytes are a ZIP archive (recognised or not): an undetected archive is never read
    // as plain text.
    [[nodiscard]] bool IsZipPackage() const noexcept { return isZipPackage_; }
    void SetIsZipPackage(bool value) noexcept { isZipPackage_ = value; }
    // The compound file the bytes hold, or null. It reads from the detected stream, which must
    // stay open and unchanged while the file system is used.
    [[nodiscard]] const std::shared_ptr<Ss::FileSystem>& FileSystem() const noexcept { return fileSystem_; }
    void SetFileSystem(std::shared_ptr<Ss::FileSystem> value) noexcept { fileSystem_ = std::move(value); }
    // The kind of signature a binary document carries; 0 for none. The binary reader fills it.
    [[nodiscard]] int32_t DigitalSignatureType() const noexcept { return digitalSignatureType_; }
    void SetDigitalSignatureType(int32_t value) noexcept { digitalSignatureType_ = value; }

private:
    Tarnel::LoadFormat loadFormat_ = Tarnel::LoadFormat::Unknown;
    bool isEncrypted_ = false;
    bool hasDigitalSignature_ = false;
    bool hasMacros_ = false;
    Ref<Quiren::Encoding> encoding_;
    bool hasRtlScript_ = false;
    bool isZipPackage_ = false;
    std::shared_ptr<Ss::FileSystem> fileSystem_;
    int32_t digitalSignatureType_ = 0;
};

}  // namespace Quiren::Tarnel
