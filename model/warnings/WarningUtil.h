// Raising a warning on a callback that may be missing. Every form does nothing without a
// callback; the forms that take arguments fill the format's {0}, {1}, ... placeholders first,
// and only when there is a callback to tell.
#pragma once

#include "base/core/Format.h"
#include "base/core/String.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {

class WarningUtil {
public:
    WarningUtil() = delete;

    // The text is passed as it is.
    static void Warn(IWarningCallback* callback, WarningType type, WarningSource source, const String& text);

    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Warn(IWarningCallback* callback, WarningType type,
                                                   WarningSource source, const String& format,
                                                   const Args&... args) {
        if (callback)
            Warn(callback, type, source, Format(format.View(), args...));
    }

    // An UnexpectedContent warning from an unknown source.
    template <typename... Args>
    static void WarnUnexpected(IWarningCallback* callback, const String& format, const Args&... args) {
        WarnUnexpected(callback, WarningSource::Unknown, format, args...);
    }

    template <typename... Args>
    static void WarnUnexpected(IWarningCallback* callback, WarningSource source, const String& format,
                               const Args&... args) {
        if (callback)
            Warn(callback, WarningType::UnexpectedContent, source, Format(format.View(), args...));
    }

    template <typename... Args>
    static void WarnDataLoss(IWarningCallback* callback, WarningSource source, const String& format,
                             const Args&... args) {
        if (callback)
            Warn(callback, WarningType::DataLoss, source, Format(format.View(), args...));
    }
};

}  // namespace Quiren::Tarnel
