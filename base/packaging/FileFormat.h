// The library's internal file-format codes.
#pragma once

#include "base/core/Enum.h"

namespace Quiren {

#define QUIREN_FILE_FORMAT(X)                                                                               \
    X(Unknown, 0)                                                                                           \
    X(Xml, 1) X(Emf, 2) X(Wmf, 3) X(Pict, 4) X(Jpeg, 5) X(Png, 6) X(Bmp, 7) X(Tiff, 8) X(Gif, 9) X(Eps, 10) \
        X(WebP, 11) X(DocPreWord97, 12) X(Doc, 13) X(Dot, 14) X(Docx, 15) X(Docm, 16) X(Dotx, 17)           \
            X(Dotm, 18) X(WordML, 19) X(FlatOpc, 20) X(FlatOpcMacroEnabled, 21) X(FlatOpcTemplate, 22)      \
                X(FlatOpcTemplateMacroEnabled, 23) X(Odt, 24) X(Ott, 25) X(Rtf, 26) X(Html, 27)             \
                    X(HtmlFixed, 28) X(Mhtml, 29) X(Mobi, 30) X(Chm, 31) X(Epub, 32) X(Azw3, 33) X(Txt, 34) \
                        X(Markdown, 35) X(Pdf, 36) X(Xps, 37) X(OpenXps, 38) X(Svg, 39) X(XamlFixed, 40)    \
                            X(XamlFlow, 41) X(XamlFlowPack, 42) X(Ps, 43) X(Pcl, 44) X(Mov, 45) X(Ico, 46)  \
                                X(Odttf, 47) X(Xlsx, 48) X(MsWorks, 49) X(Docling, 50)
QUIREN_ENUM(FileFormat, QUIREN_FILE_FORMAT)

}  // namespace Quiren
