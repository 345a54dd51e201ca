// The save road of Document: the overloads, the choice of options, the file target and the core
// that runs the passes around the writer.
#include <atomic>
#include <filesystem>
#include <system_error>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "model/document/Document.h"
#include "model/document/IDocumentWriter.h"
#include "model/document/PreSaveHook.h"
#include "model/document/ProgressProcessors.h"
#include "model/document/SaveInfo.h"
#include "model/document/WriterFactory.h"
#include "model/saving/DocSaveOptions.h"
#include "model/saving/FileFormatUtil.h"
#include "model/saving/SaveOptions.h"
#include "model/saving/SaveOutputParameters.h"

namespace Quiren::Tarnel {

namespace {

// Written once at start-up, read by every save (saves may run on several threads).
std::atomic<PreSaveHook> preSaveHook{nullptr};

[[noreturn]] void ThrowNoTarget() {
    throw ArgumentException(u"The arguments Stream and fileName cannot be null or empty string.");
}

// Only an HTML save may split into several main files and so go without a file name.
bool AllowsSeveralMainParts(const Saving::SaveOptions& saveOptions) noexcept {
    return saveOptions.SaveFormat() == SaveFormat::Html;
}

void CreateDirectoryOf(const String& fileName) {
    std::filesystem::path folder = std::filesystem::path(fileName.ToUtf8()).parent_path();
    if (folder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowPathError(error.value(), String::FromUtf8(folder.string()));
}

}  // namespace

PreSaveHook SetPreSaveHook(PreSaveHook hook) noexcept {
    return preSaveHook.exchange(hook);
}

std::unique_ptr<IPreSavePass> RunPreSaveHook(SaveInfo& saveInfo) {
    if (PreSaveHook hook = preSaveHook.load())
        return hook(saveInfo);
    return nullptr;
}

Ref<Saving::SaveOutputParameters> Document::Save(const String& fileName) {
    return Save(fileName, static_cast<Saving::SaveOptions*>(nullptr));
}

Ref<Saving::SaveOutputParameters> Document::Save(const String& fileName, SaveFormat saveFormat) {
    if (String::IsNullOrEmpty(fileName))
        ThrowNoTarget();
    return SaveToFile(fileName, Saving::SaveOptions::CreateSaveOptions(saveFormat));
}

Ref<Saving::SaveOutputParameters> Document::Save(const String& fileName, Saving::SaveOptions* saveOptions) {
    if (saveOptions && String::IsNullOrEmpty(fileName) && !AllowsSeveralMainParts(*saveOptions))
        throw ArgumentException(u"The argument cannot be null or empty string.", u"fileName");
    if (String::IsNullOrEmpty(fileName))
        ThrowNoTarget();
    return SaveToFile(fileName, saveOptions ? Ref<Saving::SaveOptions>(saveOptions)
                                            : Saving::SaveOptions::CreateSaveOptions(fileName));
}

Ref<Saving::SaveOutputParameters> Document::Save(Stream* stream, SaveFormat saveFormat) {
    if (!stream)
        ThrowNoTarget();
    Ref<Saving::SaveOptions> options = Saving::SaveOptions::CreateSaveOptions(saveFormat);
    return SaveCore(*stream, String(), *options);
}

Ref<Saving::SaveOutputParameters> Document::Save(Stream* stream, Saving::SaveOptions* saveOptions) {
    if (!stream)
        ThrowNoTarget();
    Ref<Saving::SaveOptions> options = saveOptions
                                           ? Ref<Saving::SaveOptions>(saveOptions)
                                           : Ref<Saving::SaveOptions>(MakeRef<Saving::DocSaveOptions>());
    return SaveCore(*stream, String(), *options);
}

Ref<Saving::SaveOutputParameters> Document::SaveToFile(const String& fileName,
                                                       Ref<Saving::SaveOptions> saveOptions) {
    // A format without a writer fails before the file system is touched, so that an existing
    // file keeps its content.
    Ref<IDocumentWriter> writer = WriterFactory::CreateWriter(saveOptions->SaveFormat());
    CreateDirectoryOf(fileName);
    Ref<FileStream> file = FileStream::Open(fileName, FileMode::Create, FileAccess::Write);
    Ref<Saving::SaveOutputParameters> result;
    try {
        result = SaveCore(*file, fileName, *saveOptions, std::move(writer));
    } catch (...) {
        file->Close();
        throw;
    }
    file->Close();
    return result;
}

Ref<Saving::SaveOutputParameters> Document::SaveCore(Stream& stream, const String& fileName,
                                                     Saving::SaveOptions& saveOptions,
                                                     Ref<IDocumentWriter> writer) {
    savedFileName_ = fileName;
    // FIXME: the layout options' preparation for a save, the field update of fixed-page saves and
    // the bibliography, once layout, fields and the bibliography exist.
    SaveFormat format = saveOptions.SaveFormat();
    if (saveOptions.ProgressCallback() && !ProgressSupport::IsSavingProgressSupported(format)) {
        Warn(WarningType::Hint, WarningSource::Unknown,
             Format(u"Saving progress is not supported for the '{0}' format.",
                    FileFormatUtil::SaveFormatToString(format)));
    }
    if (!writer)
        writer = WriterFactory::CreateWriter(format);
    SaveInfo saveInfo(*this, &stream, fileName, saveOptions);
    std::unique_ptr<IPreSavePass> pass;
    if (saveInfo.IsFlowFormat())
        pass = RunPreSaveHook(saveInfo);
    if (!pass)
        return writer->SaveToStream(saveInfo);
    // The pass's changes are undone whatever the writer does, so a failed save leaves the tree as
    // it was rather than half prepared for one format.
    Ref<Saving::SaveOutputParameters> result;
    try {
        result = writer->SaveToStream(saveInfo);
    } catch (...) {
        pass->Revert();
        throw;
    }
    pass->Revert();
    return result;
}

}  // namespace Quiren::Tarnel
