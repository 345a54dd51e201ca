// The PDF version and the PDF/A or PDF/UA conformance a PDF save aims at.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_PDF_COMPLIANCE(X)                                                                           \
    X(Pdf17, 0)                                                                                            \
    X(Pdf20, 1)                                                                                            \
    X(PdfA1a, 2) X(PdfA1b, 3) X(PdfA2a, 4) X(PdfA2u, 5) X(PdfA3a, 6) X(PdfA3u, 7) X(PdfA4, 8) X(PdfA4f, 9) \
        X(PdfA4Ua2, 10) X(PdfUa1, 11) X(PdfUa2, 12)
QUIREN_ENUM(PdfCompliance, QUIREN_PDF_COMPLIANCE)

}  // namespace Quiren::Tarnel::Saving
