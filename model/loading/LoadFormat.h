// The format of a document to load. The numbers are public: callers pass them and the binding
// writes them as constants, so they never change.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_LOAD_FORMAT(X)          \
    X(Auto, 0)                         \
    X(MsWorks, 8)                      \
    X(Doc, 10)                         \
    X(Dot, 11)                         \
    X(DocPreWord60, 12)                \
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
    X(Html, 50)                        \
    X(Mhtml, 51)                       \
    X(Mobi, 52)                        \
    X(Chm, 53)                         \
    X(Azw3, 54)                        \
    X(Epub, 55)                        \
    X(Odt, 60)                         \
    X(Ott, 61)                         \
    X(Text, 62)                        \
    X(Markdown, 63)                    \
    X(Pdf, 64)                         \
    X(Xml, 65)                         \
    X(Unknown, 255)

QUIREN_ENUM(LoadFormat, QUIREN_LOAD_FORMAT)

}  // namespace Quiren::Tarnel
