// The text and the document properties of a document, loaded without formatting (load mode 2),
// which readers may take as leave to skip everything but the text.
//
// The caller's load options are copied, never changed. Errors are those of the Document
// constructors.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}
namespace Quiren::Tarnel::Properties {
class BuiltInDocumentProperties;
class CustomDocumentProperties;
}  // namespace Quiren::Tarnel::Properties

namespace Quiren::Tarnel {

class Document;

class PlainTextDocument : public Object {
public:
    // The load mode of a text-only load.
    static constexpr int32_t kTextOnlyLoadMode = 2;

    explicit PlainTextDocument(const String& fileName, const Loading::LoadOptions* loadOptions = nullptr);
    explicit PlainTextDocument(Quiren::Stream* stream, const Loading::LoadOptions* loadOptions = nullptr);
    ~PlainTextDocument() override;

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    [[nodiscard]] Properties::BuiltInDocumentProperties* BuiltInDocumentProperties() const;
    [[nodiscard]] Properties::CustomDocumentProperties* CustomDocumentProperties() const;

private:
    void TakeText();

    Ref<Document> document_;  // kept for its properties
    String text_;
};

}  // namespace Quiren::Tarnel
