// Save options of Markdown: how lists, Office Math, tables, empty paragraphs, links and pictures
// are written. Every enumeration starts at its 0 value.
#pragma once

#include "base/core/Enum.h"
#include "base/core/String.h"
#include "model/saving/ImageSavingArgs.h"
#include "model/saving/ResourceSavingArgs.h"
#include "model/saving/SaveImageOptions.h"
#include "model/saving/TxtSaveOptionsBase.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_MARKDOWN_LIST_EXPORT_MODE(X) X(MarkdownSyntax, 0) X(PlainText, 1)
QUIREN_ENUM(MarkdownListExportMode, QUIREN_MARKDOWN_LIST_EXPORT_MODE)
#define QUIREN_MARKDOWN_OFFICE_MATH_EXPORT_MODE(X) \
    X(Text, 0) X(Image, 1) X(MathML, 2) X(Latex, 3) X(MarkItDown, 4)
QUIREN_ENUM(MarkdownOfficeMathExportMode, QUIREN_MARKDOWN_OFFICE_MATH_EXPORT_MODE)
// Flags.
#define QUIREN_MARKDOWN_EXPORT_AS_HTML(X) X(None, 0) X(Tables, 1) X(NonCompatibleTables, 2)
QUIREN_ENUM(MarkdownExportAsHtml, QUIREN_MARKDOWN_EXPORT_AS_HTML)
#define QUIREN_MARKDOWN_EMPTY_PARAGRAPH_EXPORT_MODE(X) X(EmptyLine, 0) X(MarkdownHardLineBreak, 1) X(None, 2)
QUIREN_ENUM(MarkdownEmptyParagraphExportMode, QUIREN_MARKDOWN_EMPTY_PARAGRAPH_EXPORT_MODE)
#define QUIREN_TABLE_CONTENT_ALIGNMENT(X) X(Auto, 0) X(Left, 1) X(Center, 2) X(Right, 3)
QUIREN_ENUM(TableContentAlignment, QUIREN_TABLE_CONTENT_ALIGNMENT)
#define QUIREN_MARKDOWN_LINK_EXPORT_MODE(X) X(Auto, 0) X(Inline, 1) X(Reference, 2)
QUIREN_ENUM(MarkdownLinkExportMode, QUIREN_MARKDOWN_LINK_EXPORT_MODE)

class MarkdownSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Markdown, TxtSaveOptionsBase> {
public:
    MarkdownSaveOptions() : saveImageOptions_(MakeRef<Saving::SaveImageOptions>()) {}

    QUIREN_SAVE_OPTIONS_VALUE(MarkdownListExportMode, ListExportMode, listExportMode_)
    QUIREN_SAVE_OPTIONS_VALUE(bool, ExportUnderlineFormatting, exportUnderlineFormatting_)
    QUIREN_SAVE_OPTIONS_VALUE(MarkdownOfficeMathExportMode, OfficeMathExportMode, officeMathExportMode_)
    QUIREN_SAVE_OPTIONS_VALUE(MarkdownExportAsHtml, ExportAsHtml, exportAsHtml_)
    QUIREN_SAVE_OPTIONS_VALUE(MarkdownEmptyParagraphExportMode, EmptyParagraphExportMode,
                              emptyParagraphExportMode_)
    QUIREN_SAVE_OPTIONS_VALUE(Saving::TableContentAlignment, TableContentAlignment, tableContentAlignment_)
    QUIREN_SAVE_OPTIONS_VALUE(MarkdownLinkExportMode, LinkExportMode, linkExportMode_)
    // Kept in the image options.
    [[nodiscard]] bool ExportImagesAsBase64() const noexcept {
        return saveImageOptions_->ExportImagesAsBase64();
    }
    void SetExportImagesAsBase64(bool value) noexcept { saveImageOptions_->SetExportImagesAsBase64(value); }
    [[nodiscard]] const String& ImagesFolder() const noexcept { return imagesFolder_; }
    void SetImagesFolder(String value) noexcept { imagesFolder_ = std::move(value); }
    [[nodiscard]] const String& ImagesFolderAlias() const noexcept { return imagesFolderAlias_; }
    void SetImagesFolderAlias(String value) noexcept { imagesFolderAlias_ = std::move(value); }
    // May be null.
    [[nodiscard]] IImageSavingCallback* ImageSavingCallback() const noexcept {
        return saveImageOptions_->ImageSavingCallback();
    }
    void SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept {
        saveImageOptions_->SetImageSavingCallback(std::move(value));
    }
    [[nodiscard]] IResourceSavingCallback* ResourceSavingCallback() const noexcept {
        return resourceSavingCallback_.Get();
    }
    void SetResourceSavingCallback(Ref<IResourceSavingCallback> value) noexcept {
        resourceSavingCallback_ = std::move(value);
    }
    [[nodiscard]] Saving::SaveImageOptions* SaveImageOptions() const noexcept {
        return saveImageOptions_.Get();
    }

private:
    Ref<Saving::SaveImageOptions> saveImageOptions_;
    Ref<IResourceSavingCallback> resourceSavingCallback_;
    String imagesFolder_ = u"";
    String imagesFolderAlias_ = u"";
    MarkdownListExportMode listExportMode_ = MarkdownListExportMode::MarkdownSyntax;
    bool exportUnderlineFormatting_ = false;
    MarkdownOfficeMathExportMode officeMathExportMode_ = MarkdownOfficeMathExportMode::Text;
    MarkdownExportAsHtml exportAsHtml_ = MarkdownExportAsHtml::None;
    MarkdownEmptyParagraphExportMode emptyParagraphExportMode_ = MarkdownEmptyParagraphExportMode::EmptyLine;
    Saving::TableContentAlignment tableContentAlignment_ = Saving::TableContentAlignment::Auto;
    MarkdownLinkExportMode linkExportMode_ = MarkdownLinkExportMode::Auto;
};

}  // namespace Quiren::Tarnel::Saving
