// The shape of every format reader: made for one load by the ReaderFactory over the source stream,
// the load options and the empty document it fills.
#pragma once

#include "base/core/Object.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class IDocumentReader : public Object {
public:
    // Fills the document. Internal errors reach the caller of the load as FileCorruptedException.
    virtual void Read() = 0;
    // Whether the source is an encrypted container the load must decrypt first.
    [[nodiscard]] virtual bool IsEncrypted() = 0;
    // The decrypted source (the password comes from the load options); the load detects and reads
    // it again from the start.
    [[nodiscard]] virtual Ref<Stream> Decrypt() = 0;
};

}  // namespace Quiren::Tarnel
