#include "formats/docx/reader/DocxNumberingReader.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/platform/FormatterPal.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxPartReaderScope.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNumberingEnum.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Docx {

using Lists::List;
using Lists::ListCollection;
using Lists::ListDef;
using Lists::ListLevel;
using Lists::ListLevelOverride;
using Lists::ListType;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;
using WordML::NrxXmlUtil;

namespace {

// The Word extension version whose markup "restartNumberingAfterBreak" is.
constexpr int32_t kRestartAfterBreakVersion = 15;

// The document whose compliance record the numbering marks: a glossary's main document.
Document& NumberingComplianceDocument(DocumentBase& document) {
    auto* glossary = dynamic_cast<BuildingBlocks::GlossaryDocument*>(&document);
    if (glossary && glossary->MainDocument())
        return *glossary->MainDocument();
    return *document.FetchDocument();
}

// One read of one numbering part: the reader's per-load state plus what only this part needs.
class NumberingPartReader {
public:
    explicit NumberingPartReader(NrxDocumentReaderBase& reader)
        : reader_(reader),
          xml_(reader.XmlReader()),
          lists_(*reader.Document()->Lists()),
          definitionsById_(lists_.ListDefsById()) {}

    void Read() {
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth)) {
            const String local = xml_.LocalName();
            if (local == u"numPicBullet")
                ReadNumPicBullet();
            else if (local == u"abstractNum")
                ReadAbstractNum();
            else if (local == u"num")
                ReadNum();
            else if (local == u"numIdMacAtCleanup")
                lists_.SetNumIdMacAtCleanup(xml_.ReadIntVal());
            else
                xml_.IgnoreElementNoWarn();
        }
        ValidateOverrides();
    }

private:
    void ReadNumPicBullet() {
        // The position among the bullets read stands for the bullet's id; the first of an id wins.
        pictureBulletPositions_.emplace(xml_.ReadIntAttribute(u"numPicBulletId", 0), pictureBulletCount_++);
        xml_.IgnoreElementNoWarn();
        reader_.Warn(WarningType::DataLoss, WarningSource::Docx,
                     u"Picture bullets are not loaded yet; the list levels keep their text labels.");
    }

    // What an "abstractNum" says before its definition is made (at its first level or its end).
    struct AbstractNumHeader {
        Ref<ListDef> definition;
        ListType type = ListType::HybridMultiLevel;
        int32_t templateCode = 0;
        int32_t listDefId = 0;
        bool hasNsid = false;
        String name;
        String styleLink;
        int32_t levelsRead = 0;  // levels read or reset

        ListDef& Definition(DocumentBase* document) {
            if (!definition) {
                definition = MakeRef<ListDef>(document, listDefId, type, templateCode);
                definition->SetName(name);
            }
            return *definition;
        }
    };

    void ReadAbstractNum() {
        const String idText = xml_.ReadAttribute(u"abstractNumId", String());
        const int32_t abstractNumId = idText.IsNull() ? 0 : TruncatedInt(idText);
        bool restartAtEachSection = false;
        const String restart = xml_.ReadAttribute(u"restartNumberingAfterBreak", String());
        if (!restart.IsNull()) {
            restartAtEachSection = NrxXmlReader::XmlToBool(restart);
            Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(
                NumberingComplianceDocument(*reader_.Document()), kRestartAfterBreakVersion);
        }
        auto& byAbstractNumId = reader_.AbstractNumIdToListDef();
        if (abstractNumId == 0 && byAbstractNumId.count(0)) {
            xml_.IgnoreElementNoWarn();
            return;
        }
        AbstractNumHeader header;
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth))
            ReadAbstractNumChild(header);

        // A definition of an id already held stands for this one.
        auto existing = definitionsById_.find(header.hasNsid ? header.listDefId : 0);
        if (existing != definitionsById_.end()) {
            byAbstractNumId[abstractNumId] = Ref<ListDef>(existing->second);
            return;
        }
        ListDef& definition = header.Definition(reader_.Document());
        if (!header.hasNsid) {
            definition.SetListDefId(ListCollection::MakeUniqueListDefId(
                [this](int32_t id) { return definitionsById_.count(id) != 0; }, nullptr));
        }
        if (!header.styleLink.IsNull())
            definition.SetListStyleIstd(reader_.ResolveStyleIdToIstd(header.styleLink, ListDef::kNoListIstd));
        definition.SetIsRestartAtEachSection(restartAtEachSection);
        definitionsById_.emplace(definition.ListDefId(), &definition);
        lists_.AddListDef(header.definition);
        byAbstractNumId[abstractNumId] = header.definition;
    }

    // Once the definition is made, only its id and style link can still change.
    void ReadAbstractNumChild(AbstractNumHeader& header) {
        const String local = xml_.LocalName();
        const bool made = header.definition != nullptr;
        if (local == u"nsid") {
            const int32_t id = NrxXmlUtil::TryHexToInt(xml_.ReadVal());
            if (!made || id != kUnreadableHex) {
                header.listDefId = id;
                if (made)
                    header.definition->SetListDefId(id);
            }
            header.hasNsid = true;
        } else if (local == u"multiLevelType") {
            if (!made)
                header.type = WordML::DocxNumberingEnum::DocxToListType(xml_.ReadVal());
        } else if (local == u"tmpl") {
            const String value = xml_.ReadVal();
            const int32_t code = value.IsNull() ? 0 : NrxXmlUtil::Hex8ToInt(value);
            if (!made)
                header.templateCode = code;
        } else if (local == u"name") {
            if (!made)
                header.name = xml_.ReadVal();
        } else if (local == u"styleLink" || local == u"numStyleLink") {
            header.styleLink = xml_.ReadVal();
        } else if (local == u"lvl") {
            ReadDefinitionLevel(header.Definition(reader_.Document()), header.levelsRead);
        } else {
            xml_.IgnoreElementNoWarn();
        }
    }

    // One "lvl" of a definition; `levelsRead` counts the levels read or reset so far.
    void ReadDefinitionLevel(ListDef& definition, int32_t& levelsRead) {
        const int32_t ilvl = xml_.ReadIntAttribute(u"ilvl", 0);
        if (definition.ListType() == ListType::SingleLevel && ilvl > 0) {
            xml_.IgnoreElementNoWarn();
            return;
        }
        ListLevel& first = *definition.Levels()->Item(0);
        if (ilvl == -1 && levelsRead > 0) {
            // A later level -1 takes the number off the first level.
            first.SetNumberStyle(NumberStyle::None);
            first.SetNumberFormatSafe(String(u""));
            first.SetParaPr(ParaPr::Create());
            xml_.IgnoreElementNoWarn();
            ++levelsRead;
            return;
        }
        const int32_t count = definition.Levels()->Count();
        ReadNumLevel(ilvl >= 0 && ilvl < count ? *definition.Levels()->Item(ilvl) : first);
        ++levelsRead;
    }

    // The attributes and children of a "lvl"; true when it had a "start".
    bool ReadNumLevel(ListLevel& level) {
        const String tentative = xml_.ReadAttribute(u"tentative", String());
        if (!tentative.IsNull())
            level.SetIsTentative(NrxXmlReader::XmlToBool(tentative));
        // Checked like "tmpl" but not kept.
        const String tplc = xml_.ReadAttribute(u"tplc", String());
        if (!tplc.IsNull())
            (void)NrxXmlUtil::Hex8ToInt(tplc);
        level.SetStartAtSafe(0);
        bool hadStart = false;
        ReadLevelChildren(level, hadStart);
        return hadStart;
    }

    void ReadLevelChildren(ListLevel& level, bool& hadStart) {
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth))
            ReadLevelChild(level, hadStart);
    }

    void ReadLevelChild(ListLevel& level, bool& hadStart) {
        const String local = xml_.LocalName();
        const std::u16string_view n = local.View();
        if (n == u"start") {
            hadStart = true;
            level.SetStartAtSafe(xml_.ReadIntVal());
        } else if (n == u"numFmt") {
            ReadNumFmt(level);
        } else if (n == u"lvlRestart") {
            // Counted from 1 in the markup; the lowest integer cannot be lowered.
            const int32_t restart = xml_.ReadIntVal();
            if (restart != INT32_MIN)
                level.SetRestartAfterLevelSafe(restart - 1);
        } else if (n == u"pStyle") {
            level.SetParaStyleIstd(reader_.ResolveStyleIdToIstd(xml_.ReadVal(), ListLevel::kNoStyleIstd));
        } else if (n == u"isLgl") {
            level.SetIsLegal(xml_.ReadBoolVal());
        } else if (n == u"suff") {
            level.SetTrailingCharacter(
                WordML::DocxNumberingEnum::DocxToListTrailingCharacter(xml_.ReadVal()));
        } else if (n == u"lvlText") {
            ReadLevelText(level);
        } else if (n == u"lvlPicBulletId") {
            const int32_t id = xml_.ReadIntVal();
            auto position = pictureBulletPositions_.find(id);
            level.SetPictureBulletId(position == pictureBulletPositions_.end() ? id : position->second);
        } else if (n == u"legacy") {
            ReadLegacy(level);
        } else if (n == u"lvlJc") {
            level.SetAlignment(WordML::DocxNumberingEnum::DocxToListLevelAlignment(xml_.ReadVal(),
                                                                                   reader_.ComplianceInfo()));
        } else if (n == u"pPr") {
            DocxReaderFactory::ParaPrReader().Read(reader_, *level.ParaPr(), *level.RunPr());
        } else if (n == u"rPr") {
            DocxReaderFactory::RunPrReader().Read(reader_, *level.RunPr());
        } else if (n == u"AlternateContent") {
            ReadAlternateContent(level, hadStart);
        } else {
            xml_.IgnoreElementNoWarn();
        }
    }

    void ReadNumFmt(ListLevel& level) {
        const String value = xml_.ReadVal();
        level.SetNumberStyle(static_cast<NumberStyle>(WordML::DocxEnum::DocxToNumberStyle(value)));
        if (value == u"custom")
            level.SetCustomNumberStyle(xml_.ReadAttribute(u"format", String(u"")));
    }

    void ReadLevelText(ListLevel& level) {
        const String isNull = xml_.ReadAttribute(u"null", String());
        const String value =
            isNull.IsNull() || !NrxXmlReader::XmlToBool(isNull) ? xml_.ReadVal() : String(u"");
        if (value.IsNull())
            return;
        level.SetNumberFormatSafe(NrxXmlUtil::XmlToListLevel(value));
        // An empty label given on purpose is written back as such.
        if (value.IsEmpty())
            level.SetIsNumberFormatExplicit(true);
    }

    void ReadLegacy(ListLevel& level) {
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"legacy")
                level.SetLegacy(xml_.ValueAsBool());
            else if (local == u"legacySpace")
                level.SetLegacySpace(xml_.GetValueAsTwips(reader_.ComplianceInfo()));
            else if (local == u"legacyIndent")
                level.SetLegacyIndent(xml_.GetValueAsTwips(reader_.ComplianceInfo()));
        }
        xml_.MoveToElement();
        xml_.IgnoreElementNoWarn();
    }

    // Markup compatibility inside a level: the first Choice whose requirement we know is read as
    // level children; the Fallback only when no Choice was read.
    void ReadAlternateContent(ListLevel& level, bool& hadStart) {
        NrxDocumentReaderBase::NestingGuard guard(reader_);
        bool choiceTaken = false;
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth)) {
            const String local = xml_.LocalName();
            if (local == u"Choice") {
                if (choiceTaken)
                    xml_.IgnoreElementNoWarn();
                else
                    choiceTaken = ReadChoice(level, hadStart);
            } else if (local == u"Fallback") {
                if (choiceTaken)
                    xml_.IgnoreElementNoWarn();
                else
                    ReadLevelChildren(level, hadStart);
            } else {
                xml_.IgnoreElement(WarningType::UnexpectedContent, WarningSource::Docx, local);
            }
        }
    }

    bool ReadChoice(ListLevel& level, bool& hadStart) {
        String requirement;
        while (xml_.MoveToNextAttribute()) {
            const String local = xml_.LocalName();
            if (local == u"Requires")
                requirement = xml_.Value();
            else
                xml_.Warn(WarningType::UnexpectedContent, WarningSource::Docx, local);
        }
        xml_.MoveToElement();
        if (String::IsNullOrEmpty(requirement) ||
            !WordML::NrxRunReaderBase::IsAllowedChoiceRequirement(xml_.LookupNamespace(requirement))) {
            xml_.IgnoreElementNoWarn();
            return false;
        }
        ReadLevelChildren(level, hadStart);
        return true;
    }

    void ReadNum() {
        const int32_t numId = xml_.ReadIntAttribute(u"numId", 0);
        Ref<List> list(lists_.GetListByListId(numId));
        const bool isNew = !list;
        if (isNew)
            list = MakeRef<List>(reader_.Document(), numId);
        list->SetDurableId(xml_.ReadIntAttribute(u"durableId", 0));
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth)) {
            const String local = xml_.LocalName();
            if (local == u"abstractNumId") {
                auto& byAbstractNumId = reader_.AbstractNumIdToListDef();
                auto found = byAbstractNumId.find(xml_.ReadIntVal());
                if (found != byAbstractNumId.end()) {
                    list->SetListDefId(found->second->ListDefId());
                    list->ClearListDefCache();
                }
            } else if (local == u"lvlOverride") {
                ReadLevelOverride(*list);
            } else {
                xml_.IgnoreElementNoWarn();
            }
        }
        if (isNew)
            lists_.AddList(list);
        if (listsRead_.insert(list.Get()).second)
            listsInOrder_.push_back(list);
    }

    void ReadLevelOverride(List& list) {
        // A level number outside the levels names the first level (as in a definition).
        const int32_t ilvl = ListLevel::MakeLevelNumberValid(xml_.ReadIntAttribute(u"ilvl", 0));
        auto levelOverride = MakeRef<ListLevelOverride>(reader_.Document(), ilvl);
        bool levelHadStart = false;
        const int32_t depth = xml_.ElementDepth();
        while (xml_.ReadChildAtDepth(depth)) {
            const String local = xml_.LocalName();
            if (local == u"startOverride") {
                levelOverride->SetStartAt(xml_.ReadIntVal());
                levelOverride->SetIsStartAtOverride(true);
            } else if (local == u"lvl") {
                levelOverride->SetIsFormattingOverride(true);
                levelHadStart = ReadNumLevel(*levelOverride->ListLevel());
            } else {
                xml_.IgnoreElementNoWarn();
            }
        }
        if (!levelHadStart && levelOverride->IsStartAtOverride() &&
            ListLevel::IsStartAtValid(levelOverride->StartAt()))
            levelOverride->ListLevel()->SetStartAt(levelOverride->StartAt());
        list.Overrides()->Add(levelOverride);
    }

    // Once any override of a list restarts its level, the others restart theirs at 0. Done once
    // per list after the whole entry (two "num" of one id add to one list), which gives what checking
    // after each "num" gives without walking a long override list again for each.
    void ValidateOverrides() {
        for (const Ref<List>& list : listsInOrder_) {
            if (!HasOverriddenStartAt(*list))
                continue;
            for (const Ref<ListLevelOverride>& levelOverride : *list->Overrides()) {
                if (levelOverride->IsStartAtOverride())
                    continue;
                levelOverride->SetStartAt(0);
                levelOverride->SetIsStartAtOverride(true);
            }
        }
    }

    static bool HasOverriddenStartAt(const List& list) {
        for (const Ref<ListLevelOverride>& levelOverride : *list.Overrides())
            if (levelOverride->IsStartAtOverride())
                return true;
        return false;
    }

    // A 64-bit integer cut to its low 32 bits.
    static int32_t TruncatedInt(const String& text) {
        return static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<uint64_t>(Common::FormatterPal::ParseInt64(text))));
    }

    static constexpr int32_t kUnreadableHex = INT32_MIN;

    NrxDocumentReaderBase& reader_;
    NrxXmlReader& xml_;
    ListCollection& lists_;
    std::unordered_map<int32_t, ListDef*> definitionsById_;  // the first definition of each id
    std::unordered_map<int32_t, int32_t> pictureBulletPositions_;
    int32_t pictureBulletCount_ = 0;
    std::unordered_set<const List*> listsRead_;
    std::vector<Ref<List>> listsInOrder_;
};

}  // namespace

void DocxNumberingReader::Read(DocxDocumentReader& reader) {
    if (reader.LoadOptions().SkipFormatting())
        return;
    if (!reader.SwitchToPartReaderByRelType(reader.RelTypes().Numbering()))
        return;
    DocxPartReaderScope scope(reader);
    ReadNumbering(reader);
}

void DocxNumberingReader::ReadNumbering(NrxDocumentReaderBase& reader) {
    NumberingPartReader(reader).Read();
}

}  // namespace Quiren::Tarnel::Docx
