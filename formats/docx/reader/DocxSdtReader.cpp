#include "formats/docx/reader/DocxSdtReader.h"

#include <climits>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "base/util/LocaleConverter.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "formats/wordml/SdtLockType.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/NodeUtil.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Docx {

using Markup::MarkupLevel;
using Markup::SdtType;
using Markup::StructuredDocumentTag;
using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

namespace {

// The move kinds of a custom XML move range, as the annotation reader stores them.
constexpr int32_t kMoveFrom = 0;

constexpr char16_t kIndexerRemoved[] =
    u"An indexer of last node selector in RepeatingSection SDT XPath is removed.";

void MarkExtensions(NrxDocumentReaderBase& reader) {
    if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
        compliance->SetIsDocxExtensions(true);
}

bool IsW14(const NrxXmlReader& xml) {
    return WordML::DocxNamespaces::ToIsoTransitional(xml.NamespaceURI()) ==
           WordML::DocxNamespaces::GetNamespace(WordML::DocxNamespace::W14Markup, false);
}

bool IsW15(const NrxXmlReader& xml) {
    return WordML::DocxNamespaces::ToIsoTransitional(xml.NamespaceURI()) ==
           WordML::DocxNamespaces::GetNamespace(WordML::DocxNamespace::W15Markup, false);
}

// The on/off value of an attribute; `fallback` when it is missing or empty.
bool ReadBoolAttribute(NrxXmlReader& xml, const String& name, bool fallback) {
    const String text = xml.ReadAttribute(name, String());
    return text.IsEmpty() ? fallback : NrxXmlReader::XmlToBool(text);
}

int32_t IndexInParent(const Node* node) {
    int32_t index = 0;
    for (const Node* n = node->PreviousSibling(); n; n = n->PreviousSibling())
        ++index;
    return index;
}

// "/a/b[2]" becomes "/a/b": the first bracketed part of the last step is removed. Unchanged when
// the last step has no "[" or no "]" after it.
String RemoveLastIndexer(const String& xpath) {
    const std::u16string_view text = xpath.View();
    const size_t slash = text.rfind(u'/');
    const size_t stepStart = slash == std::u16string_view::npos ? 0 : slash + 1;
    const size_t open = text.find(u'[', stepStart);
    if (open == std::u16string_view::npos)
        return xpath;
    const size_t close = text.find(u']', open);
    if (close == std::u16string_view::npos)
        return xpath;
    std::u16string result(text.substr(0, open));
    result.append(text.substr(close + 1));
    return String(result);
}

}  // namespace

void DocxSdtReader::Read(NrxDocumentReaderBase& reader) const {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    auto sdt = MakeRef<StructuredDocumentTag>(reader.Document(), level_);
    reader.MarkupStart(sdt);
    ApplyCustomXmlRevision(reader, *sdt);
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"sdtContent") {
            const bool isEmpty = xml.IsEmptyElement();
            ReadContent(reader);
            if (isEmpty)
                ApplyEmptyContentRule(reader);
        } else if (local == u"sdtPr") {
            ReadSdtPr(reader, *sdt);
        } else if (local == u"sdtEndPr") {
            ReadSdtEndPr(reader, *sdt);
        } else {
            ReadOther(reader);
        }
    }
    reader.MarkupEnd(*sdt);
}

void DocxSdtReader::ReadContent(NrxDocumentReaderBase& reader) const {
    switch (level_) {
        case MarkupLevel::Inline:
            if (inlineReader_)
                inlineReader_->ReadChildren(reader);
            else
                reader.XmlReader().IgnoreElementNoWarn();
            return;
        case MarkupLevel::Block:
            if (WordML::NrxStoryReaderBase* stories = reader.StoryReader())
                stories->ReadChildren(reader);
            else
                reader.XmlReader().IgnoreElementNoWarn();
            return;
        case MarkupLevel::Row:
        case MarkupLevel::Cell:
            if (content_)
                content_(reader);
            else
                reader.XmlReader().IgnoreElementNoWarn();
            return;
        default:
            throw InvalidOperationException(u"Please report exception.");
    }
}

void DocxSdtReader::ReadOther(NrxDocumentReaderBase& reader) const {
    if (level_ == MarkupLevel::Block) {
        if (WordML::NrxStoryReaderBase* stories = reader.StoryReader())
            stories->ReadChild(reader);
        else
            reader.XmlReader().IgnoreElementNoWarn();
    } else if (level_ == MarkupLevel::Inline) {
        if (inlineReader_)
            inlineReader_->ReadChild(reader);
        else
            reader.XmlReader().IgnoreElementNoWarn();
    } else {
        // Among rows or cells an unknown element is a wrapper: what it holds is read as content.
        ReadContent(reader);
    }
}

void DocxSdtReader::ApplyEmptyContentRule(NrxDocumentReaderBase& reader) {
    CompositeNode* current = reader.CurContainer();
    if (NodeUtil::IsMarkupNode(current))
        return;
    NrxXmlReader& xml = reader.XmlReader();
    Node* recorded = xml.PossibleSdtEnd();
    if (!recorded) {
        xml.SetPossibleSdtEnd(current);
        return;
    }
    // FIXME: the positions are counted sibling by sibling; only empty controls pay for it.
    if (recorded->GetStoryAncestor(NodeType::Any) == current->GetStoryAncestor(NodeType::Any) &&
        IndexInParent(current) > IndexInParent(recorded))
        xml.SetPossibleSdtEnd(current);
}

void DocxSdtReader::ApplyCustomXmlRevision(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    Revisions::EditRevision* revision = reader.CurrentCustomXmlRevision();
    if (!revision)
        return;
    Ref<Revisions::EditRevision> copy = revision->Clone();
    RunPr& runPr = *sdt.ContentsRunPr();
    if (auto move = DynamicCast<Revisions::MoveRevision>(copy)) {
        if (revision->Type() == kMoveFrom)
            runPr.SetMoveFromRevision(std::move(move));
        else
            runPr.SetMoveToRevision(std::move(move));
    } else if (revision->Type() == Revisions::EditRevision::kDelete) {
        runPr.SetDeleteRevision(std::move(copy));
    } else {
        runPr.SetInsertRevision(std::move(copy));
    }
}

void DocxSdtReader::ReadSdtEndPr(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"rPr")
            DocxReaderFactory::RunPrReader().Read(reader, *sdt.EndCharacterRunPr());
        else
            xml.IgnoreElementNoWarn();
    }
}

void DocxSdtReader::ReadSdtPr(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (!ReadSdtPrChild(reader, sdt))
            xml.IgnoreElement();
    }
    AfterSdtPr(reader, sdt);
}

bool DocxSdtReader::ReadSdtPrChild(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();
    // The elements read whole by their own step.
    if (name == u"checkbox") {
        if (!IsW14(xml))
            return false;
        MarkExtensions(reader);
        ReadCheckBox(xml, sdt);
        return true;
    }
    if (name == u"rPr") {
        DocxReaderFactory::RunPrReader().Read(reader, *sdt.ContentsRunPr());
        return true;
    }
    if (name == u"date") {
        ReadDate(xml, sdt);
    } else if (name == u"comboBox" || name == u"dropDownList") {
        ReadList(xml, sdt, name == u"comboBox");
    } else if (name == u"docPartObj" || name == u"docPartList") {
        ReadDocPart(xml, sdt, name == u"docPartList");
    } else if (name == u"dataBinding") {
        ReadDataBinding(reader, sdt);
    } else if (name == u"repeatingSection") {
        MarkExtensions(reader);
        ReadRepeatingSection(xml, sdt);
    } else if (name == u"placeholder") {
        const String element = xml.LocalName();
        while (xml.ReadChild(element)) {
            if (xml.LocalName() == u"docPart")
                sdt.SetPlaceholderNameCore(xml.ReadVal());
            xml.IgnoreElementNoWarn();
        }
    } else {
        // The elements that carry attributes only.
        if (name == u"id") {
            sdt.SetId(xml.ReadIntVal());
        } else if (name == u"tag") {
            if (const String tag = xml.ReadVal(); !tag.IsEmpty())
                sdt.SetTag(tag);
        } else if (name == u"alias") {
            if (const String title = xml.ReadVal(); !title.IsNull())
                sdt.SetTitle(title);
        } else if (name == u"lock") {
            ReadLock(xml, sdt);
        } else if (name == u"text" || name == u"richText") {
            auto text = MakeRef<Markup::SdtText>(name == u"richText");
            text->SetIsMultiline(ReadBoolAttribute(xml, u"multiLine", false));
            sdt.SetControlProperties(text);
        } else if (name == u"color") {
            MarkExtensions(reader);
            ReadColor(xml, sdt);
        } else if (name == u"group") {
            sdt.SetControlProperties(MakeRef<Markup::SdtGroup>());
        } else if (name == u"label") {
            sdt.SetLabel(xml.ReadIntVal());
        } else if (name == u"picture") {
            sdt.SetControlProperties(MakeRef<Markup::SdtPicture>());
        } else if (name == u"tabIndex") {
            sdt.SetTabIndex(xml.ReadIntVal());
        } else if (name == u"citation") {
            sdt.SetControlProperties(MakeRef<Markup::SdtCitation>());
        } else if (name == u"equation") {
            sdt.SetControlProperties(MakeRef<Markup::SdtEquation>());
        } else if (name == u"temporary") {
            sdt.SetIsTemporary(xml.ReadBoolVal());
        } else if (name == u"appearance") {
            MarkExtensions(reader);
            sdt.SetAppearanceInternal(static_cast<Markup::SdtAppearance>(
                WordML::DocxEnum::DocxToSdtAppearance(xml.ReadAttribute(u"val", String(u"")))));
        } else if (name == u"bibliography") {
            sdt.SetControlProperties(MakeRef<Markup::SdtBibliography>());
        } else if (name == u"entityPicker") {
            MarkExtensions(reader);
            sdt.SetControlProperties(MakeRef<Markup::SdtEntityPicker>());
        } else if (name == u"showingPlcHdr") {
            sdt.SetIsShowingPlaceholderText(xml.ReadBoolVal());
        } else if (name == u"webExtensionLinked" || name == u"webExtensionCreated") {
            MarkExtensions(reader);
            if (xml.ReadBoolVal())
                sdt.SetWebExtensionRelationship(
                    name == u"webExtensionLinked"
                        ? Markup::SdtWebExtensionRelationship::LinkedToWebExtension
                        : Markup::SdtWebExtensionRelationship::CreatedByWebExtension);
        } else if (name == u"repeatingSectionItem") {
            MarkExtensions(reader);
            sdt.SetControlProperties(MakeRef<Markup::SdtRepeatingSectionItem>());
        } else {
            return false;
        }
        xml.IgnoreElementNoWarn();
    }
    return true;
}

void DocxSdtReader::AfterSdtPr(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    // A control without a type element is a rich-text control.
    if (sdt.GetSdtType() == SdtType::None)
        sdt.SetControlProperties(MakeRef<Markup::SdtText>(true));
    Markup::XmlMapping& mapping = *sdt.XmlMapping();
    if (mapping.IsEmpty())
        return;
    if (sdt.IsRepeatingSection()) {
        const String xpath = RemoveLastIndexer(mapping.XPath());
        if (xpath != mapping.XPath()) {
            mapping.SetXPath(xpath);
            reader.Warn(WarningType::DataLoss, WarningSource::Docx, String(kIndexerRemoved));
        }
    }
    // Only rich-text controls keep the checksum of their bound data.
    if (sdt.GetSdtType() != SdtType::RichText)
        mapping.SetStoreItemChecksum(u"");
}

void DocxSdtReader::ReadLock(NrxXmlReader& xml, StructuredDocumentTag& sdt) {
    const auto type = static_cast<WordML::SdtLockType>(
        WordML::DocxEnum::DocxToSdtLockType(xml.ReadAttribute(u"val", String(u""))));
    sdt.SetLockContentControl(type == WordML::SdtLockType::SdtContentLocked ||
                              type == WordML::SdtLockType::SdtLocked);
    sdt.SetLockContents(type == WordML::SdtLockType::ContentLocked ||
                        type == WordML::SdtLockType::SdtContentLocked);
}

void DocxSdtReader::ReadColor(NrxXmlReader& xml, StructuredDocumentTag& sdt) {
    if (const String value = xml.ReadVal(); !value.IsEmpty())
        sdt.SetBaseColor(WordML::NrxXmlUtil::XmlToColor(value));
    sdt.SetThemeColor(xml.ReadAttribute(u"themeColor", String()));
    sdt.SetThemeShade(xml.ReadAttribute(u"themeShade", String()));
    sdt.SetThemeTint(xml.ReadAttribute(u"themeTint", String()));
}

void DocxSdtReader::ReadCheckBox(NrxXmlReader& xml, StructuredDocumentTag& sdt) {
    auto checkBox = MakeRef<Markup::SdtCheckBox>();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"checked") {
            checkBox->SetChecked(xml.ReadIntVal() != 0);
        } else if (local == u"checkedState" || local == u"uncheckedState") {
            const bool isChecked = local == u"checkedState";
            const String font = xml.ReadAttribute(u"font", Markup::SdtCheckBoxStateInfo::DefaultFontName());
            int32_t code = WordML::NrxXmlUtil::TryHexToInt(xml.ReadVal());
            if (code == INT32_MIN)
                code = isChecked ? Markup::SdtCheckBoxStateInfo::kDefaultCheckedCharacter
                                 : Markup::SdtCheckBoxStateInfo::kDefaultUncheckedCharacter;
            auto state = MakeRef<Markup::SdtCheckBoxStateInfo>(font, code);
            if (isChecked)
                checkBox->SetCheckedStateInfo(state);
            else
                checkBox->SetUncheckedStateInfo(state);
        }
        xml.IgnoreElementNoWarn();
    }
    sdt.SetControlProperties(checkBox);
}

void DocxSdtReader::ReadList(NrxXmlReader& xml, StructuredDocumentTag& sdt, bool isComboBox) {
    Ref<Markup::SdtControlProperties> properties;
    if (isComboBox)
        properties = MakeRef<Markup::SdtComboBox>();
    else
        properties = MakeRef<Markup::SdtDropDownList>();
    sdt.SetControlProperties(properties);
    Markup::SdtListItemCollection& items = *sdt.ListItems();
    const String lastValue = xml.ReadAttribute(u"lastValue", String(u""));
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"listItem") {
            const String displayText = xml.ReadAttribute(u"displayText", String(u""));
            const String value = xml.ReadAttribute(u"value", String(u""));
            auto item = MakeRef<Markup::SdtListItem>();
            item->SetDisplayText(displayText);
            if (!value.IsEmpty())
                item->SetValueInternal(value);
            items.Add(item);
        }
        xml.IgnoreElementNoWarn();
    }
    items.SetLastItemValue(lastValue);
    if (lastValue.IsEmpty())
        return;
    if (const int32_t index = items.IndexOfItemValue(lastValue); index >= 0)
        items.SetSelectedValueInternal(items.Item(index));
}

void DocxSdtReader::ReadDate(NrxXmlReader& xml, StructuredDocumentTag& sdt) {
    auto date = MakeRef<Markup::SdtDate>();
    if (const String fullDate = xml.ReadAttribute(u"fullDate", String()); !fullDate.IsEmpty())
        date->SetFullDate(Common::FormatterPal::XmlToDateTime(fullDate));
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"calendar") {
            date->SetCalendarType(static_cast<Markup::SdtCalendarType>(
                WordML::DocxEnum::DocxToCaledarType(xml.ReadAttribute(u"val", String(u"")))));
        } else if (local == u"dateFormat") {
            date->SetDateFormat(xml.ReadVal());
        } else if (local == u"lid") {
            if (const String tag = xml.ReadVal(); !tag.IsEmpty())
                date->SetLid(LocaleConverter::DocxTagToLocale(tag));
        } else if (local == u"storeMappedDataAs") {
            date->SetStoreMappedDataAs(static_cast<Markup::SdtDateStorageFormat>(
                WordML::DocxEnum::DocxToSdtDateStorageFormat(xml.ReadAttribute(u"val", String(u"")))));
        }
        xml.IgnoreElementNoWarn();
    }
    date->SetNeedToUpdateContent(false);
    sdt.SetControlProperties(date);
}

void DocxSdtReader::ReadDocPart(NrxXmlReader& xml, StructuredDocumentTag& sdt, bool isGallery) {
    Ref<Markup::SdtDocPart> docPart;
    if (isGallery)
        docPart = MakeRef<Markup::SdtBuildingBlockGallery>();
    else
        docPart = MakeRef<Markup::SdtDocPartObj>();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"docPartCategory")
            docPart->SetBuildingBlockCategory(xml.ReadVal());
        else if (local == u"docPartGallery")
            docPart->SetBuildingBlockType(xml.ReadVal());
        else if (local == u"docPartUnique")
            docPart->SetIsUnique(xml.ReadBoolVal());
        xml.IgnoreElementNoWarn();
    }
    sdt.SetControlProperties(docPart);
}

void DocxSdtReader::ReadDataBinding(NrxDocumentReaderBase& reader, StructuredDocumentTag& sdt) {
    NrxXmlReader& xml = reader.XmlReader();
    if (IsW15(xml))
        MarkExtensions(reader);
    String prefixMappings;
    String storeItemId;
    String xpath;
    String checksum;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"prefixMappings")
            prefixMappings = xml.Value();
        else if (local == u"storeItemID")
            storeItemId = xml.Value();
        else if (local == u"xpath")
            xpath = xml.Value();
        else if (local == u"storeItemChecksum")
            checksum = xml.Value();
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    if (!xpath.IsEmpty())
        sdt.XmlMapping()->SetMapping(storeItemId, xpath, prefixMappings);
    if (!checksum.IsEmpty())
        sdt.XmlMapping()->SetStoreItemChecksum(checksum);
}

void DocxSdtReader::ReadRepeatingSection(NrxXmlReader& xml, StructuredDocumentTag& sdt) {
    auto section = MakeRef<Markup::SdtRepeatingSection>();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"sectionTitle")
            section->SetSectionTitle(xml.ReadVal());
        else if (local == u"doNotAllowInsertDeleteSection")
            section->SetDoNotAllowInsertDeleteSection(xml.ReadBoolVal());
        xml.IgnoreElementNoWarn();
    }
    sdt.SetControlProperties(section);
}

}  // namespace Quiren::Tarnel::Docx
