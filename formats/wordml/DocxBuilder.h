// The XML builder of one entry of a DOCX package: booleans as "1"/"0", border elements, revision
// elements with their ids, authors and dates, and the root element of each kind of entry with the
// namespaces that the target compliance and Word extension level call for.
#pragma once

#include "base/packaging/OpcPackagePart.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel::WordML {

class DocxBuilder : public NrxXmlBuilder {
public:
    static constexpr std::u16string_view kStylesContentType =
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";

    // Writes UTF-8 without a byte-order mark into the package entry's stream.
    DocxBuilder(Ref<OpcPackaging::OpcPackagePart> part, bool prettyFormat, Saving::OoxmlCompliance compliance,
                int32_t wordExtensionLevel, Ref<IWarningCallback> warningCallback);

    [[nodiscard]] OpcPackaging::OpcPackagePart* Part() const noexcept { return part_.Get(); }
    [[nodiscard]] Saving::OoxmlCompliance OoxmlCompliance() const noexcept { return compliance_; }
    [[nodiscard]] bool IsIso29500Up() const noexcept {
        return compliance_ != Saving::OoxmlCompliance::Ecma376_2006;
    }
    [[nodiscard]] bool IsIso29500Strict() const noexcept {
        return compliance_ == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    }
    [[nodiscard]] const DocxNamespaces& Namespaces() const noexcept { return namespaces_; }
    // Stamped on "w:rsidR" by the paragraph and run writers; set per paragraph.
    String RsidR;

    void WriteBoolValExplicit(const String& name, bool value) override;
    void WriteVal(const String& name, bool value) override;
    void WriteAttribute(const String& name, bool value) override;
    void WriteAttributeIfTrue(const String& name, bool value) override;
    void WriteBorderCore(const String& name, const Border& border) override;
    // Nothing for an inherited shading.
    void WriteShd(const Shading& shading) override;
    void WriteRevisionStart(const Object& revision, const String& name, int32_t id) override;
    void WriteRevisionStart(const Revisions::EditRevision& revision, int32_t id) override;
    void WriteRevisionStart(const Revisions::MoveRevision& revision, int32_t id) override;
    void WriteRevisionEnd() override;
    // Strict documents cannot hold numbering changes: dropped with a warning.
    void WriteRevision(const Revisions::ParagraphNumberRevision& revision, int32_t id) override;
    // Strict documents cannot hold numbering changes: dropped with a warning.
    void WriteRevision(const Revisions::FieldNumberRevision& revision, int32_t id) override;
    void WriteRevision(const Revisions::EditRevision& revision, int32_t id) override;
    void WriteRevision(const Revisions::MoveRevision& revision, int32_t id) override;
    void WriteCellRevision(const Revisions::EditRevision& revision, int32_t id) override;
    void WriteSdtRevisionStart(const Revisions::EditRevision& revision, int32_t id) override;
    void WriteSdtRevisionStart(const Revisions::MoveRevision& revision, int32_t id) override;
    void WriteSdtRevisionEnd(const Revisions::EditRevision& revision, int32_t id) override;
    void WriteSdtRevisionEnd(const Revisions::MoveRevision& revision, int32_t id) override;
    [[nodiscard]] bool IsStylesBuilder() const override;
    using NrxXmlBuilder::WriteAttribute;
    using NrxXmlBuilder::WriteVal;

    // Root elements of the package entries.
    void StartDocumentWithStandardNamespaces(const String& rootName);
    void StartFontTableDocumentPart();
    void StartStylesDocumentPart();
    void StartWebSettingsDocumentPart();
    void StartSettingsDocumentPart();
    // "Properties" with the extended or custom properties vocabulary as the default namespace and
    // the variant types as "vt", strict or transitional as the compliance.
    void StartExtendedPropertiesDocumentPart();
    void StartCustomPropertiesDocumentPart();

    void WriteStandardNamespaces();
    void WriteMarkupCompatibilityNs();
    void WriteWord2012SpecificNs();
    void WriteWord2016SpecificNs();
    void WriteW16Ns();
    void WriteIgnorableNs(bool includeWp14);
    void WriteRelationshipId(const String& name, const String& relationshipId);
    // Red, green and blue as two lower-case hexadecimal digits each.
    [[nodiscard]] static String GetColorString(Quiren::Drawing::DrColor color);
    void Warn(WarningType type, const String& text);

    // The revision element written empty.
    void WriteRevisionStartElement(const String& name, const Revisions::EditRevision& revision, int32_t id);
    // Opens the element with "w:id", "w:author" when not empty and "w:date" when set (as stored).
    void WriteRevisionStartCore(const String& name, int32_t id, const String& author, DateTime date);

private:
    void StartPart(const String& rootName);
    void StartPropertiesPart(std::u16string_view vocabulary);
    void WriteStrictNumberingWarning();

    Ref<OpcPackaging::OpcPackagePart> part_;
    DocxNamespaces namespaces_;
    Ref<IWarningCallback> warningCallback_;
    Saving::OoxmlCompliance compliance_;
    int32_t wordExtensionLevel_;
};

}  // namespace Quiren::Tarnel::WordML
