#include "model/saving/PdfComplianceInfo.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

PdfComplianceInfo PdfComplianceInfo::FromCompliance(PdfCompliance compliance) {
    switch (compliance) {
        case PdfCompliance::Pdf17:
            return {0, 0, 0};
        case PdfCompliance::Pdf20:
            return {1, 0, 0};
        case PdfCompliance::PdfA1a:
            return {0, 2, 0};
        case PdfCompliance::PdfA1b:
            return {0, 1, 0};
        case PdfCompliance::PdfA2a:
            return {0, 4, 0};
        case PdfCompliance::PdfA2u:
            return {0, 3, 0};
        case PdfCompliance::PdfA3a:
            return {0, 6, 0};
        case PdfCompliance::PdfA3u:
            return {0, 5, 0};
        case PdfCompliance::PdfA4:
            return {1, 7, 0};
        case PdfCompliance::PdfA4f:
            return {1, 8, 0};
        case PdfCompliance::PdfA4Ua2:
            return {1, 7, 2};
        case PdfCompliance::PdfUa1:
            return {0, 0, 1};
        case PdfCompliance::PdfUa2:
            return {1, 0, 2};
    }
    throw ArgumentOutOfRangeException(u"compliance");
}

}  // namespace Quiren::Tarnel::Saving
