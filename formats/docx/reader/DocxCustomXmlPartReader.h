// Reads the custom XML data store of a package: every part the main document part reaches by a
// custom XML relationship becomes a custom XML part of the document, with the id and schemas of
// its properties part.
#pragma once

namespace Quiren::Tarnel {
class IWarningCallback;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxCustomXmlPartReader {
public:
    DocxCustomXmlPartReader() = delete;

    // Takes the relationships of the main part in their order. A target that names no part raises
    // InvalidOperationException "Cannot find part '{0}'." (the load fails); a target that climbs
    // out of the package or is no part name is passed over with a DataLoss warning, and so are
    // external targets (silently) and parts whose content type is not "application/xml" (ink,
    // for one). A part without properties part gets a new braceless lower-case GUID as id and the
    // DataLoss warning "Custom XML part properties are missed for {0}." to `callback` (may be
    // null).
    static void Read(DocxDocumentReader& reader, IWarningCallback* callback);
};

}  // namespace Quiren::Tarnel::Docx
