// The font sources below the public ones: the folder listing, the system's fonts and the shared
// base that reports enumeration problems as warnings.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/util/IWarningCallbackCore.h"
#include "text/fontsources/data/IFontSource.h"

namespace Quiren {

class FontSourceBaseCore : public IFontSource {
public:
    // Warnings of font enumeration: major formatting loss from the font sources.
    static constexpr int32_t kWarningKind = 1;
    static constexpr int32_t kWarningSource = 12;

    [[nodiscard]] int32_t PriorityInternal() const override { return priority_; }
    [[nodiscard]] Warnings::IWarningCallbackCore* WarningCallbackCore() const noexcept {
        return callback_.Get();
    }

    // Drops the message when there is no callback.
    static void Warn(Warnings::IWarningCallbackCore* callback, const String& message);

protected:
    FontSourceBaseCore(Ref<Warnings::IWarningCallbackCore> callback, int32_t priority)
        : callback_(std::move(callback)), priority_(priority) {}

private:
    Ref<Warnings::IWarningCallbackCore> callback_;
    int32_t priority_;
};

class FolderFontSourceCore {
public:
    FolderFontSourceCore() = delete;
    // Every file of the folder (and its subfolders when asked), sorted ordinally without case, as
    // file font data keyed by path. A problem ends the listing with one warning and no data.
    static std::vector<Ref<IFontData>> GetFolderFontData(const String& folderPath, bool scanSubfolders,
                                                         Warnings::IWarningCallbackCore* callback);
};

class SystemFontSourceCore final : public FontSourceBaseCore {
public:
    explicit SystemFontSourceCore(Ref<Warnings::IWarningCallbackCore> callback = nullptr)
        : FontSourceBaseCore(std::move(callback), 0) {}

    [[nodiscard]] std::vector<Ref<IFontData>> GetFontDataInternal() override {
        return GetSystemFontData(WarningCallbackCore());
    }

    // The fonts of the system's font folders; a problem ends the listing with one warning and no data.
    static std::vector<Ref<IFontData>> GetSystemFontData(Warnings::IWarningCallbackCore* callback);
    // The current platform's font folders, in search order; an entry may be empty.
    static Array<String> GetSystemFontsFolders();
};

}  // namespace Quiren
