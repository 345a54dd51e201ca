#include "formats/docx/writer/DocxCustomizationsWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/FormatterPal.h"
#include "base/xml/Base64Splitter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/KeyMap.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Common::FormatterPal;

String AcdName(int32_t index) {
    return Format(u"acd{0}", index);
}

void WriteHexIfNotZero(WordML::DocxBuilder& builder, const String& name, int32_t value) {
    if (value != 0)
        builder.WriteAttributeString(name, FormatterPal::IntToStrX4(value));
}

void WriteKeyMap(WordML::DocxBuilder& builder, const KeyMap& keyMap) {
    builder.StartElement(u"wne:keymap");
    if (keyMap.Type() == KeyMapType::Mask)
        builder.WriteAttributeString(u"wne:mask", u"1");
    WriteHexIfNotZero(builder, u"wne:chmPrimary", keyMap.ChmPrimary());
    WriteHexIfNotZero(builder, u"wne:chmSecondary", keyMap.ChmSecondary());
    WriteHexIfNotZero(builder, u"wne:kcmPrimary", keyMap.KcmPrimary());
    WriteHexIfNotZero(builder, u"wne:kcmSecondary", keyMap.KcmSecondary());
    switch (keyMap.Type()) {
        case KeyMapType::Nil:
        case KeyMapType::Mask:
            break;
        case KeyMapType::Allocated:
            builder.StartElement(u"wne:acd");
            builder.WriteAttributeString(u"wne:acdName", AcdName(keyMap.AllocatedCommandIndex()));
            builder.EndElement();
            break;
        case KeyMapType::Fixed:
            builder.StartElement(u"wne:fci");
            builder.WriteAttributeString(u"wne:fciIndex", FormatterPal::IntToStrX4(keyMap.FixedCommand()));
            builder.WriteAttributeString(u"wne:swArg", FormatterPal::IntToStrX4(keyMap.CommandArgument()));
            builder.EndElement();
            break;
        case KeyMapType::Macro:
        case KeyMapType::WllMacro:
            builder.StartElement(keyMap.Type() == KeyMapType::Macro ? String(u"wne:macro")
                                                                    : String(u"wne:wll"));
            if (!String::IsNullOrEmpty(keyMap.MacroName()))
                builder.WriteAttributeString(u"wne:macroName", keyMap.MacroName());
            builder.EndElement();
            break;
        case KeyMapType::Character:
            builder.StartElement(u"wne:wch");
            builder.WriteAttributeString(u"wne:val", FormatterPal::IntToStrX8(keyMap.Character()));
            builder.EndElement();
            break;
        default:
            throw InvalidOperationException(u"Unknown keymap type.");
    }
    builder.EndElement();
}

void WriteKeyMaps(WordML::DocxBuilder& builder, Document& document) {
    if (!document.HasKeyMaps())
        return;
    builder.StartElement(u"wne:keymaps");
    for (const Ref<KeyMap>& keyMap : document.KeyMaps())
        if (keyMap->Type() != KeyMapType::Nil)
            WriteKeyMap(builder, *keyMap);
    builder.EndElement();
}

void WriteToolbars(DocxDocumentWriter& writer, WordML::DocxBuilder& builder, Document& document) {
    if (!document.HasAllocatedCommands() && !document.HasAttachedToolbars())
        return;
    builder.StartElement(u"wne:toolbars");
    if (document.HasAllocatedCommands()) {
        builder.StartElement(u"wne:acdManifest");
        for (size_t i = 0; i < document.AllocatedCommands().size(); ++i) {
            builder.StartElement(u"wne:acdEntry");
            builder.WriteAttributeString(u"wne:acdName", AcdName(static_cast<int32_t>(i)));
            builder.EndElement();
        }
        builder.EndElement();
    }
    if (document.HasAttachedToolbars()) {
        String relationshipId;
        OpcPackaging::OpcPackagePart* part =
            writer.CreateChildPart(u"attachedToolbars.bin", u"application/vnd.ms-word.attachedToolbars",
                                   writer.RelTypes().AttachedToolbars(), builder.Part(), &relationshipId);
        const ByteArray& bytes = document.AttachedToolbars();
        part->GetStream()->Write(bytes, 0, bytes.Length());
        builder.StartElement(u"wne:toolbarData");
        builder.WriteAttributeString(u"r:id", relationshipId);
        builder.EndElement();
    }
    builder.EndElement();
}

void WriteAllocatedCommands(WordML::DocxBuilder& builder, Document& document) {
    if (!document.HasAllocatedCommands())
        return;
    builder.StartElement(u"wne:acds");
    const std::vector<Ref<AllocatedCommand>>& commands = document.AllocatedCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const AllocatedCommand& command = *commands[i];
        if (command.BaseCommand() == 0)
            continue;
        builder.StartElement(u"wne:acd");
        builder.WriteAttributeString(u"wne:argValue",
                                     Xml::Base64Splitter::Convert(command.ArgumentValue(), u"\n"));
        builder.WriteAttributeString(u"wne:acdName", AcdName(static_cast<int32_t>(i)));
        builder.WriteAttributeString(u"wne:fciIndexBasedOn", FormatterPal::IntToStrX4(command.BaseCommand()));
        builder.EndElement();
    }
    builder.EndElement();
}

}  // namespace

void DocxCustomizationsWriter::Write(DocxDocumentWriter& writer) {
    Document* document = dynamic_cast<Document*>(writer.Document());
    if (!document || !document->HasCustomizations())
        return;
    std::unique_ptr<WordML::DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        u"customizations.xml", u"application/vnd.ms-word.keyMapCustomizations+xml",
        writer.RelTypes().Customizations());
    writer.PushBuilder(*builder);
    builder->StartDocument(String(u"wne:tcg"));
    builder->WriteAttributeString(u"xmlns:r", builder->Namespaces().Relationships());
    builder->WriteAttributeString(u"xmlns:wne", builder->Namespaces().WmlBeta());
    WriteKeyMaps(*builder, *document);
    WriteToolbars(writer, *builder, *document);
    WriteAllocatedCommands(*builder, *document);
    builder->EndDocument();
    writer.PopBuilder();
}

}  // namespace Quiren::Tarnel::Docx
