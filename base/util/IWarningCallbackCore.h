// How the base layer reports recoverable problems without knowing the public document API. The
// document layer implements this with an adapter that forwards to the caller's callback; where no
// callback is set, the options hand out NullWarningCallbackCore::Instance().
#pragma once

#include <cstdint>

#include "base/core/Format.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Warnings {

// Kind codes: 0 data loss, 1 major formatting loss, 2 minor formatting loss, 3 font substitution,
// 4 unexpected content. Source codes: 1 shapes, 2 DrawingML, 3 metafiles, 4 XPS, 5 PDF, 6 images,
// 7 SVG, 8 fixed-layout HTML, 9 PostScript images, 10 PICT, 11 SVM, 12 font sources, 13 PCL.
class IWarningCallbackCore : public Object {
public:
    virtual void Warn(int32_t kindCode, int32_t sourceCode, const String& description) = 0;
    // The description is `format` with {0} filled from `argument`. An implementation that drops
    // the warning does not format it, so a faulty format never fails there.
    virtual void Warn(int32_t kindCode, int32_t sourceCode, const String& format,
                      const FormatArg& argument) = 0;
};

}  // namespace Quiren::Warnings
