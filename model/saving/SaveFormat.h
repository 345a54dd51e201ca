// The format of a document to save. The numbers are public and differ from the load formats of the
// same name (Pdf, Text, Epub, ...), so the two are never converted by number.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_SAVE_FORMAT(X)          \
    X(Unknown, 0)                      \
    X(Doc, 10)                         \
    X(Dot, 11)                         \
    X(Docx, 20)                        \
    X(Docm, 21)                        \
    X(Dotx, 22)                        \
    X(Dotm, 23)                        \
    X(FlatOpc, 24)                     \
    X(FlatOpcMacroEnabled, 25)         \
    X(FlatOpcTemplate, 26)             \
    X(FlatOpcTemplateMacroEnabled, 27) \
    X(Rtf, 30)                         \
    X(WordML, 31)                      \
    X(Pdf, 40)                         \
    X(Xps, 41)                         \
    X(XamlFixed, 42)                   \
    X(Svg, 44)                         \
    X(HtmlFixed, 45)                   \
    X(OpenXps, 46)                     \
    X(Ps, 47)                          \
    X(Pcl, 48)                         \
    X(Html, 50)                        \
    X(Mhtml, 51)                       \
    X(Epub, 52)                        \
    X(Azw3, 53)                        \
    X(Mobi, 54)                        \
    X(Odt, 60)                         \
    X(Ott, 61)                         \
    X(Text, 70)                        \
    X(XamlFlow, 71)                    \
    X(XamlFlowPack, 72)                \
    X(Markdown, 73)                    \
    X(Xlsx, 80)                        \
    X(Docling, 81)                     \
    X(Tiff, 100)                       \
    X(Png, 101)                        \
    X(Bmp, 102)                        \
    X(Emf, 103)                        \
    X(Jpeg, 104)                       \
    X(Gif, 105)                        \
    X(Eps, 106)                        \
    X(WebP, 107)

QUIREN_ENUM(SaveFormat, QUIREN_SAVE_FORMAT)

}  // namespace Quiren::Tarnel
