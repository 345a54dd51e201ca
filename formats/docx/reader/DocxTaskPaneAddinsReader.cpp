#include "formats/docx/reader/DocxTaskPaneAddinsReader.h"

#include <cmath>
#include <limits>

#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelationship.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/DocxEnum.h"
#include "model/document/Document.h"
#include "model/markup/WebExtension.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Common::FormatterPal;

using namespace WebExtensions;
using WordML::DocxEnum;

bool ToBool(const String& text) {
    return text == u"1" || text == u"true" || text == u"t";
}

class WebExtensionReader {
public:
    WebExtensionReader(DocxDocumentReader& reader, WebExtension& extension)
        : reader_(reader), xml_(reader.CurrentReader()), extension_(extension) {}

    void Read() {
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"id")
                extension_.SetId(xml_.Value());
            else if (local == u"frozen")
                extension_.SetIsFrozen(ToBool(xml_.Value()));
        }
        xml_.MoveToElement();
        const String root = xml_.LocalName();
        while (xml_.ReadChild(root)) {
            const String local = xml_.LocalName();
            if (local == u"reference") {
                ReadReference(*extension_.Reference());
            } else if (local == u"alternateReferences") {
                while (xml_.ReadChild(local)) {
                    if (xml_.LocalName() != u"reference") {
                        xml_.IgnoreElementNoWarn();
                        continue;
                    }
                    auto reference = MakeRef<WebExtensionReference>();
                    extension_.AlternateReferences()->Add(reference);
                    ReadReference(*reference);
                }
            } else if (local == u"properties") {
                while (xml_.ReadChild(local)) {
                    if (xml_.LocalName() == u"property") {
                        auto property = MakeRef<WebExtensionProperty>();
                        property->SetName(xml_.ReadAttribute(u"name", String()));
                        property->SetValue(xml_.ReadAttribute(u"value", String()));
                        extension_.Properties()->Add(property);
                    }
                    xml_.IgnoreElementNoWarn();
                }
            } else if (local == u"bindings") {
                while (xml_.ReadChild(local)) {
                    if (xml_.LocalName() == u"binding") {
                        auto binding = MakeRef<WebExtensionBinding>();
                        binding->SetId(xml_.ReadAttribute(u"id", String()));
                        binding->SetAppRef(xml_.ReadAttribute(u"appref", String()));
                        binding->SetBindingType(
                            static_cast<WebExtensionBindingType>(DocxEnum::DocxToWebExtensionBindingType(
                                Lower(xml_.ReadAttribute(u"type", String())))));
                        extension_.Bindings()->Add(binding);
                    }
                    xml_.IgnoreElementNoWarn();
                }
            } else if (local == u"snapshot") {
                // Pictures have no model yet to hold it.
                reader_.Warn(WarningType::DataLoss, WarningSource::Docx,
                             u"The snapshot picture of a web extension is not kept.");
                xml_.IgnoreElementNoWarn();
            } else {
                xml_.IgnoreElementNoWarn();
            }
        }
    }

private:
    static String Lower(const String& text) { return text.IsNull() ? text : text.ToLowerInvariant(); }

    void ReadReference(WebExtensionReference& reference) {
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"id")
                reference.SetId(xml_.Value());
            else if (local == u"version")
                reference.SetVersion(xml_.Value());
            else if (local == u"store")
                reference.SetStore(xml_.Value());
            else if (local == u"storeType")
                reference.SetStoreType(static_cast<WebExtensionStoreType>(
                    DocxEnum::DocxToWebExtensionStoreType(Lower(xml_.Value()))));
        }
        xml_.MoveToElement();
        xml_.IgnoreElementNoWarn();
    }

    DocxDocumentReader& reader_;
    DocxXmlReader& xml_;
    WebExtension& extension_;
};

void ReadWebExtensionRef(DocxDocumentReader& reader, TaskPane& pane) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String id = xml.ReadAttribute(u"id", String(u""));
    xml.IgnoreElementNoWarn();
    if (reader.IsExternalPackage(id)) {
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Nrx,
                    u"Reference to web extension can not be external.");
        return;
    }
    DocxXmlReader* part = reader.SwitchToPartReaderByRelId(id);
    if (!part) {
        // A reference to no relationship or to a missing part names nothing to read.
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                    Format(u"The web extension '{0}' of a task pane is missing and is skipped.", id));
        return;
    }
    WebExtensionReader(reader, *pane.WebExtension()).Read();
    reader.RestorePartReader();
}

void ReadTaskPane(DocxDocumentReader& reader, TaskPaneCollection& panes) {
    DocxXmlReader& xml = reader.CurrentReader();
    auto pane = MakeRef<TaskPane>();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        const String value = xml.Value();
        if (local == u"dockstate") {
            pane->SetDockState(
                static_cast<TaskPaneDockState>(DocxEnum::DocxToTaskPaneDockState(value.ToLowerInvariant())));
        } else if (local == u"visibility") {
            pane->SetIsVisible(ToBool(value));
        } else if (local == u"locked") {
            pane->SetIsLocked(ToBool(value));
        } else if (local == u"width") {
            const double width = FormatterPal::TryParseDoubleInvariant(value);
            pane->SetWidth(std::isnan(width) ? 0 : width);
        } else if (local == u"row") {
            // Text that is no number reads as 0 rather than failing the load.
            const int32_t row = FormatterPal::TryParseInt(value);
            pane->SetRow(row == std::numeric_limits<int32_t>::min() ? 0 : row);
        }
    }
    xml.MoveToElement();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"webextensionref")
            ReadWebExtensionRef(reader, *pane);
        else
            xml.IgnoreElementNoWarn();
    }
    panes.Add(pane);
}

}  // namespace

void DocxTaskPaneAddinsReader::Read(DocxDocumentReader& reader) {
    DocxXmlReader* xml = reader.SwitchToPackagePartReaderByRelType(reader.RelTypes().WebExtensionTaskPanes());
    if (!xml)
        return;
    TaskPaneCollection& panes = *reader.LoadedDocument().WebExtensionTaskPanes();
    const String root = xml->LocalName();
    while (xml->ReadChild(root)) {
        if (xml->LocalName() == u"taskpane")
            ReadTaskPane(reader, panes);
        else
            xml->IgnoreElementNoWarn();
    }
    reader.RestorePartReader();
}

}  // namespace Quiren::Tarnel::Docx
