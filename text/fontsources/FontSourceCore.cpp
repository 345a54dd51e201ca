#include "text/fontsources/FontSourceCore.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/io/FsPathUtil.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/StringViewUtil.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {

namespace {

void SortPathsIgnoringCase(std::vector<String>& paths) {
    std::stable_sort(paths.begin(), paths.end(), [](const String& a, const String& b) {
        return String::CompareOrdinalIgnoreCase(a, b) < 0;
    });
}

std::vector<String> ListFolderFiles(const String& folder, bool recursive) {
    Ref<Collections::StringList> files = IO::FsPathUtil::GetFilesFromFolder(folder, recursive);
    return std::vector<String>(files->begin(), files->end());
}

bool PathExists(const String& path, bool folder) {
    std::error_code error;
    std::filesystem::path p(path.ToUtf8());
    return folder ? std::filesystem::is_directory(p, error) : std::filesystem::exists(p, error);
}

String ExceptionMessage(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return String::FromUtf8(error.what());
}

std::vector<Ref<IFontData>> WindowsFontData() {
    std::vector<Ref<IFontData>> result;
    String fontsFolder = Common::SystemPal::GetWindowsFontsFolder();
    if (fontsFolder.IsEmpty() || !PathExists(fontsFolder, true))
        return result;
    std::vector<String> ordered;
    std::unordered_set<std::u16string_view, IgnoreCaseHash, IgnoreCaseEqual> seen;
    auto add = [&](const String& path) {
        if (seen.insert(path.View()).second)
            ordered.push_back(path);
    };
    std::vector<String> own = ListFolderFiles(fontsFolder, false);
    for (const String& path : own)
        add(path);
    // The registry stand-in already roots relative names in the fonts folder.
    std::vector<String> registry = Common::SystemPal::GetRegistryFontPaths();
    for (const String& path : registry)
        add(path);
    for (const String& path : ordered)
        if (!path.IsEmpty() && PathExists(path, false))
            result.push_back(MakeRef<FileFontData>(path));
    return result;
}

}  // namespace

void FontSourceBaseCore::Warn(Warnings::IWarningCallbackCore* callback, const String& message) {
    if (callback != nullptr)
        callback->Warn(kWarningKind, kWarningSource, message);
}

std::vector<Ref<IFontData>> FolderFontSourceCore::GetFolderFontData(
    const String& folderPath, bool scanSubfolders, Warnings::IWarningCallbackCore* callback) {
    std::vector<Ref<IFontData>> result;
    if (folderPath.IsEmpty())
        return result;
    try {
        std::vector<String> paths = ListFolderFiles(folderPath, scanSubfolders);
        SortPathsIgnoringCase(paths);
        result.reserve(paths.size());
        for (const String& path : paths)
            result.push_back(MakeRef<FileFontData>(path));
    } catch (const std::exception& error) {
        result.clear();
        FontSourceBaseCore::Warn(callback, Format(u"Error loading font from the folder \"{0}\": {1}",
                                                  folderPath, ExceptionMessage(error)));
    }
    return result;
}

std::vector<Ref<IFontData>> SystemFontSourceCore::GetSystemFontData(
    Warnings::IWarningCallbackCore* callback) {
    try {
        if (PlatformUtilPal::IsWindows())
            return WindowsFontData();
        std::vector<Ref<IFontData>> result;
        Array<String> folders = GetSystemFontsFolders();
        for (const String& folder : folders) {
            if (folder.IsEmpty() || !PathExists(folder, true))
                continue;
            std::vector<String> paths = ListFolderFiles(folder, true);
            SortPathsIgnoringCase(paths);
            for (const String& path : paths)
                result.push_back(MakeRef<FileFontData>(path));
        }
        return result;
    } catch (const std::exception& error) {
        Warn(callback, Format(u"Error loading font from system folder: {0}", ExceptionMessage(error)));
        return {};
    }
}

Array<String> SystemFontSourceCore::GetSystemFontsFolders() {
    switch (PlatformUtilPal::GetPlatform()) {
        case PlatformUtilPal::kWindows:
            return {Common::SystemPal::GetWindowsFontsFolder()};
        case PlatformUtilPal::kLinux:
            return Common::SystemPal::GetLinuxFontFolders();
        case PlatformUtilPal::kMacOS:
            return Common::SystemPal::GetMacOSFontsFolder();
        case PlatformUtilPal::kAndroid:
            return Common::SystemPal::GetAndroidFontFolders();
        case PlatformUtilPal::kIOS:
            return Common::SystemPal::GetIosFontsFolder();
        default:
            return Array<String>(0);
    }
}

}  // namespace Quiren
