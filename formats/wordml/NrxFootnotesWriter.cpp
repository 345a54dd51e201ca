#include "formats/wordml/NrxFootnotesWriter.h"

#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"

namespace Quiren::Tarnel::WordML {

namespace {

// The endnote keys are the footnote keys plus this.
constexpr int32_t kEndnoteKeyOffset = SectPr::kEndnotePosition - SectPr::kFootnotePosition;

}  // namespace

void NrxFootnotesWriter::WriteFootnotePr(const AttrCollection& pr, bool writeSeparators) {
    PrepareOptionKeys();
    PrepareSeparators(writeSeparators);
    if (HasOptionsToWrite(pr))
        WriteFootnotePrElement(pr);
}

void NrxFootnotesWriter::PrepareOptionKeys() noexcept {
    const int32_t offset = IsEndnote() ? kEndnoteKeyOffset : 0;
    positionKey_ = SectPr::kFootnotePosition + offset;
    restartRuleKey_ = SectPr::kFootnoteNumberingRule + offset;
    startNumberKey_ = SectPr::kFootnoteStartNumber + offset;
    numberStyleKey_ = SectPr::kFootnoteNumberStyle + offset;
}

void NrxFootnotesWriter::PrepareSeparators(bool writeSeparators) {
    separators_.fill(nullptr);
    DocumentBase* document = context_.Document();
    if (!writeSeparators || !hasFootnotes_ || document == nullptr ||
        document->FootnoteSeparators() == nullptr)
        return;
    const int32_t first = static_cast<int32_t>(IsEndnote() ? Notes::FootnoteSeparatorType::EndnoteSeparator
                                                           : Notes::FootnoteSeparatorType::FootnoteSeparator);
    for (int32_t i = 0; i < static_cast<int32_t>(separators_.size()); ++i)
        separators_[i] =
            document->FootnoteSeparators()->Item(static_cast<Notes::FootnoteSeparatorType>(first + i));
}

bool NrxFootnotesWriter::HasOptionsToWrite(const AttrCollection& pr) const {
    for (Notes::FootnoteSeparator* separator : separators_) {
        if (separator != nullptr)
            return true;
    }
    if (!pr.IsDefaultValue(positionKey_) && !GetPositionValueForXml(pr).IsEmpty())
        return true;
    return !pr.IsDefaultValue(numberStyleKey_) || !pr.IsDefaultValue(startNumberKey_) ||
           !pr.IsDefaultValue(restartRuleKey_);
}

String NrxFootnotesWriter::GetPositionValueForXml(const AttrCollection& pr) const {
    const AttrValue position = pr.FetchAttr(positionKey_);
    if (IsEndnote())
        return NrxSectEnum::EndnotePositionToXml(position.AsEnum<Notes::EndnotePosition>(),
                                                 context_.IsDocx());
    return NrxSectEnum::FootnotePositionToXml(position.AsEnum<Notes::FootnotePosition>(), context_.IsDocx());
}

void NrxFootnotesWriter::WriteFootnotePrElement(const AttrCollection& pr) {
    NrxXmlBuilder& builder = context_.Builder();
    builder.StartElement(IsEndnote() ? String(u"w:endnotePr") : String(u"w:footnotePr"));
    if (!pr.IsDefaultValue(positionKey_))
        builder.WriteVal(String(u"w:pos"), GetPositionValueForXml(pr));
    if (!pr.IsDefaultValue(numberStyleKey_))
        builder.WriteVal(String(u"w:numFmt"),
                         NumberStyleToXml(pr.FetchAttr(numberStyleKey_).AsEnum<NumberStyle>()));
    if (!pr.IsDefaultValue(startNumberKey_))
        builder.WriteVal(String(u"w:numStart"), pr.FetchAttr(startNumberKey_).AsInt32());
    if (!pr.IsDefaultValue(restartRuleKey_))
        builder.WriteVal(
            String(u"w:numRestart"),
            NrxSectEnum::NoteNumberingRuleToXml(
                pr.FetchAttr(restartRuleKey_).AsEnum<Notes::FootnoteNumberingRule>(), context_.IsDocx()));
    for (Notes::FootnoteSeparator* separator : separators_) {
        if (separator != nullptr)
            WriteSeparator(separator);
    }
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
