// XSLT 1.0 transformation by one compiled stylesheet. Stylesheets can come from documents, so the
// processor may not write files, create folders, or read anything from files or the network (no
// document() of another resource, no xsl:import or xsl:include from outside); document('') (the
// stylesheet itself) stays available. Any error of the transformation raises XmlException.
#pragma once

#include <string>
#include <string_view>

#include "base/core/MemoryStream.h"
#include "base/core/Stream.h"

struct _xsltStylesheet;

namespace Quiren::Xml {

class XslTransform {
public:
    XslTransform() = default;
    XslTransform(const XslTransform&) = delete;
    XslTransform& operator=(const XslTransform&) = delete;
    ~XslTransform();

    // Loads the stylesheet with white space kept and compiles it; replaces an earlier one.
    void Load(std::string_view stylesheet);
    // Transforms the document (loaded with white space kept) without parameters; the bytes of the
    // result as the stylesheet's output settings ask. Without a loaded stylesheet: the
    // invalid-operation error.
    [[nodiscard]] std::string Transform(std::string_view input) const;

    // The same over streams: the stylesheet and the input are read from their start; the output
    // is written into the output stream, which is then rewound to 0.
    void Load(Stream& stylesheet);
    void TransformTo(Stream& input, Stream& output) const;
    [[nodiscard]] Ref<MemoryStream> Transform(Stream& input) const;

private:
    struct _xsltStylesheet* stylesheet_ = nullptr;
};

}  // namespace Quiren::Xml
