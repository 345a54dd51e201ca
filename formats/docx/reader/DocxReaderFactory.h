// The graph of DOCX element readers, built once on first use and shared by every load (the readers
// hold no per-load state), and the making of the document readers that use it.
#pragma once

#include <memory>

#include "base/core/Object.h"

namespace Quiren::OpcPackaging {
class OpcPackageBase;
class OpcPackagePart;
}  // namespace Quiren::OpcPackaging
namespace Quiren::Tarnel {
class Document;
}
namespace Quiren::Tarnel::BuildingBlocks {
class GlossaryDocument;
}
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::WordML {
class NrxCellPrReaderBase;
class NrxMailMergePrReaderBase;
class NrxCellReaderBase;
class NrxDocumentReaderBase;
class NrxParaPrReaderBase;
class NrxParaReaderBase;
class NrxRunPrReaderBase;
class NrxRunReaderBase;
class NrxSectPrReaderBase;
class NrxStoryReaderBase;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxAnnotationReader;
class DocxDocumentReader;
class DocxGlossaryReader;
class DocxMathReader;

class DocxReaderFactory {
public:
    DocxReaderFactory() = delete;

    // A reader of the main document part over `part` of the package.
    [[nodiscard]] static std::unique_ptr<DocxDocumentReader> CreateDocumentReader(
        OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part, Document& document,
        Ref<Loading::LoadOptions> loadOptions, Ref<Saving::OoxmlComplianceInfo> complianceInfo);

    // A reader of the glossary part `part` into `glossary`, which must know its main document;
    // `complianceInfo` is the main document's record, so that the glossary marks it too.
    [[nodiscard]] static std::unique_ptr<DocxGlossaryReader> CreateGlossaryReader(
        OpcPackaging::OpcPackageBase& package, OpcPackaging::OpcPackagePart& part,
        BuildingBlocks::GlossaryDocument& glossary, Ref<Loading::LoadOptions> loadOptions,
        Ref<Saving::OoxmlComplianceInfo> complianceInfo);

    [[nodiscard]] static WordML::NrxRunPrReaderBase& RunPrReader();
    [[nodiscard]] static WordML::NrxParaPrReaderBase& ParaPrReader();
    [[nodiscard]] static WordML::NrxStoryReaderBase& StoryReader();
    [[nodiscard]] static WordML::NrxRunReaderBase& RunReader();
    [[nodiscard]] static WordML::NrxSectPrReaderBase& SectPrReader();
    [[nodiscard]] static WordML::NrxCellReaderBase& CellReader();
    [[nodiscard]] static WordML::NrxCellPrReaderBase& CellPrReader();
    [[nodiscard]] static WordML::NrxParaReaderBase& ParaReader();
    // The revision marks reader, for the static table and row property readers.
    [[nodiscard]] static const DocxAnnotationReader& AnnotationReader();
    [[nodiscard]] static const WordML::NrxMailMergePrReaderBase& MailMergePrReader();
    // A new math reader over `reader` with the shared run-properties, inline and revision readers.
    [[nodiscard]] static std::unique_ptr<DocxMathReader> CreateMathReader(
        WordML::NrxDocumentReaderBase& reader);
};

}  // namespace Quiren::Tarnel::Docx
