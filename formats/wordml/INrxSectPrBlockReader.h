// The seam through which a paragraph or a table met inside section properties is read. Both are
// read by the DOCX readers whatever the dialect of the source, and those sit above this folder: the
// DOCX reader registers its implementation at start-up (RegisterBuiltInFormats), tests register
// doubles. Registration is meant for start-up, before any load runs.
#pragma once

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class INrxSectPrBlockReader {
public:
    virtual ~INrxSectPrBlockReader() = default;
    // Reads the current "p" element as a paragraph into the current container.
    virtual void ReadParagraph(NrxDocumentReaderBase& reader) = 0;
    // Reads the current "tbl" element as a table into the current container.
    virtual void ReadTable(NrxDocumentReaderBase& reader) = 0;
};

// The registered reader (not owned; it must outlive every load), or null. Null unregisters.
void SetSectPrBlockReader(INrxSectPrBlockReader* reader) noexcept;
[[nodiscard]] INrxSectPrBlockReader* GetSectPrBlockReader() noexcept;

}  // namespace Quiren::Tarnel::WordML
