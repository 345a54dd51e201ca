// Which part of the library raised a warning. The numbers are public constants and never change.
// Metafile, Xps, Pdf and Svm take the lowest numbers left free by the others (3, 5, 6, 7).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_WARNING_SOURCE(X) \
    X(Unknown, 0)                \
    X(Layout, 1)                 \
    X(DrawingML, 2)              \
    X(Metafile, 3)               \
    X(Shapes, 4)                 \
    X(Xps, 5)                    \
    X(Pdf, 6)                    \
    X(Svm, 7)                    \
    X(Image, 8)                  \
    X(Docx, 9)                   \
    X(Doc, 10)                   \
    X(Rtf, 12)                   \
    X(WordML, 13)                \
    X(Nrx, 14)                   \
    X(Odt, 15)                   \
    X(Html, 16)                  \
    X(Validator, 17)             \
    X(Xaml, 18)                  \
    X(MathML, 20)                \
    X(Font, 21)                  \
    X(Svg, 22)                   \
    X(Markdown, 23)              \
    X(Chm, 24)                   \
    X(Epub, 25)                  \
    X(Xml, 26)                   \
    X(Xlsx, 27)                  \
    X(Docling, 28)
QUIREN_ENUM(WarningSource, QUIREN_WARNING_SOURCE)

}  // namespace Quiren::Tarnel
