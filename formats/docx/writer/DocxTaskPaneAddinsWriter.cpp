#include "formats/docx/writer/DocxTaskPaneAddinsWriter.h"

#include <string_view>

#include "base/core/Format.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/markup/WebExtension.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Common::FormatterPal;

using namespace WebExtensions;
using WordML::DocxEnum;

constexpr std::u16string_view kTaskPanesNamespace =
    u"http://schemas.microsoft.com/office/webextensions/taskpanes/2010/11";
constexpr std::u16string_view kWebExtensionNamespace =
    u"http://schemas.microsoft.com/office/webextensions/webextension/2010/11";

int32_t ExtensionsVersion(DocxWriter& writer) {
    Saving::OoxmlComplianceInfo* record = writer.SaveInfo().Document().ComplianceInfo();
    return record ? record->MsWordExtensionsVersion() : 0;
}

void WriteIfNotEmpty(WordML::DocxBuilder& builder, const String& name, const String& value) {
    if (!String::IsNullOrEmpty(value))
        builder.WriteAttributeString(name, value);
}

String OrEmpty(const String& value) {
    return value.IsNull() ? String(u"") : value;
}

void WriteReference(WordML::DocxBuilder& builder, const WebExtensionReference& reference) {
    builder.StartElement(u"we:reference");
    builder.WriteAttributeString(u"id", OrEmpty(reference.Id()));
    builder.WriteAttributeString(u"version", OrEmpty(reference.Version()));
    builder.WriteAttributeString(u"store", OrEmpty(reference.Store()));
    builder.WriteAttributeString(
        u"storeType", DocxEnum::WebExtensionStoreTypeToDocx(static_cast<int32_t>(reference.StoreType())));
    builder.EndElement();
}

// Writes the add-in's part and returns the id of its relationship from the task panes part.
String WriteWebExtension(DocxWriter& writer, OpcPackaging::OpcPackagePart& taskPanesPart,
                         const WebExtension& extension) {
    const String type = writer.RelTypes().WebExtension();
    const String name = Format(u"webextension{0}.xml", writer.GetNextEmbeddedPartNumber(type));
    DocxWriter::CheckPartName(OpcPackaging::OpcPackageBase::MakeAbsolute(taskPanesPart.Name(), name));
    String relationshipId;
    OpcPackaging::OpcPackagePart* part = writer.Package().CreateChildPart(
        &taskPanesPart, name, u"application/vnd.ms-office.webextension+xml", type, &relationshipId);
    std::unique_ptr<WordML::DocxBuilder> builder = writer.MakeBuilder(*part, ExtensionsVersion(writer));
    builder->StartDocument(String(u"we:webextension"));
    builder->WriteAttributeString(u"xmlns:we", String(kWebExtensionNamespace));
    builder->WriteAttributeString(u"id", OrEmpty(extension.Id()));
    if (extension.IsFrozen())
        builder->WriteAttributeString(u"frozen", u"1");
    WriteReference(*builder, *extension.Reference());
    builder->StartElement(u"we:alternateReferences");
    for (int32_t i = 0; i < extension.AlternateReferences()->Count(); ++i)
        WriteReference(*builder, *extension.AlternateReferences()->Item(i));
    builder->EndElement();
    builder->StartElement(u"we:properties");
    for (int32_t i = 0; i < extension.Properties()->Count(); ++i) {
        const WebExtensionProperty& property = *extension.Properties()->Item(i);
        if (String::IsNullOrEmpty(property.Name()) && String::IsNullOrEmpty(property.Value()))
            continue;
        builder->StartElement(u"we:property");
        WriteIfNotEmpty(*builder, u"name", property.Name());
        WriteIfNotEmpty(*builder, u"value", property.Value());
        builder->EndElement();
    }
    builder->EndElement();
    builder->StartElement(u"we:bindings");
    for (int32_t i = 0; i < extension.Bindings()->Count(); ++i) {
        const WebExtensionBinding& binding = *extension.Bindings()->Item(i);
        builder->StartElement(u"we:binding");
        WriteIfNotEmpty(*builder, u"id", binding.Id());
        builder->WriteAttributeString(
            u"type", DocxEnum::WebExtensionBindingTypeToDocx(static_cast<int32_t>(binding.BindingType())));
        WriteIfNotEmpty(*builder, u"appref", binding.AppRef());
        builder->EndElement();
    }
    builder->EndElement();
    // FIXME: the snapshot picture is written once pictures have a model; until then it is empty.
    builder->StartElement(u"we:snapshot");
    builder->EndElement();
    builder->EndDocument();
    return relationshipId;
}

}  // namespace

void DocxTaskPaneAddinsWriter::Write(DocxWriter& writer) {
    TaskPaneCollection& panes = *writer.SaveInfo().Document().WebExtensionTaskPanes();
    if (panes.Count() == 0)
        return;
    OpcPackaging::OpcPackagePart* part = writer.Package().CreateChildPart(
        nullptr, u"/word/webextensions/taskpanes.xml", u"application/vnd.ms-office.webextensiontaskpanes+xml",
        writer.RelTypes().WebExtensionTaskPanes());
    std::unique_ptr<WordML::DocxBuilder> builder = writer.MakeBuilder(*part, ExtensionsVersion(writer));
    builder->StartDocument(String(u"wetp:taskpanes"));
    builder->WriteAttributeString(u"xmlns:wetp", String(kTaskPanesNamespace));
    for (int32_t i = 0; i < panes.Count(); ++i) {
        const TaskPane& pane = *panes.Item(i);
        const String relationshipId = WriteWebExtension(writer, *part, *pane.WebExtension());
        builder->StartElement(u"wetp:taskpane");
        builder->WriteAttributeString(
            u"dockstate", DocxEnum::TaskPaneDockStateToDocx(static_cast<int32_t>(pane.DockState())));
        if (pane.IsLocked())
            builder->WriteAttributeString(u"locked", u"1");
        builder->WriteAttributeString(u"visibility", pane.IsVisible() ? String(u"1") : String(u"0"));
        builder->WriteAttributeString(u"width", FormatterPal::DoubleToStr2Decimals(pane.Width()));
        builder->WriteAttributeString(u"row", FormatterPal::IntToStr(pane.Row()));
        builder->StartElement(u"wetp:webextensionref");
        builder->WriteAttributeString(u"xmlns:r", builder->Namespaces().Relationships());
        builder->WriteAttributeString(u"r:id", relationshipId);
        builder->EndElement();
        builder->EndElement();
    }
    builder->EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
