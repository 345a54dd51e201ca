#include "formats/wordml/NrxFootnotesWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/FootnoteSeparatorCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Notes::EndnotePosition;
using Notes::FootnoteNumberingRule;
using Notes::FootnotePosition;
using Notes::FootnoteSeparator;
using Notes::FootnoteSeparatorType;

// A separator is written as a reference carrying its type.
class NotesWriter final : public NrxFootnotesWriter {
public:
    using NrxFootnotesWriter::NrxFootnotesWriter;

protected:
    void WriteSeparator(FootnoteSeparator* separator) override {
        Context().Builder().WriteElementWithAttributes(
            String(u"w:footnote"), {{String(u"w:id"), static_cast<int32_t>(separator->SeparatorType())}});
    }
    String NumberStyleToXml(NumberStyle value) override {
        return DocxEnum::NumberStyleToDocx(static_cast<int32_t>(value));
    }
};

// Footnote then endnote properties, as the document writers call them.
std::string WriteNotes(const SectPr& pr, bool isDocx, bool writeSeparators = false, bool hasNotes = false,
                       DocumentBase* document = nullptr) {
    Testing::NrxMemoryWriterContext context(isDocx);
    context.document = document;
    NotesWriter(NrxFootnotesWriter::kFootnotes, hasNotes, context).WriteFootnotePr(pr, writeSeparators);
    NotesWriter(NrxFootnotesWriter::kEndnotes, hasNotes, context).WriteFootnotePr(pr, writeSeparators);
    return context.Inside();
}

TEST(NrxFootnotesWriterTest, DefaultOptionsWriteNothing) {
    Ref<SectPr> pr = SectPr::Create();
    EXPECT_EQ(WriteNotes(*pr, true), "");
    // Values equal to the defaults count as defaults.
    pr->SetFootnotePosition(FootnotePosition::BottomOfPage);
    pr->SetAttr(SectPr::kEndnoteStartNumber, AttrValue::FromInt32(1));
    EXPECT_EQ(WriteNotes(*pr, true), "");
}

TEST(NrxFootnotesWriterTest, OptionsInTheirOrderAndSpellings) {
    Ref<SectPr> pr = SectPr::Create();
    pr->SetAttr(SectPr::kEndnotePosition, AttrValue::FromEnum(EndnotePosition::EndOfSection));
    EXPECT_EQ(WriteNotes(*pr, true), "<w:endnotePr><w:pos w:val=\"sectEnd\" /></w:endnotePr>");
    EXPECT_EQ(WriteNotes(*pr, false), "<w:endnotePr><w:pos w:val=\"sect-end\" /></w:endnotePr>");

    Ref<SectPr> all = SectPr::Create();
    all->SetFootnotePosition(FootnotePosition::BeneathText);
    all->SetAttr(SectPr::kFootnoteNumberStyle, AttrValue::FromEnum(NumberStyle::UppercaseLetter));
    all->SetAttr(SectPr::kFootnoteStartNumber, AttrValue::FromInt32(3));
    all->SetAttr(SectPr::kFootnoteNumberingRule, AttrValue::FromEnum(FootnoteNumberingRule::RestartPage));
    EXPECT_EQ(WriteNotes(*all, false),
              "<w:footnotePr><w:pos w:val=\"beneath-text\" /><w:numFmt w:val=\"upperLetter\" />"
              "<w:numStart w:val=\"3\" /><w:numRestart w:val=\"each-page\" /></w:footnotePr>");

    // A restart rule without a token opens the element but writes no value.
    Ref<SectPr> odd = SectPr::Create();
    odd->SetAttr(SectPr::kEndnoteNumberingRule, AttrValue::FromEnum(static_cast<FootnoteNumberingRule>(7)));
    EXPECT_EQ(WriteNotes(*odd, true), "<w:endnotePr />");
}

TEST(NrxFootnotesWriterTest, SeparatorsOnlyAtDocumentLevelAndWithNotes) {
    Ref<Document> document = MakeRef<Document>(false);
    for (FootnoteSeparatorType type :
         {FootnoteSeparatorType::FootnoteSeparator, FootnoteSeparatorType::EndnoteSeparator,
          FootnoteSeparatorType::EndnoteContinuationNotice})
        document->FootnoteSeparators()->Add(MakeRef<FootnoteSeparator>(document.Get(), type).Get());
    Ref<SectPr> pr = SectPr::Create();
    EXPECT_EQ(WriteNotes(*pr, true, true, true, document.Get()),
              "<w:footnotePr><w:footnote w:id=\"0\" /></w:footnotePr>"
              "<w:endnotePr><w:footnote w:id=\"3\" /><w:footnote w:id=\"5\" /></w:endnotePr>");
    EXPECT_EQ(WriteNotes(*pr, true, false, true, document.Get()), "");
    EXPECT_EQ(WriteNotes(*pr, true, true, false, document.Get()), "");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
