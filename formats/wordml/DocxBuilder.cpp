#include "formats/wordml/DocxBuilder.h"

#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Shading.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/FieldNumberRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Revisions::EditRevision;
using Revisions::MoveRevision;

constexpr int32_t kMoveFrom = 0;
constexpr int32_t kMoveTo = 1;

String OneOrZero(bool value) {
    return value ? String(u"1") : String(u"0");
}

// The document properties vocabularies, {transitional, strict}; they have no place among the
// WordprocessingML namespaces.
constexpr std::u16string_view kExtendedPropertiesNs[] = {
    u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
    u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties"};
constexpr std::u16string_view kCustomPropertiesNs[] = {
    u"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties",
    u"http://purl.oclc.org/ooxml/officeDocument/customProperties"};
constexpr std::u16string_view kVariantTypesNs[] = {
    u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes",
    u"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes"};

}  // namespace

DocxBuilder::DocxBuilder(Ref<OpcPackaging::OpcPackagePart> part, bool prettyFormat,
                         Saving::OoxmlCompliance compliance, int32_t wordExtensionLevel,
                         Ref<IWarningCallback> warningCallback)
    : NrxXmlBuilder(*part->GetStream(), prettyFormat, compliance == Saving::OoxmlCompliance::Ecma376_2006),
      part_(std::move(part)),
      namespaces_(compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict),
      warningCallback_(std::move(warningCallback)),
      compliance_(compliance),
      wordExtensionLevel_(wordExtensionLevel) {}

void DocxBuilder::WriteBoolValExplicit(const String& name, bool value) {
    StartElement(name);
    WriteAttributeString(GetPrefix(name) + std::u16string_view(u"val"), OneOrZero(value));
    EndElement();
}

void DocxBuilder::WriteVal(const String& name, bool value) {
    if (value)
        WriteEmptyElement(name);
    else
        WriteBoolValExplicit(name, false);
}

void DocxBuilder::WriteAttribute(const String& name, bool value) {
    WriteAttributeString(name, OneOrZero(value));
}

void DocxBuilder::WriteAttributeIfTrue(const String& name, bool value) {
    if (value)
        WriteAttributeString(name, String(u"1"));
}

void DocxBuilder::WriteBorderCore(const String& name, const Border& border) {
    WriteElementWithAttributes(
        name, {{String(u"w:val"), DocxEnum::LineStyleToDocx(static_cast<int32_t>(border.LineStyle()))},
               {String(u"w:sz"), border.RawLineWidth()},
               {String(u"w:space"), border.RawDistanceFromText()},
               {String(u"w:color"), NrxXmlUtil::ColorToXml(border.Color())},
               {String(u"w:themeColor"), border.ThemeColorInternal()},
               {String(u"w:themeShade"), border.ThemeShade()},
               {String(u"w:themeTint"), border.ThemeTint()},
               {String(u"w:shadow"), border.Shadow() ? NrxXmlValue(String(u"1")) : NrxXmlValue()},
               {String(u"w:frame"), border.Frame() ? NrxXmlValue(String(u"1")) : NrxXmlValue()}});
}

void DocxBuilder::WriteShd(const Shading& shading) {
    if (shading.IsInherited())
        return;
    WriteElementWithAttributes(
        String(u"w:shd"),
        {{String(u"w:val"), StyleConvertUtil::TextureIndexToXml(shading.Texture(), true)},
         {String(u"w:color"), NrxXmlUtil::ColorToXml(shading.ForegroundPatternColorInternal())},
         {String(u"w:fill"), NrxXmlUtil::ColorToXml(shading.BackgroundPatternColorInternal())},
         {String(u"w:themeColor"), shading.ThemeColor()},
         {String(u"w:themeShade"), shading.ThemeShade()},
         {String(u"w:themeTint"), shading.ThemeTint()},
         {String(u"w:themeFill"), shading.ThemeFill()},
         {String(u"w:themeFillShade"), shading.ThemeFillShade()},
         {String(u"w:themeFillTint"), shading.ThemeFillTint()}});
}

void DocxBuilder::WriteRevisionStartCore(const String& name, int32_t id, const String& author,
                                         DateTime date) {
    StartElement(name);
    NrxXmlBuilder::WriteAttribute(String(u"w:id"), id);
    NrxXmlBuilder::WriteAttribute(String(u"w:author"), author);
    // The date as stored: no conversion between time zones.
    if (date != DateTime::MinValue())
        WriteAttributeString(String(u"w:date"), Common::FormatterPal::DateTimeToXmlUtc(date));
}

void DocxBuilder::WriteRevisionStartElement(const String& name, const EditRevision& revision, int32_t id) {
    WriteRevisionStartCore(name, id, revision.Author(), revision.DateTime());
    EndElement();
}

void DocxBuilder::WriteRevisionStart(const Object& revision, const String& name, int32_t id) {
    if (const auto* record = dynamic_cast<const Revisions::RevisionBase*>(&revision))
        WriteRevisionStartCore(name, id, record->Author(), record->DateTime());
    else
        WriteRevisionStartCore(name, id, String(), DateTime::MinValue());
}

void DocxBuilder::WriteRevisionStart(const EditRevision& revision, int32_t id) {
    WriteRevisionStartCore(revision.Type() == EditRevision::kDelete ? String(u"w:del") : String(u"w:ins"), id,
                           revision.Author(), revision.DateTime());
}

void DocxBuilder::WriteRevisionStart(const MoveRevision& revision, int32_t id) {
    WriteRevisionStartCore(revision.Type() == kMoveTo ? String(u"w:moveTo") : String(u"w:moveFrom"), id,
                           revision.Author(), revision.DateTime());
}

void DocxBuilder::WriteRevisionEnd() {
    EndElement();
}

void DocxBuilder::WriteStrictNumberingWarning() {
    Warn(WarningType::MinorFormattingLoss,
         Format(u"The element '{0}' is not supported by Strict Open XML Document format, discarded.",
                u"numberingChange"));
}

void DocxBuilder::WriteRevision(const Revisions::ParagraphNumberRevision& revision, int32_t id) {
    const String name = revision.IsInsertion() ? String(u"w:ins") : String(u"w:numberingChange");
    if (!revision.IsInsertion() && IsIso29500Strict()) {
        WriteStrictNumberingWarning();
        return;
    }
    WriteRevisionStartCore(name, id, revision.Author(), revision.DateTime());
    if (revision.IsNumbering())
        // GetOriginal reads the arrays through their writable accessors only.
        NrxXmlBuilder::WriteAttribute(
            String(u"w:original"),
            NrxXmlUtil::GetOriginal(const_cast<Revisions::ParagraphNumberRevision&>(revision)));
    EndElement();
}

void DocxBuilder::WriteRevision(const Revisions::FieldNumberRevision& revision, int32_t id) {
    if (IsIso29500Strict()) {
        WriteStrictNumberingWarning();
        return;
    }
    WriteRevisionStartCore(String(u"w:numberingChange"), id, revision.Author(), revision.DateTime());
    NrxXmlBuilder::WriteAttribute(String(u"w:original"), revision.Original());
    EndElement();
}

void DocxBuilder::WriteRevision(const EditRevision& revision, int32_t id) {
    WriteRevisionStartElement(revision.Type() == EditRevision::kDelete ? String(u"w:del") : String(u"w:ins"),
                              revision, id);
}

void DocxBuilder::WriteRevision(const MoveRevision& revision, int32_t id) {
    if (revision.Type() == kMoveFrom)
        WriteRevisionStartElement(String(u"w:moveFrom"), revision, id);
    else if (revision.Type() == kMoveTo)
        WriteRevisionStartElement(String(u"w:moveTo"), revision, id);
}

void DocxBuilder::WriteCellRevision(const EditRevision& revision, int32_t id) {
    WriteRevisionStartElement(
        revision.Type() == EditRevision::kDelete ? String(u"w:cellDel") : String(u"w:cellIns"), revision, id);
}

void DocxBuilder::WriteSdtRevisionStart(const EditRevision& revision, int32_t id) {
    WriteRevisionStartElement(revision.Type() == EditRevision::kDelete ? String(u"w:customXmlDelRangeStart")
                                                                       : String(u"w:customXmlInsRangeStart"),
                              revision, id);
}

void DocxBuilder::WriteSdtRevisionStart(const MoveRevision& revision, int32_t id) {
    if (revision.Type() == kMoveFrom)
        WriteRevisionStartElement(String(u"w:customXmlMoveFromRangeStart"), revision, id);
    else if (revision.Type() == kMoveTo)
        WriteRevisionStartElement(String(u"w:customXmlMoveToRangeStart"), revision, id);
}

void DocxBuilder::WriteSdtRevisionEnd(const EditRevision& revision, int32_t id) {
    WriteRevisionStartCore(revision.Type() == EditRevision::kDelete ? String(u"w:customXmlDelRangeEnd")
                                                                    : String(u"w:customXmlInsRangeEnd"),
                           id, String(), DateTime::MinValue());
    EndElement();
}

void DocxBuilder::WriteSdtRevisionEnd(const MoveRevision& revision, int32_t id) {
    if (revision.Type() != kMoveFrom && revision.Type() != kMoveTo)
        return;
    WriteRevisionStartCore(revision.Type() == kMoveFrom ? String(u"w:customXmlMoveFromRangeEnd")
                                                        : String(u"w:customXmlMoveToRangeEnd"),
                           id, String(), DateTime::MinValue());
    EndElement();
}

bool DocxBuilder::IsStylesBuilder() const {
    return part_->ContentType() == kStylesContentType;
}

void DocxBuilder::StartPart(const String& rootName) {
    AnyXmlBuilder::StartDocument(rootName);
}

void DocxBuilder::StartDocumentWithStandardNamespaces(const String& rootName) {
    StartPart(rootName);
    if (IsIso29500Up()) {
        WriteAttributeString(u"xmlns:wpc", namespaces_.WordprocessingCanvas());
        WriteWord2016SpecificNs();
        WriteMarkupCompatibilityNs();
    } else {
        WriteAttributeString(u"xmlns:ve", namespaces_.MarkupCompatibility());
    }
    WriteAttributeString(u"xmlns:o", DocxNamespaces::OfficeVml());
    WriteAttributeString(u"xmlns:r", namespaces_.Relationships());
    WriteAttributeString(u"xmlns:m", namespaces_.Math());
    WriteAttributeString(u"xmlns:v", DocxNamespaces::Vml());
    if (IsIso29500Up())
        WriteAttributeString(u"xmlns:wp14", namespaces_.DrawingMLIso29500());
    WriteAttributeString(u"xmlns:wp", namespaces_.DrawingML());
    WriteAttributeString(u"xmlns:w10", DocxNamespaces::WordVml());
    WriteAttributeString(u"xmlns:w", namespaces_.Main());
    if (IsIso29500Up())
        WriteWord2012SpecificNs();
    WriteAttributeString(u"xmlns:wne", namespaces_.WmlBeta());
    if (!IsIso29500Up())
        return;
    WriteW16Ns();
    WriteAttributeString(u"xmlns:wpg", namespaces_.WordprocessingGroup());
    WriteAttributeString(u"xmlns:wpi", namespaces_.WordprocessingInk());
    WriteAttributeString(u"xmlns:wps", namespaces_.WordrocessingShape());
    WriteIgnorableNs(true);
}

void DocxBuilder::StartFontTableDocumentPart() {
    StartPart(String(u"w:fonts"));
    WriteStandardNamespaces();
}

void DocxBuilder::StartStylesDocumentPart() {
    StartPart(String(u"w:styles"));
    WriteStandardNamespaces();
}

void DocxBuilder::StartWebSettingsDocumentPart() {
    StartPart(String(u"w:webSettings"));
    WriteStandardNamespaces();
}

void DocxBuilder::StartSettingsDocumentPart() {
    StartPart(String(u"w:settings"));
    if (IsIso29500Up())
        WriteMarkupCompatibilityNs();
    WriteAttributeString(u"xmlns:o", DocxNamespaces::OfficeVml());
    WriteAttributeString(u"xmlns:r", namespaces_.Relationships());
    WriteAttributeString(u"xmlns:m", namespaces_.Math());
    WriteAttributeString(u"xmlns:v", DocxNamespaces::Vml());
    WriteAttributeString(u"xmlns:w10", DocxNamespaces::WordVml());
    WriteAttributeString(u"xmlns:w", namespaces_.Main());
    if (IsIso29500Up()) {
        WriteWord2012SpecificNs();
        WriteW16Ns();
    }
    WriteAttributeString(u"xmlns:sl", namespaces_.SchemaLibrary());
    if (IsIso29500Up())
        WriteIgnorableNs(false);
}

void DocxBuilder::StartExtendedPropertiesDocumentPart() {
    StartPropertiesPart(kExtendedPropertiesNs[IsIso29500Strict() ? 1 : 0]);
}

void DocxBuilder::StartCustomPropertiesDocumentPart() {
    StartPropertiesPart(kCustomPropertiesNs[IsIso29500Strict() ? 1 : 0]);
}

void DocxBuilder::StartPropertiesPart(std::u16string_view vocabulary) {
    StartPart(String(u"Properties"));
    WriteAttributeString(u"xmlns", String(vocabulary));
    WriteAttributeString(u"xmlns:vt", String(kVariantTypesNs[IsIso29500Strict() ? 1 : 0]));
}

void DocxBuilder::WriteStandardNamespaces() {
    if (IsIso29500Up())
        WriteMarkupCompatibilityNs();
    WriteAttributeString(u"xmlns:r", namespaces_.Relationships());
    WriteAttributeString(u"xmlns:w", namespaces_.Main());
    if (!IsIso29500Up())
        return;
    WriteWord2012SpecificNs();
    WriteW16Ns();
    WriteIgnorableNs(false);
}

void DocxBuilder::WriteMarkupCompatibilityNs() {
    WriteAttributeString(u"xmlns:mc", namespaces_.MarkupCompatibility());
}

void DocxBuilder::WriteWord2012SpecificNs() {
    WriteAttributeString(u"xmlns:w14", namespaces_.W14Markup());
    WriteAttributeString(u"xmlns:w15", namespaces_.W15Markup());
}

void DocxBuilder::WriteWord2016SpecificNs() {
    WriteAttributeString(u"xmlns:cx", namespaces_.ChartEx());
    WriteAttributeString(u"xmlns:cx1", namespaces_.ChartEx1());
    WriteAttributeString(u"xmlns:cx2", namespaces_.ChartEx2());
    WriteAttributeString(u"xmlns:cx3", namespaces_.ChartEx3());
    WriteAttributeString(u"xmlns:cx4", namespaces_.ChartEx4());
    WriteAttributeString(u"xmlns:cx5", namespaces_.ChartEx5());
}

void DocxBuilder::WriteW16Ns() {
    if (wordExtensionLevel_ < 16)
        return;
    WriteAttributeString(u"xmlns:w16cid", namespaces_.W16Cid());
    WriteAttributeString(u"xmlns:w16se", namespaces_.W16Symex());
    if (wordExtensionLevel_ <= 16)
        return;
    WriteAttributeString(u"xmlns:w16", namespaces_.W16Markup());
    WriteAttributeString(u"xmlns:w16cex", namespaces_.W16Cex());
    WriteAttributeString(u"xmlns:w16sdtdh", namespaces_.W16Sdtdh());
}

void DocxBuilder::WriteIgnorableNs(bool includeWp14) {
    std::u16string value = u"w14 w15";
    if (includeWp14)
        value += u" wp14";
    if (wordExtensionLevel_ > 15)
        value += u" w16se w16cid";
    if (wordExtensionLevel_ > 16)
        value += u" w16 w16cex w16sdtdh";
    WriteAttributeString(u"mc:Ignorable", String(std::u16string_view(value)));
}

void DocxBuilder::WriteRelationshipId(const String& name, const String& relationshipId) {
    StartElement(name);
    WriteAttributeString(u"r:id", relationshipId);
    EndElement();
}

String DocxBuilder::GetColorString(Quiren::Drawing::DrColor color) {
    return Format(u"{0:x2}{1:x2}{2:x2}", color.R(), color.G(), color.B());
}

void DocxBuilder::Warn(WarningType type, const String& text) {
    if (warningCallback_)
        warningCallback_->Warning(MakeRef<WarningInfo>(type, WarningSource::Docx, text).Get());
}

}  // namespace Quiren::Tarnel::WordML
