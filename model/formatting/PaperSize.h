// The standard paper sizes of a page setup.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_PAPER_SIZE(X)                                                                              \
    X(A3, 0)                                                                                              \
    X(A4, 1)                                                                                              \
    X(A5, 2)                                                                                              \
    X(B4, 3) X(B5, 4) X(Executive, 5) X(Folio, 6) X(Ledger, 7) X(Legal, 8) X(Letter, 9) X(EnvelopeDL, 10) \
        X(Quarto, 11) X(Statement, 12) X(Tabloid, 13) X(Paper10x14, 14) X(Paper11x17, 15)                 \
            X(Number10Envelope, 16) X(JisB4, 17) X(JisB5, 18) X(Custom, 19)
QUIREN_ENUM(PaperSize, QUIREN_PAPER_SIZE)

}  // namespace Quiren::Tarnel
