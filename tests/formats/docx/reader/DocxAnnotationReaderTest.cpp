#include "formats/docx/reader/DocxAnnotationReader.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/docx/reader/DocxElementReaders.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/NrxAnnotationReader.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

// The markers of custom XML ranges set and clear the revision the content controls in them take.
TEST(DocxAnnotationReaderTest, CustomXmlRangeMarkersSetTheCurrentRevision) {
    auto document = MakeRef<Document>();
    struct Case {
        std::u16string marker;
        bool isMove;
        int32_t type;
    };
    for (const Case& c :
         {Case{u"customXmlInsRangeStart", false, Revisions::EditRevision::kInsert},
          Case{u"customXmlDelRangeStart", false, Revisions::EditRevision::kDelete},
          Case{u"customXmlMoveFromRangeStart", true, 0}, Case{u"customXmlMoveToRangeStart", true, 1}}) {
        Testing::NrxFragmentReader reader(
            document.Get(), u"<w:" + c.marker +
                                u" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                u"w:id=\"1\" w:author=\"A\"/>");
        if (c.isMove)
            DocxAnnotationReader::ReadCustomXmlMoveRevision(reader);
        else
            DocxAnnotationReader::ReadCustomXmlEditRevision(reader);
        Revisions::EditRevision* revision = reader.CurrentCustomXmlRevision();
        ASSERT_NE(revision, nullptr);
        EXPECT_EQ(revision->Type(), c.type);
        EXPECT_EQ(c.isMove, dynamic_cast<Revisions::MoveRevision*>(revision) != nullptr);
        EXPECT_EQ(revision->Author(), u"A");
        DocxAnnotationReader::ClearCustomXmlRevision(reader);
        EXPECT_EQ(reader.CurrentCustomXmlRevision(), nullptr);
    }
}

// An annotation reader over the shared properties readers (the inline reader is not used here).
DocxAnnotationReader& SharedRevisionReader() {
    static WordML::NrxAnnotationReader annotations(DocxReaderFactory::RunPrReader(),
                                                   DocxReaderFactory::ParaPrReader());
    static DocxInlineReader inlines;
    static DocxAnnotationReader revisions(annotations, inlines, DocxReaderFactory::SectPrReader(),
                                          DocxReaderFactory::RunPrReader());
    return revisions;
}

constexpr char16_t kNamespace[] =
    u" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// A properties reader for the change tests: "pr" children "v" set the left padding of a table or
// the width of a cell to their value; any other element is none it reads.
bool ReadTestProperties(WordML::NrxDocumentReaderBase& reader, WordAttrCollection& properties, int32_t key) {
    WordML::NrxXmlReader& xml = reader.XmlReader();
    if (xml.LocalName() != u"pr")
        return false;
    while (xml.ReadChild(String(u"pr"))) {
        properties.SetAttr(key, AttrValue::FromInt32(xml.ReadIntVal()));
        xml.IgnoreElementNoWarn();
    }
    return true;
}

TEST(DocxAnnotationReaderTest, TablePropertyChangesKeepWhatDiffers) {
    auto document = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    DocxAnnotationReader& revisions = SharedRevisionReader();
    struct Case {
        std::u16string change;
        bool revised;  // the revision holds the current padding
    };
    for (const Case& c : {Case{u"<w:pr><w:v w:val=\"5\"/></w:pr>", true},
                          Case{u"<w:pr><w:v w:val=\"9\"/></w:pr>", false}, Case{u"<w:other/>", false}}) {
        Testing::NrxFragmentReader reader(document.Get(),
                                          u"<w:tblPrChange w:author=\"T\"" + std::u16string(kNamespace) +
                                              u">" + c.change + u"</w:tblPrChange>",
                                          warnings);
        auto table = Tables::TablePr::Create();
        table->SetAttr(Tables::TablePr::kLeftPadding, AttrValue::FromInt32(9));
        table->SetAttr(Tables::TablePr::kIstd, AttrValue::FromInt32(3));
        revisions.ReadTablePrFormatRevision(reader, *table, [](auto& r, auto& p) {
            return ReadTestProperties(r, p, Tables::TablePr::kLeftPadding);
        });
        if (c.change == u"<w:other/>") {
            // Nothing read: no revision, the properties as they were, one warning.
            EXPECT_EQ(table->FormatRevision(), nullptr);
            EXPECT_EQ(table->GetDirectAttr(Tables::TablePr::kLeftPadding).AsInt32(), 9);
            EXPECT_EQ(warnings->Count(), 1);
            continue;
        }
        ASSERT_NE(table->FormatRevision(), nullptr) << String(c.change).ToUtf8();
        EXPECT_EQ(table->FormatRevision()->Author(), u"T");
        AttrCollection& after = *table->FormatRevision()->RevPr();
        EXPECT_EQ(after.ContainsKey(Tables::TablePr::kLeftPadding), c.revised);
        EXPECT_FALSE(after.ContainsKey(Tables::TablePr::kIstd));
        // The table holds the recorded (older) padding and keeps what the change does not name.
        EXPECT_EQ(table->GetDirectAttr(Tables::TablePr::kLeftPadding).AsInt32(), c.revised ? 5 : 9);
        EXPECT_EQ(table->GetDirectAttr(Tables::TablePr::kIstd).AsInt32(), 3);
    }
}

TEST(DocxAnnotationReaderTest, CellPropertyChangesReplaceTheCurrentOnes) {
    auto document = MakeRef<Document>();
    Testing::NrxFragmentReader reader(document.Get(), u"<w:tcPrChange w:author=\"C\"" +
                                                          std::u16string(kNamespace) +
                                                          u"><w:pr><w:v w:val=\"4\"/></w:pr></w:tcPrChange>");
    auto cell = Tables::CellPr::Create();
    cell->SetAttr(Tables::CellPr::kVerticalAlignment, AttrValue::FromInt32(1));
    SharedRevisionReader().ReadCellPrRevision(reader, *cell, [](auto& r, auto& p) {
        return ReadTestProperties(r, p, Tables::CellPr::kLeftPadding);
    });
    EXPECT_FALSE(cell->ContainsKey(Tables::CellPr::kVerticalAlignment));
    EXPECT_EQ(cell->GetDirectAttr(Tables::CellPr::kLeftPadding).AsInt32(), 4);
    ASSERT_NE(cell->FormatRevision(), nullptr);
    EXPECT_TRUE(cell->FormatRevision()->RevPr()->ContainsKey(Tables::CellPr::kVerticalAlignment));

    Testing::NrxFragmentReader mark(document.Get(),
                                    u"<w:cellDel w:author=\"D\"" + std::u16string(kNamespace) + u"/>");
    DocxAnnotationReader::ReadEditRevision(mark.XmlReader(), *cell, Revisions::EditRevision::kDelete);
    auto* deletion = dynamic_cast<Revisions::EditRevision*>(
        cell->GetDirectAttr(WordAttrCollection::kDeleteRevisionKey).GetObject());
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->Author(), u"D");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
