// The PDF version and the PDF/A and PDF/UA levels a PDF save aims at, as the PDF writer reads
// them. Levels: PDF/A 0 none, 1 A-1b, 2 A-1a, 3 A-2u, 4 A-2a, 5 A-3u, 6 A-3a, 7 A-4, 8 A-4f;
// PDF/UA 0 none, 1 UA-1, 2 UA-2. Version 0 is PDF 1.7, 1 is PDF 2.0.
#pragma once

#include <cstdint>

#include "model/saving/PdfCompliance.h"

namespace Quiren::Tarnel::Saving {

struct PdfComplianceInfo {
    int32_t version = 0;
    int32_t pdfALevel = 0;
    int32_t pdfUaLevel = 0;

    // Any value outside the named set raises ArgumentOutOfRangeException naming "compliance".
    [[nodiscard]] static PdfComplianceInfo FromCompliance(PdfCompliance compliance);

    [[nodiscard]] bool IsPdfA() const noexcept { return pdfALevel != 0; }
    [[nodiscard]] bool IsPdfUa() const noexcept { return pdfUaLevel != 0; }
    // The "a" levels and PDF/UA ask for tagged content.
    [[nodiscard]] bool LogicalStructureRequired() const noexcept {
        return pdfALevel == 2 || pdfALevel == 4 || pdfALevel == 6 || IsPdfUa();
    }
    friend bool operator==(const PdfComplianceInfo&, const PdfComplianceInfo&) = default;
};

}  // namespace Quiren::Tarnel::Saving
