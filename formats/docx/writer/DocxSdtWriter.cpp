#include "formats/docx/writer/DocxSdtWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "base/util/LocaleConverter.h"
#include "formats/docx/DocxRunPrWriter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/SaveInfo.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Docx {

using Markup::SdtType;
using Markup::StructuredDocumentTag;
using WordML::DocxBuilder;

namespace {

constexpr char16_t kMappingNotSupported[] =
    u"The defined XML mapping is not supported by the ECMA-376 OOXML format.";

bool ExtensionsAllowed(const DocxDocumentWriter& writer) {
    return writer.Compliance() != Saving::OoxmlCompliance::Ecma376_2006;
}

// The first edition's root declares no later prefixes: an element of one declares it itself.
void DeclareIfUndeclared(const DocxDocumentWriter& writer, DocxBuilder& builder, const char16_t* prefix,
                         WordML::DocxNamespace ns) {
    if (!ExtensionsAllowed(writer))
        builder.WriteAttributeString(Format(u"xmlns:{0}", String(std::u16string_view(prefix))),
                                     WordML::DocxNamespaces::GetNamespace(ns, false));
}

}  // namespace

bool DocxSdtWriter::HasRevision(const StructuredDocumentTag& sdt) {
    if (sdt.InsertRevision() || sdt.DeleteRevision())
        return true;
    return sdt.MoveFromRevision() || sdt.MoveToRevision();
}

void DocxSdtWriter::WriteRevisionStart(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                                       int32_t id) {
    DocxBuilder& builder = writer.CurrentBuilder();
    if (const Revisions::EditRevision* edit =
            sdt.InsertRevision() ? sdt.InsertRevision() : sdt.DeleteRevision())
        builder.WriteSdtRevisionStart(*edit, id);
    else if (const Revisions::MoveRevision* move =
                 sdt.MoveFromRevision() ? sdt.MoveFromRevision() : sdt.MoveToRevision())
        builder.WriteSdtRevisionStart(*move, id);
}

void DocxSdtWriter::WriteRevisionEnd(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                                     int32_t id) {
    DocxBuilder& builder = writer.CurrentBuilder();
    if (const Revisions::EditRevision* edit =
            sdt.InsertRevision() ? sdt.InsertRevision() : sdt.DeleteRevision())
        builder.WriteSdtRevisionEnd(*edit, id);
    else if (const Revisions::MoveRevision* move =
                 sdt.MoveFromRevision() ? sdt.MoveFromRevision() : sdt.MoveToRevision())
        builder.WriteSdtRevisionEnd(*move, id);
}

void DocxSdtWriter::WriteStart(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    const bool hasRevision = HasRevision(sdt);
    const int32_t id = hasRevision ? writer.GetNextAnnotationId() : 0;
    if (hasRevision)
        WriteRevisionStart(sdt, writer, id);
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:sdt");
    WriteSdtPr(sdt, writer);
    if (sdt.EndCharacterRunPr()->Count() > 0) {
        builder.StartElement(u"w:sdtEndPr");
        if (DocxRunPrWriter::Instance().WriteForNodes(sdt.EndCharacterRunPr(), &sdt, false, writer))
            builder.EndElement();
        builder.EndElement();
    }
    builder.StartElement(u"w:sdtContent");
    if (hasRevision)
        WriteRevisionEnd(sdt, writer, id);
}

void DocxSdtWriter::WriteEnd(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    const bool hasRevision = HasRevision(sdt);
    const int32_t id = hasRevision ? writer.GetNextAnnotationId() : 0;
    if (hasRevision)
        WriteRevisionStart(sdt, writer, id);
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.EndElement();
    builder.EndElement();
    if (hasRevision)
        WriteRevisionEnd(sdt, writer, id);
}

void DocxSdtWriter::WriteSdtPr(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:sdtPr");
    WriteContentsRunPr(sdt, writer);
    builder.WriteVal(u"w:alias", sdt.Title());
    builder.WriteVal(u"w:tag", sdt.Tag());
    builder.WriteVal(u"w:id", sdt.Id());
    WriteLock(sdt, writer);
    if (sdt.Placeholder() && !sdt.PlaceholderName().IsEmpty()) {
        builder.StartElement(u"w:placeholder");
        builder.WriteVal(u"w:docPart", sdt.PlaceholderName());
        builder.EndElement();
    }
    const bool forcedPlaceholder = sdt.GetSdtType() == SdtType::PlainText &&
                                   writer.Writer().SaveInfo().ShowingPlaceholder().count(&sdt) > 0;
    if (sdt.IsShowingPlaceholderText() || forcedPlaceholder)
        builder.WriteEmptyElement(u"w:showingPlcHdr");
    WriteDataBinding(sdt, writer);
    WriteType(sdt, writer);
    if (sdt.IsLabelDefined())
        builder.WriteVal(u"w:label", sdt.Label());
    if (sdt.TabIndex() != 0)
        builder.WriteVal(u"w:tabIndex", sdt.TabIndex());
    if (sdt.IsTemporary())
        builder.WriteEmptyElement(u"w:temporary");
    WriteExtensions(sdt, writer);
    builder.EndElement();
}

void DocxSdtWriter::WriteContentsRunPr(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    // The control's own revisions live in its contents formatting but are written as ranges.
    Ref<RunPr> runPr = AttrCollection::Clone(*sdt.ContentsRunPr());
    runPr->Remove(WordAttrCollection::kInsertRevisionKey);
    runPr->Remove(WordAttrCollection::kDeleteRevisionKey);
    runPr->Remove(WordAttrCollection::kMoveFromRevisionKey);
    runPr->Remove(WordAttrCollection::kMoveToRevisionKey);
    if (runPr->Count() == 0)
        return;
    if (DocxRunPrWriter::Instance().WriteForNodes(runPr.Get(), &sdt, false, writer))
        writer.CurrentBuilder().EndElement();
}

void DocxSdtWriter::WriteLock(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    const char16_t* token = nullptr;
    if (sdt.LockContentControl() && sdt.LockContents())
        token = u"sdtContentLocked";
    else if (sdt.LockContentControl())
        token = u"sdtLocked";
    else if (sdt.LockContents())
        token = u"contentLocked";
    if (token)
        writer.CurrentBuilder().WriteVal(u"w:lock", token);
}

void DocxSdtWriter::WriteDataBinding(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    const Markup::XmlMapping& mapping = *sdt.XmlMapping();
    if (mapping.IsEmpty())
        return;
    DocxBuilder& builder = writer.CurrentBuilder();
    if (mapping.IsDocx15Extension(sdt.GetSdtType())) {
        if (!ExtensionsAllowed(writer)) {
            builder.Warn(WarningType::DataLoss, String(kMappingNotSupported));
            return;
        }
        builder.StartElement(u"w15:dataBinding");
    } else {
        builder.StartElement(u"w:dataBinding");
    }
    builder.WriteAttribute(u"w:prefixMappings", mapping.PrefixMappings());
    builder.WriteAttribute(u"w:xpath", mapping.XPath());
    builder.WriteAttribute(u"w:storeItemID", mapping.StoreItemId());
    if (!mapping.StoreItemChecksum().IsEmpty()) {
        DeclareIfUndeclared(writer, builder, u"w16sdtdh", WordML::DocxNamespace::W16Sdtdh);
        builder.WriteAttribute(u"w16sdtdh:storeItemChecksum", mapping.StoreItemChecksum());
    }
    builder.EndElement();
}

void DocxSdtWriter::WriteType(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const bool extensions = ExtensionsAllowed(writer);
    switch (sdt.GetSdtType()) {
        case SdtType::None:
            return;
        case SdtType::Bibliography:
            builder.WriteEmptyElement(u"w:bibliography");
            return;
        case SdtType::Citation:
            builder.WriteEmptyElement(u"w:citation");
            return;
        case SdtType::Equation:
            builder.WriteEmptyElement(u"w:equation");
            return;
        case SdtType::Group:
            builder.WriteEmptyElement(u"w:group");
            return;
        case SdtType::Picture:
            builder.WriteEmptyElement(u"w:picture");
            return;
        case SdtType::DropDownList:
        case SdtType::ComboBox:
            WriteList(sdt, writer, sdt.GetSdtType() == SdtType::ComboBox);
            return;
        case SdtType::Date:
            WriteDate(sdt, writer);
            return;
        case SdtType::BuildingBlockGallery:
        case SdtType::DocPartObj:
            WriteDocPart(sdt, writer, sdt.GetSdtType() == SdtType::BuildingBlockGallery);
            return;
        case SdtType::RichText:
        case SdtType::PlainText: {
            const auto* text = static_cast<const Markup::SdtText*>(sdt.ControlProperties());
            builder.StartElement(sdt.GetSdtType() == SdtType::RichText ? String(u"w:richText")
                                                                       : String(u"w:text"));
            if (text->IsMultiline())
                builder.WriteAttributeString(u"w:multiLine", u"1");
            builder.EndElement();
            return;
        }
        case SdtType::Checkbox:
            WriteCheckBox(sdt, writer);
            return;
        case SdtType::RepeatingSection:
            if (extensions)
                WriteRepeatingSection(sdt, writer);
            return;
        case SdtType::RepeatingSectionItem:
            if (extensions)
                builder.WriteEmptyElement(u"w15:repeatingSectionItem");
            return;
        case SdtType::EntityPicker:
            if (extensions)
                builder.WriteEmptyElement(u"w14:entityPicker");
            return;
    }
    throw InvalidOperationException(u"Please report exception.");
}

void DocxSdtWriter::WriteList(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer, bool isComboBox) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const Markup::SdtListItemCollection& items = *sdt.ListItems();
    builder.StartElement(isComboBox ? String(u"w:comboBox") : String(u"w:dropDownList"));
    if (const Markup::SdtListItem* selected = items.SelectedValue())
        builder.WriteAttributeString(u"w:lastValue",
                                     selected->HasValue() ? selected->Value() : selected->DisplayText());
    else if (!items.LastItemValue().IsEmpty())
        builder.WriteAttributeString(u"w:lastValue", items.LastItemValue());
    for (int32_t i = 0; i < items.Count(); ++i) {
        const Markup::SdtListItem& item = *items.Item(i);
        builder.StartElement(u"w:listItem");
        // An item read without a value keeps writing its display text as the value.
        builder.WriteAttributeString(u"w:value", item.HasValue() ? item.Value() : item.DisplayText());
        builder.WriteAttribute(u"w:displayText", item.DisplayText());
        builder.EndElement();
    }
    builder.EndElement();
}

void DocxSdtWriter::WriteDate(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const auto& date = static_cast<const Markup::SdtDate&>(*sdt.ControlProperties());
    builder.StartElement(u"w:date");
    if (date.HasFullDate())
        builder.WriteAttributeString(u"w:fullDate", Common::FormatterPal::DateTimeToXmlUtc(date.FullDate()));
    builder.WriteVal(u"w:dateFormat", date.DateFormat());
    if (date.Lid() != -1)
        builder.WriteVal(u"w:lid", LocaleConverter::LocaleToDocxTag(date.Lid()));
    builder.WriteVal(u"w:storeMappedDataAs", WordML::DocxEnum::SdtDateStorageFormatToDocx(
                                                 static_cast<int32_t>(date.StoreMappedDataAs())));
    builder.WriteVal(u"w:calendar",
                     WordML::DocxEnum::CalendarTypeToDocx(static_cast<int32_t>(date.CalendarType())));
    builder.EndElement();
}

void DocxSdtWriter::WriteDocPart(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer,
                                 bool isGallery) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const auto& docPart = static_cast<const Markup::SdtDocPart&>(*sdt.ControlProperties());
    builder.StartElement(isGallery ? String(u"w:docPartList") : String(u"w:docPartObj"));
    builder.WriteVal(u"w:docPartCategory", docPart.BuildingBlockCategory());
    builder.WriteVal(u"w:docPartGallery", docPart.BuildingBlockType());
    if (docPart.IsUnique())
        builder.WriteEmptyElement(u"w:docPartUnique");
    builder.EndElement();
}

void DocxSdtWriter::WriteCheckBox(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const auto& checkBox = static_cast<const Markup::SdtCheckBox&>(*sdt.ControlProperties());
    builder.StartElement(u"w14:checkbox");
    DeclareIfUndeclared(writer, builder, u"w14", WordML::DocxNamespace::W14Markup);
    builder.StartElement(u"w14:checked");
    builder.WriteAttributeString(u"w14:val", checkBox.Checked() ? String(u"1") : String(u"0"));
    builder.EndElement();
    const auto writeState = [&builder](const char16_t* name, const Markup::SdtCheckBoxStateInfo& state) {
        builder.StartElement(String(std::u16string_view(name)));
        builder.WriteAttributeString(u"w14:val", Format(u"{0:x4}", state.CharacterCode()));
        builder.WriteAttribute(u"w14:font", state.FontName());
        builder.EndElement();
    };
    writeState(u"w14:checkedState", *checkBox.CheckedStateInfo());
    writeState(u"w14:uncheckedState", *checkBox.UncheckedStateInfo());
    builder.EndElement();
}

void DocxSdtWriter::WriteRepeatingSection(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    DocxBuilder& builder = writer.CurrentBuilder();
    const auto& section = static_cast<const Markup::SdtRepeatingSection&>(*sdt.ControlProperties());
    builder.StartElement(u"w15:repeatingSection");
    if (!section.SectionTitle().IsEmpty()) {
        builder.StartElement(u"w15:sectionTitle");
        builder.WriteAttributeString(u"w:val", section.SectionTitle());
        builder.EndElement();
    }
    if (section.DoNotAllowInsertDeleteSection()) {
        builder.StartElement(u"w15:doNotAllowInsertDeleteSection");
        builder.WriteAttributeString(u"w:val", u"1");
        builder.EndElement();
    }
    builder.EndElement();
}

void DocxSdtWriter::WriteExtensions(const StructuredDocumentTag& sdt, DocxDocumentWriter& writer) {
    const int32_t relationship = static_cast<int32_t>(sdt.WebExtensionRelationship());
    if (relationship < 0 || relationship > 2)
        throw InvalidOperationException(
            Format(u"Unexpected WebExtensionRelationship value {0}.", relationship));
    if (!ExtensionsAllowed(writer))
        return;
    DocxBuilder& builder = writer.CurrentBuilder();
    if (sdt.BaseColor() || !sdt.ThemeColor().IsEmpty()) {
        builder.StartElement(u"w15:color");
        if (sdt.BaseColor())
            builder.WriteAttributeString(u"w:val", WordML::NrxXmlUtil::ColorToXml(*sdt.BaseColor()));
        builder.WriteAttribute(u"w:themeColor", sdt.ThemeColor());
        builder.WriteAttribute(u"w:themeShade", sdt.ThemeShade());
        builder.WriteAttribute(u"w:themeTint", sdt.ThemeTint());
        builder.EndElement();
    }
    if (sdt.Appearance() != Markup::SdtAppearance::BoundingBox)
        builder.WriteVal(u"w15:appearance",
                         WordML::DocxEnum::SdtAppearanceToDocx(static_cast<int32_t>(sdt.Appearance())));
    if (sdt.WebExtensionRelationship() == Markup::SdtWebExtensionRelationship::CreatedByWebExtension)
        builder.WriteEmptyElement(u"w15:webExtensionCreated");
    else if (sdt.WebExtensionRelationship() == Markup::SdtWebExtensionRelationship::LinkedToWebExtension)
        builder.WriteEmptyElement(u"w15:webExtensionLinked");
}

}  // namespace Quiren::Tarnel::Docx
