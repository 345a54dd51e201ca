// What a page-per-file save (fixed HTML, SVG, page images) tells the caller's page callback about
// one page, and what the callback may change: the page's file name and its stream.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel::Saving {

class PageSavingArgs : public UserStreamArgs {
public:
    PageSavingArgs(int32_t pageIndex, String pageFileName) noexcept
        : pageIndex_(pageIndex), pageFileName_(std::move(pageFileName)) {}

    // Zero-based.
    [[nodiscard]] int32_t PageIndex() const noexcept { return pageIndex_; }
    [[nodiscard]] const String& PageFileName() const noexcept { return pageFileName_; }
    void SetPageFileName(String value) noexcept { pageFileName_ = std::move(value); }
    [[nodiscard]] Quiren::Stream* PageStream() const noexcept { return UserStream(); }
    void SetPageStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepPageStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepPageStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }

private:
    int32_t pageIndex_ = 0;
    String pageFileName_;
};

class IPageSavingCallback : public Object {
public:
    virtual void PageSaving(PageSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
