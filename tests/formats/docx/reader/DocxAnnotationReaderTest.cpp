#include "formats/docx/reader/DocxAnnotationReader.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/revisions/EditRevision.h"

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

}  // namespace
}  // namespace Quiren::Tarnel::Docx
