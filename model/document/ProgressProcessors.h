// Progress reporting of loads and saves. A processor reports to the progress callback of the load
// or save options, and only for the formats whose readers and writers report progress; without a
// callback, or for another format, it does nothing.
//
// A callback cancels by throwing. The loading processors carry the callback's exception out of
// the reader wrapped in ProgressCallbackException, so that the load can tell it from the reader's
// own errors (which it reports as a damaged file) and rethrow it unchanged.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>

#include "base/core/Object.h"
#include "model/loading/LoadFormat.h"
#include "model/saving/SaveFormat.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Loading {
class IDocumentLoadingCallback;
class LoadOptions;
}  // namespace Quiren::Tarnel::Loading
namespace Quiren::Tarnel::Saving {
class IDocumentSavingCallback;
class SaveOptions;
}  // namespace Quiren::Tarnel::Saving

namespace Quiren::Tarnel {

class Document;
class DocumentBase;

// Deliberately outside the library's exception hierarchy: a reader that catches the library's
// errors lets it pass.
class ProgressCallbackException {
public:
    explicit ProgressCallbackException(std::exception_ptr error) noexcept : error_(std::move(error)) {}
    [[nodiscard]] const std::exception_ptr& Error() const noexcept { return error_; }

private:
    std::exception_ptr error_;
};

// The stage codes a progress is reported for; they only travel with the report.
enum class ProgressStage : int32_t { Loading = 1024, Saving = 262144 };

class ProgressSupport {
public:
    ProgressSupport() = delete;
    // The binary, package, RTF, OpenDocument, plain-text and Markdown readers report progress.
    [[nodiscard]] static bool IsLoadingProgressSupported(LoadFormat loadFormat) noexcept;
    // The binary, package, HTML and e-book, and flow XAML writers report progress.
    [[nodiscard]] static bool IsSavingProgressSupported(SaveFormat saveFormat) noexcept;
};

// Reports how far a reader is through its source stream: the position against the length, each
// time the position moved on by at least `kStepBytes` since the last report.
class LoadingProgressProcessor {
public:
    static constexpr int64_t kStepBytes = 1024;

    // The callback of the options, when the document's load format reports progress.
    LoadingProgressProcessor(const Document& document, const Loading::LoadOptions* loadOptions);

    void Execute(Stream& stream) { Execute(stream, false); }
    // With `final`, reports the end whatever the position.
    void Execute(Stream& stream, bool final);

private:
    Loading::IDocumentLoadingCallback* callback_ = nullptr;  // the options' callback; they outlive the load
    int64_t lastReported_ = -1;
};

// Counts steps of a reader that knows their total in advance: one step at a time, or to the total.
// Reports when the share of the stage done (in whole percent) changed.
class IncrementalLoadingProgressProcessor {
public:
    IncrementalLoadingProgressProcessor(const DocumentBase& document,
                                        Loading::IDocumentLoadingCallback* callback, ProgressStage stage,
                                        int64_t total);

    void Execute(bool final);
    [[nodiscard]] ProgressStage Stage() const noexcept { return stage_; }

private:
    Loading::IDocumentLoadingCallback* callback_ = nullptr;  // the caller's; it outlives the load
    ProgressStage stage_;
    int64_t total_;
    int64_t done_ = 0;
    int32_t lastPercent_ = -1;
};

// Counts the paragraphs of the loaded document for the passes after reading.
class PostLoadingProgressProcessor {
public:
    PostLoadingProgressProcessor(const Document& document, const Loading::LoadOptions* loadOptions);

    // One paragraph more, or all of them with `final`.
    void Execute(bool final);

private:
    IncrementalLoadingProgressProcessor counter_;
};

// Counts the paragraphs a writer writes (all of them, in every story).
class SavingProgressProcessor {
public:
    SavingProgressProcessor(const Document& document, const Saving::SaveOptions* saveOptions,
                            ProgressStage stage = ProgressStage::Saving);

    void Step();
    void Complete();
    [[nodiscard]] ProgressStage Stage() const noexcept { return stage_; }

private:
    void Report();

    Saving::IDocumentSavingCallback* callback_ = nullptr;  // the options' callback; they outlive the save
    ProgressStage stage_;
    int64_t total_ = 0;
    int64_t done_ = 0;
};

}  // namespace Quiren::Tarnel
