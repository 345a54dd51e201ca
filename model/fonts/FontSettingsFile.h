// Opens a settings file for a load or save of font settings, hands the stream on and closes it on
// every path.
#pragma once

#include "base/core/FileStream.h"

namespace Quiren::Tarnel::Fonts {

template <typename Action>
void WithFontSettingsFile(const String& fileName, FileMode mode, FileAccess access, Action action) {
    Ref<FileStream> file = FileStream::Open(fileName, mode, access);
    try {
        action(Ref<Stream>(file));
        file->Close();
    } catch (...) {
        file->Close();
        throw;
    }
}

}  // namespace Quiren::Tarnel::Fonts
