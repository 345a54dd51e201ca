#include "formats/docx/reader/DocxCustomizationsReader.h"

#include <map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/util/StringUtil.h"
#include "formats/docx/reader/DocxCustomizationsEnum.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/document/KeyMap.h"

namespace Quiren::Tarnel::Docx {
namespace {

using WordML::NrxXmlUtil;

class CustomizationsReader {
public:
    explicit CustomizationsReader(DocxDocumentReader& reader)
        : reader_(reader), xml_(reader.CurrentReader()), document_(reader.LoadedDocument()) {}

    void Read() {
        const String root = xml_.LocalName();
        while (xml_.ReadChild(root)) {
            const String local = xml_.LocalName();
            if (local == u"keymaps" || local == u"keymapsBad")
                ReadKeyMaps();
            else if (local == u"toolbars")
                ReadToolbars();
            else if (local == u"acds")
                ReadAllocatedCommands();
            else
                xml_.IgnoreElementNoWarn();
        }
        BuildAllocatedCommands();
        ResolveKeyMaps();
    }

private:
    void ReadKeyMaps() {
        const String name = xml_.LocalName();
        while (xml_.ReadChild(name)) {
            if (xml_.LocalName() != u"keymap") {
                xml_.IgnoreElementNoWarn();
                continue;
            }
            auto keyMap = MakeRef<KeyMap>();
            document_.KeyMaps().push_back(keyMap);
            ReadKeyMap(*keyMap);
        }
    }

    void ReadKeyMap(KeyMap& keyMap) {
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"chmPrimary")
                keyMap.SetChmPrimary(NrxXmlUtil::HexToInt(xml_.Value()));
            else if (local == u"chmSecondary")
                keyMap.SetChmSecondary(NrxXmlUtil::HexToInt(xml_.Value()));
            else if (local == u"kcmPrimary")
                keyMap.SetKcmPrimary(NrxXmlUtil::HexToInt(xml_.Value()));
            else if (local == u"kcmSecondary")
                keyMap.SetKcmSecondary(NrxXmlUtil::HexToInt(xml_.Value()));
            else if (local == u"mask" && WordML::NrxXmlReader::XmlToBool(xml_.Value()))
                keyMap.SetType(KeyMapType::Mask);
        }
        xml_.MoveToElement();
        const String name = xml_.LocalName();
        while (xml_.ReadChild(name)) {
            const String local = xml_.LocalName();
            if (local == u"acd") {
                keyMap.SetType(KeyMapType::Allocated);
                keyMapsByCommand_.emplace_back(xml_.ReadAttribute(u"acdName", String(u"")), &keyMap);
            } else if (local == u"fci") {
                ReadFixedCommand(keyMap);
                continue;
            } else if (local == u"macro") {
                keyMap.SetType(KeyMapType::Macro);
                keyMap.SetMacroName(xml_.ReadAttribute(u"macroName", String(u"")));
            } else if (local == u"wch") {
                keyMap.SetType(KeyMapType::Character);
                keyMap.SetCharacter(
                    static_cast<char16_t>(NrxXmlUtil::HexToInt(xml_.ReadAttribute(u"val", String(u"")))));
            } else if (local == u"wll") {
                keyMap.SetType(KeyMapType::WllMacro);
                keyMap.SetMacroName(xml_.ReadAttribute(u"macroName", String(u"")));
            }
            xml_.IgnoreElementNoWarn();
        }
    }

    void ReadFixedCommand(KeyMap& keyMap) {
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"fciIndex") {
                keyMap.SetType(KeyMapType::Fixed);
                keyMap.SetFixedCommand(NrxXmlUtil::HexToInt(xml_.Value()));
            } else if (local == u"fciName") {
                keyMap.SetType(KeyMapType::Fixed);
                keyMap.SetFixedCommand(DocxCustomizationsEnum::DocxToFixedCommandIdentifier(xml_.Value()));
            } else if (local == u"swArg") {
                keyMap.SetCommandArgument(NrxXmlUtil::HexToInt(xml_.Value()));
            }
        }
        xml_.MoveToElement();
        xml_.IgnoreElementNoWarn();
    }

    void ReadToolbars() {
        const String name = xml_.LocalName();
        while (xml_.ReadChild(name)) {
            const String local = xml_.LocalName();
            if (local == u"acdManifest") {
                while (xml_.ReadChild(local)) {
                    if (xml_.LocalName() == u"acdEntry") {
                        const String entry = xml_.ReadAttribute(u"acdName", String());
                        if (!entry.IsNull())
                            manifest_.push_back(entry);
                    }
                    xml_.IgnoreElementNoWarn();
                }
            } else if (local == u"toolbarData") {
                ReadToolbarData(xml_.ReadAttribute(u"id", String(u"")));
                xml_.IgnoreElementNoWarn();
            } else {
                xml_.IgnoreElementNoWarn();
            }
        }
    }

    void ReadToolbarData(const String& relationshipId) {
        OpcPackaging::OpcPackagePart* part = reader_.GetRelationshipTargetPart(relationshipId);
        if (!part) {
            const String target = reader_.GetRelationshipTarget(relationshipId);
            throw InvalidOperationException(
                Format(u"Cannot find part '{0}'.", target.IsNull() ? String(u"") : target));
        }
        document_.SetAttachedToolbars(part->GetAsMemoryStream()->ToArray());
    }

    void ReadAllocatedCommands() {
        const String name = xml_.LocalName();
        while (xml_.ReadChild(name)) {
            if (xml_.LocalName() != u"acd") {
                xml_.IgnoreElementNoWarn();
                continue;
            }
            auto command = MakeRef<AllocatedCommand>();
            String commandName;
            while (xml_.MoveToNextAttribute()) {
                const String local = xml_.LocalName();
                if (local == u"acdName")
                    commandName = xml_.Value();
                else if (local == u"argValue")
                    command->SetArgumentValue(StringUtil::ConvertFromBase64String(xml_.Value()));
                else if (local == u"fciBasedOn")
                    command->SetBaseCommand(
                        DocxCustomizationsEnum::DocxToFixedCommandIdentifier(xml_.Value()));
                else if (local == u"fciIndexBasedOn")
                    command->SetBaseCommand(NrxXmlUtil::HexToInt(xml_.Value()));
            }
            xml_.MoveToElement();
            if (!String::IsNullOrEmpty(commandName))
                commandsByName_[commandName] = command;
            xml_.IgnoreElementNoWarn();
        }
    }

    void BuildAllocatedCommands() {
        if (manifest_.empty() || commandsByName_.empty())
            return;
        std::vector<Ref<AllocatedCommand>>& commands = document_.AllocatedCommands();
        commands.clear();
        for (const String& entry : manifest_) {
            const auto found = commandsByName_.find(entry);
            commands.push_back(found != commandsByName_.end() ? found->second : MakeRef<AllocatedCommand>());
        }
    }

    void ResolveKeyMaps() {
        // One map from name to first position keeps this linear in the manifest and key maps.
        std::map<String, int32_t> firstPosition;
        for (size_t i = 0; i < manifest_.size(); ++i)
            firstPosition.emplace(manifest_[i], static_cast<int32_t>(i));
        for (const auto& [name, keyMap] : keyMapsByCommand_) {
            const auto found = firstPosition.find(name);
            keyMap->SetAllocatedCommandIndex(found != firstPosition.end() ? found->second : -1);
        }
    }

    DocxDocumentReader& reader_;
    DocxXmlReader& xml_;
    Document& document_;
    std::vector<String> manifest_;
    std::map<String, Ref<AllocatedCommand>> commandsByName_;
    std::vector<std::pair<String, KeyMap*>> keyMapsByCommand_;
};

}  // namespace

void DocxCustomizationsReader::Read(DocxDocumentReader& reader) {
    if (!reader.SwitchToPartReaderByRelType(reader.RelTypes().Customizations()))
        return;
    CustomizationsReader(reader).Read();
    reader.RestorePartReader();
}

}  // namespace Quiren::Tarnel::Docx
