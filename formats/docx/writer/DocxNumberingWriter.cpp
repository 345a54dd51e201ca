#include "formats/docx/writer/DocxNumberingWriter.h"

#include <optional>
#include <unordered_map>

#include "formats/docx/DocxRunPrWriter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNumberingEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxParaPrWriter.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/lists/ListCollection.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel::Docx {

using Lists::List;
using Lists::ListCollection;
using Lists::ListDef;
using Lists::ListLevel;
using Lists::ListLevelOverride;
using WordML::DocxBuilder;
using WordML::DocxNumberingEnum;
using WordML::NrxXmlUtil;

namespace {

constexpr char16_t kNumberingContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
// Word extension versions from which the optional attributes exist.
constexpr int32_t kRestartAfterBreakVersion = 15;
constexpr int32_t kDurableIdVersion = 16;

class NumberingPartWriter {
public:
    NumberingPartWriter(DocxDocumentWriter& writer, DocxBuilder& builder, ListCollection& lists)
        : writer_(writer), b_(builder), lists_(lists) {
        // A glossary's numbering follows the record of the document being saved.
        const Saving::OoxmlComplianceInfo* record = writer.Writer().SaveInfo().Document().ComplianceInfo();
        wordExtensionsVersion_ = record ? record->MsWordExtensionsVersion() : 0;
    }

    void Write() {
        WritePictureBullets();
        WriteListDefs();
        WriteListInstances();
        if (std::optional<int32_t> value = lists_.NumIdMacAtCleanup())
            b_.WriteVal(u"w:numIdMacAtCleanup", *value);
    }

private:
    void WritePictureBullets() {
        // FIXME: picture bullets are written once the shape writers exist.
        if (lists_.PictureBulletCount() > 0)
            writer_.Warn(WarningType::DataLoss,
                         u"Picture bullets are not saved yet; the list levels keep their text labels.");
    }

    void WriteListDefs() {
        // The first edition declares none of the extension namespaces.
        const bool writeRestart = b_.IsIso29500Up() && wordExtensionsVersion_ >= kRestartAfterBreakVersion;
        for (int32_t i = 0; i < lists_.ListDefCount(); ++i) {
            ListDef& definition = *lists_.GetListDefByIndex(i);
            b_.StartElement(u"w:abstractNum");
            b_.WriteAttribute(u"w:abstractNumId", i);
            if (writeRestart)
                b_.WriteAttribute(u"w15:restartNumberingAfterBreak", definition.IsRestartAtEachSection());
            b_.WriteVal(u"w:nsid", NrxXmlUtil::IntToHex(definition.ListDefId()));
            b_.WriteVal(u"w:multiLevelType", DocxNumberingEnum::ListTypeToDocx(definition.ListType()));
            b_.WriteVal(u"w:tmpl", NrxXmlUtil::IntToHex(definition.TemplateCode()));
            b_.WriteVal(u"w:name", definition.Name());
            if (definition.IsListStyleDefinition()) {
                b_.WriteVal(u"w:styleLink", writer_.GetStyleId(definition.Style()->Istd()));
            } else if (definition.IsListStyleReference()) {
                // The levels are the style's.
                b_.WriteVal(u"w:numStyleLink", writer_.GetStyleId(definition.Style()->Istd()));
                b_.EndElement();
                continue;
            }
            for (const Ref<ListLevel>& level : *definition.Levels())
                WriteListLevel(*level);
            b_.EndElement();
        }
    }

    void WriteListLevel(ListLevel& level) {
        b_.StartElement(u"w:lvl");
        b_.WriteAttribute(u"w:ilvl", level.LevelNumber());
        if (level.IsTentative())
            b_.WriteAttributeString(u"w:tentative", u"1");
        if (level.IsStartAtExplicit())
            b_.WriteVal(u"w:start", level.StartAt());
        WriteNumberStyle(level);
        if (level.IsRestartAfterLevelCustom())
            b_.WriteVal(u"w:lvlRestart", level.RestartAfterLevel() + 1);
        if (level.ParaStyleIstd() != ListLevel::kNoStyleIstd)
            b_.WriteVal(u"w:pStyle", writer_.GetStyleId(level.ParaStyleIstd()));
        b_.WriteValIfTrue(u"w:isLgl", level.IsLegal());
        if (level.TrailingCharacter() != Lists::ListTrailingCharacter::Tab)
            b_.WriteVal(u"w:suff", DocxNumberingEnum::ListTrailingCharacterToDocx(level.TrailingCharacter()));
        if (!level.NumberFormat().IsEmpty())
            b_.WriteVal(u"w:lvlText", NrxXmlUtil::NumberFormatToXml(level.NumberFormat()));
        else if (level.IsNumberFormatExplicit())
            b_.WriteValEvenIfEmpty(u"w:lvlText", String(u""));
        if (level.Legacy()) {
            b_.StartElement(u"w:legacy");
            b_.WriteAttributeString(u"w:legacy", u"1");
            b_.WriteAttribute(u"w:legacySpace", level.LegacySpace());
            b_.WriteAttribute(u"w:legacyIndent", level.LegacyIndent());
            b_.EndElement();
        }
        b_.WriteVal(u"w:lvlJc",
                    DocxNumberingEnum::ListLevelAlignmentToDocx(level.Alignment(), b_.IsIso29500Strict()));
        WordML::NrxParaPrWriter::Write(level.ParaPr(), writer_);
        DocxRunPrWriter::Instance().WriteForStyles(level.RunPr(), &level, writer_);
        b_.EndElement();
    }

    void WriteNumberStyle(const ListLevel& level) {
        if (level.NumberStyle() != NumberStyle::Custom) {
            b_.WriteVal(u"w:numFmt",
                        WordML::DocxEnum::NumberStyleToDocx(static_cast<int32_t>(level.NumberStyle())));
            return;
        }
        // Custom formats are an extension that readers of the first edition would not know; they
        // read the decimal fallback, which is all such a package can hold.
        if (!b_.IsIso29500Up()) {
            b_.WriteVal(u"w:numFmt", u"decimal");
            return;
        }
        b_.StartElement(u"mc:AlternateContent");
        b_.StartElement(u"mc:Choice");
        b_.WriteAttributeString(u"Requires", u"w14");
        b_.StartElement(u"w:numFmt");
        b_.WriteAttributeString(u"w:val", u"custom");
        b_.WriteAttribute(u"w:format", level.CustomNumberStyle());
        b_.EndElement();
        b_.EndElement();
        b_.StartElement(u"mc:Fallback");
        b_.WriteVal(u"w:numFmt", u"decimal");
        b_.EndElement();
        b_.EndElement();
    }

    void WriteListInstances() {
        // Definitions by id (the first of an id), so that each list finds its own at once.
        std::unordered_map<int32_t, int32_t> indexById;
        for (int32_t i = 0; i < lists_.ListDefCount(); ++i)
            indexById.emplace(lists_.GetListDefByIndex(i)->ListDefId(), i);
        const bool writeDurableId = b_.IsIso29500Up() && wordExtensionsVersion_ >= kDurableIdVersion;
        for (const Ref<List>& list : lists_) {
            auto index = indexById.find(list->ListDefId());
            if (index == indexById.end())
                continue;
            b_.StartElement(u"w:num");
            b_.WriteAttribute(u"w:numId", list->ListId());
            if (writeDurableId && list->DurableId() != 0)
                b_.WriteAttribute(u"w16cid:durableId", list->DurableId());
            b_.WriteVal(u"w:abstractNumId", index->second);
            for (const Ref<ListLevelOverride>& levelOverride : *list->Overrides())
                WriteLevelOverride(*levelOverride);
            b_.EndElement();
        }
    }

    void WriteLevelOverride(const ListLevelOverride& levelOverride) {
        ListLevel* level = levelOverride.ListLevel();
        b_.StartElement(u"w:lvlOverride");
        b_.WriteAttribute(u"w:ilvl", level ? level->LevelNumber() : 0);
        if (levelOverride.IsStartAtOverride() && levelOverride.StartAt() != 0)
            b_.WriteVal(u"w:startOverride", levelOverride.StartAt());
        if (levelOverride.IsFormattingOverride() && level)
            WriteListLevel(*level);
        b_.EndElement();
    }

    DocxDocumentWriter& writer_;
    DocxBuilder& b_;
    ListCollection& lists_;
    int32_t wordExtensionsVersion_ = 0;
};

}  // namespace

void DocxNumberingWriter::Write(DocxDocumentWriter& writer) {
    ListCollection& lists = *writer.Document()->Lists();
    if (lists.ListDefCount() == 0 && lists.Count() == 0)
        return;
    const bool strict = writer.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    std::unique_ptr<DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        u"numbering.xml", kNumberingContentType, WordML::DocxRelationshipTypes(strict).Numbering());
    writer.PushBuilder(*builder);
    builder->StartDocument(u"w:numbering");
    builder->WriteStandardNamespaces();
    NumberingPartWriter(writer, *builder, lists).Write();
    builder->EndDocument();
    builder->Flush();
    writer.PopBuilder();
}

}  // namespace Quiren::Tarnel::Docx
