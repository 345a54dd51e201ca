#include "formats/docx/reader/DocxFootnotesReader.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/DocxEnum.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

[[noreturn]] void ThrowUnknownType() {
    throw InvalidOperationException(u"Unknown footnote type.");
}

bool IsEndnote(Notes::FootnoteType type) {
    switch (type) {
        case Notes::FootnoteType::Footnote:
            return false;
        case Notes::FootnoteType::Endnote:
            return true;
    }
    ThrowUnknownType();
}

}  // namespace

DocxFootnotesReader::DocxFootnotesReader(DocxDocumentReader& reader) : reader_(reader) {
    Read(Notes::FootnoteType::Footnote);
    Read(Notes::FootnoteType::Endnote);
}

DocxFootnotesReader::NoteMap& DocxFootnotesReader::MapOf(Notes::FootnoteType type) {
    return IsEndnote(type) ? endnotes_ : footnotes_;
}

void DocxFootnotesReader::Read(Notes::FootnoteType type) {
    NoteMap& notes = MapOf(type);
    const String relationshipType =
        IsEndnote(type) ? reader_.RelTypes().Endnotes() : reader_.RelTypes().Footnotes();
    DocxXmlReader* xml = reader_.SwitchToPartReaderByRelType(relationshipType);
    if (!xml)
        return;
    const String noteName = IsEndnote(type) ? String(u"endnote") : String(u"footnote");
    const String root = xml->LocalName();
    while (xml->ReadChild(root)) {
        if (xml->LocalName() == noteName)
            ReadNote(type, notes);
        else
            xml->IgnoreElement();
    }
    reader_.RestorePartReader();
}

void DocxFootnotesReader::ReadNote(Notes::FootnoteType type, NoteMap& notes) {
    DocxXmlReader& xml = reader_.CurrentReader();
    int32_t separatorType = -1;
    bool isNormal = true;
    String id;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (xml.Name() == u"xmlns")
            continue;
        if (local == u"type") {
            const String value = xml.Value();
            separatorType = WordML::DocxEnum::DocxToFootnoteSeparatorType(value, IsEndnote(type));
            isNormal = value == u"normal";
        } else if (local == u"id") {
            id = xml.Value();
        } else {
            reader_.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                         Format(u"Tag or attribute with name '{0}' is unexpected.", local));
        }
    }
    xml.MoveToElement();
    if (String::IsNullOrEmpty(id)) {
        xml.IgnoreElementNoWarn();
        return;
    }
    DocumentBase* document = reader_.Document();
    if (isNormal) {
        auto note = MakeRef<Notes::Footnote>(document, type);
        reader_.ReadStory(*note);
        notes[Common::FormatterPal::XmlToInt(id)].notes.push_back(note);
        return;
    }
    // The node model refuses a type outside the separator kinds ("Unknown footnote or endnote
    // separator type."), which fails the load.
    auto separator =
        MakeRef<Notes::FootnoteSeparator>(document, static_cast<Notes::FootnoteSeparatorType>(separatorType));
    reader_.ReadStory(*separator);
    document->FootnoteSeparators()->Add(separator.Get());
}

Ref<Notes::Footnote> DocxFootnotesReader::GetFootnoteById(Notes::FootnoteType type, int32_t id) {
    NoteMap& notes = MapOf(type);
    const auto found = notes.find(id);
    if (found == notes.end())
        return nullptr;
    NoteList& list = found->second;
    while (list.firstUnplaced < list.notes.size() && list.notes[list.firstUnplaced]->ParentNode())
        ++list.firstUnplaced;
    if (list.firstUnplaced < list.notes.size())
        return list.notes[list.firstUnplaced];
    const String text = Format(u"There are several references to the footnote with ID {0}.", id);
    reader_.Warn(WarningType::DataLoss, WarningSource::Docx, text);
    if (reader_.LoadOptions().RecoveryMode() != Loading::DocumentRecoveryMode::TryRecover)
        throw InvalidOperationException(text);
    return DynamicCast<Notes::Footnote>(list.notes.back()->Clone(false));
}

}  // namespace Quiren::Tarnel::Docx
