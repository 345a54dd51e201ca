#include "model/document/ProgressProcessors.h"

#include "base/core/Stream.h"
#include "model/document/Document.h"
#include "model/loading/DocumentLoadingArgs.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/DocumentSavingArgs.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel {

namespace {

int64_t CountParagraphs(const Node& root) noexcept {
    int64_t count = 0;
    for (Node* node = root.NextPreOrderOfType(&root, NodeType::Paragraph); node;
         node = node->NextPreOrderOfType(&root, NodeType::Paragraph)) {
        ++count;
    }
    return count;
}

template <typename Callback, typename Args>
void Notify(Callback& callback, double progress) {
    try {
        Args args(progress);
        callback.Notify(args);
    } catch (...) {
        throw ProgressCallbackException(std::current_exception());
    }
}

}  // namespace

bool ProgressSupport::IsLoadingProgressSupported(LoadFormat loadFormat) noexcept {
    switch (loadFormat) {
        case LoadFormat::Doc:
        case LoadFormat::Dot:
        case LoadFormat::Docx:
        case LoadFormat::Docm:
        case LoadFormat::Dotx:
        case LoadFormat::Dotm:
        case LoadFormat::FlatOpc:
        case LoadFormat::FlatOpcMacroEnabled:
        case LoadFormat::FlatOpcTemplate:
        case LoadFormat::FlatOpcTemplateMacroEnabled:
        case LoadFormat::Rtf:
        case LoadFormat::Odt:
        case LoadFormat::Ott:
        case LoadFormat::Text:
        case LoadFormat::Markdown:
            return true;
        default:
            return false;
    }
}

bool ProgressSupport::IsSavingProgressSupported(SaveFormat saveFormat) noexcept {
    auto value = static_cast<int32_t>(saveFormat);
    return value == 10 || value == 11 || (value >= 20 && value <= 27) || (value >= 50 && value <= 54) ||
           value == 71 || value == 72;
}

LoadingProgressProcessor::LoadingProgressProcessor(const Document& document,
                                                   const Loading::LoadOptions* loadOptions) {
    if (loadOptions && ProgressSupport::IsLoadingProgressSupported(document.OriginalLoadFormat()))
        callback_ = loadOptions->ProgressCallback();
}

void LoadingProgressProcessor::Execute(Stream& stream, bool final) {
    if (!callback_)
        return;
    if (final) {
        Notify<Loading::IDocumentLoadingCallback, Loading::DocumentLoadingArgs>(*callback_, 1.0);
        return;
    }
    int64_t position = stream.Position();
    int64_t length = stream.Length();
    if (length <= 0 || (lastReported_ >= 0 && position - lastReported_ < kStepBytes))
        return;
    lastReported_ = position;
    double share = position >= length ? 1.0 : static_cast<double>(position) / static_cast<double>(length);
    Notify<Loading::IDocumentLoadingCallback, Loading::DocumentLoadingArgs>(*callback_, share);
}

IncrementalLoadingProgressProcessor::IncrementalLoadingProgressProcessor(
    const DocumentBase& document, Loading::IDocumentLoadingCallback* callback, ProgressStage stage,
    int64_t total)
    : callback_(document.NodeType() == NodeType::Document ? callback : nullptr),
      stage_(stage),
      total_(total > 0 ? total : 0) {}

void IncrementalLoadingProgressProcessor::Execute(bool final) {
    if (!callback_)
        return;
    done_ = final ? total_ : std::min(done_ + 1, total_);
    int32_t percent = total_ == 0 ? 100 : static_cast<int32_t>(done_ * 100 / total_);
    if (percent == lastPercent_)
        return;
    lastPercent_ = percent;
    Notify<Loading::IDocumentLoadingCallback, Loading::DocumentLoadingArgs>(*callback_, percent / 100.0);
}

PostLoadingProgressProcessor::PostLoadingProgressProcessor(const Document& document,
                                                           const Loading::LoadOptions* loadOptions)
    : counter_(document,
               loadOptions && ProgressSupport::IsLoadingProgressSupported(document.OriginalLoadFormat())
                   ? loadOptions->ProgressCallback()
                   : nullptr,
               ProgressStage::Loading, CountParagraphs(document)) {}

void PostLoadingProgressProcessor::Execute(bool final) {
    counter_.Execute(final);
}

SavingProgressProcessor::SavingProgressProcessor(const Document& document,
                                                 const Saving::SaveOptions* saveOptions, ProgressStage stage)
    : stage_(stage) {
    if (!saveOptions || !ProgressSupport::IsSavingProgressSupported(saveOptions->SaveFormat()))
        return;
    callback_ = saveOptions->ProgressCallback();
    if (callback_)
        total_ = CountParagraphs(document);
}

void SavingProgressProcessor::Step() {
    if (!callback_ || done_ >= total_)
        return;
    ++done_;
    Report();
}

void SavingProgressProcessor::Complete() {
    if (!callback_)
        return;
    done_ = total_;
    Report();
}

void SavingProgressProcessor::Report() {
    double share = total_ == 0 ? 1.0 : static_cast<double>(done_) / static_cast<double>(total_);
    Saving::DocumentSavingArgs args(share);
    callback_->Notify(args);
}

}  // namespace Quiren::Tarnel
