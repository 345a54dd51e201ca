// A JavaScript-facing image: the encoded bytes of an image file, read as they are (nothing checks
// that they are an image).
//
// FIXME: the conversion to and from a bitmap waits for the bitmap layer.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class JSImage : public Object {
public:
    // A null name raises the argument-null error "fileName", an empty one the argument error; a
    // missing file the file-not-found error "File not found: <name>".
    explicit JSImage(const String& fileName);

    [[nodiscard]] const ByteArray& Bytes() const noexcept { return bytes_; }

private:
    ByteArray bytes_;
};

}  // namespace Quiren::Tarnel
