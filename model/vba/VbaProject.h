// A document's VBA project, kept as the compound storage it was read from until the project model
// exists.
#pragma once

#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Ss {
class MemoryStorage;
}

namespace Quiren::Tarnel::Vba {

// Owns the storage tree it was made from; saving writes that tree back unchanged. FIXME: modules,
// references and the project's source come with the VBA project model; until then the streams
// pass through untouched.
class VbaProject : public Object {
public:
    // `storage` is the root storage of the project's compound file; null raises the argument-null
    // error.
    explicit VbaProject(Ref<Ss::MemoryStorage> storage);
    ~VbaProject() override;

    [[nodiscard]] const Ref<Ss::MemoryStorage>& Storage() const noexcept { return storage_; }

    // The digital signature in its blob layout: the 32-bit little-endian length of the data, the
    // 32-bit value 8 (the data's offset), then the data. Null when the project is not signed.
    [[nodiscard]] const ByteArray& Signature() const noexcept { return signature_; }
    void SetSignature(ByteArray value) noexcept { signature_ = std::move(value); }

    // The macro names the document shows, in the order added.
    [[nodiscard]] const std::vector<String>& MacroNames() const noexcept { return macroNames_; }
    void AddMacroName(const String& name) { macroNames_.push_back(name); }

private:
    Ref<Ss::MemoryStorage> storage_;
    ByteArray signature_;
    std::vector<String> macroNames_;
};

}  // namespace Quiren::Tarnel::Vba
