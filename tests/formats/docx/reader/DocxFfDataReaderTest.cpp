#include "formats/docx/reader/DocxFfDataReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "fields/reference/FormFieldPr.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

struct FfDataRead {
    Ref<Document> document = MakeRef<Document>();
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Ref<Fields::FormFieldPr> pr;
};

// Reads `children` as the content of one "ffData" element.
FfDataRead ReadFfData(const std::u16string& children) {
    FfDataRead read;
    Testing::NrxFragmentReader reader(
        read.document.Get(),
        u"<w:ffData xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + children +
            u"</w:ffData>",
        read.warnings);
    DocxFfDataReader::Read(reader.XmlReader(), nullptr);
    read.pr = Ref<Fields::FormFieldPr>(reader.XmlReader().CurrentFormFieldPr());
    return read;
}

TEST(DocxFfDataReaderTest, CommonSettingsAndTexts) {
    FfDataRead read = ReadFfData(
        u"<w:name w:val=\"Name1\"/><w:enabled w:val=\"0\"/><w:calcOnExit/><w:entryMacro w:val=\"In\"/>"
        u"<w:exitMacro w:val=\"Out\"/><w:helpText w:type=\"autoText\" w:val=\"MyEntry\"/>"
        u"<w:statusText w:val=\"Shown\"/><w:unknown/>");
    ASSERT_NE(read.pr, nullptr);
    EXPECT_EQ(read.pr->Name(), u"Name1");
    EXPECT_FALSE(read.pr->Enabled());
    EXPECT_TRUE(read.pr->CalcOnExit());
    EXPECT_EQ(read.pr->EntryMacro(), u"In");
    EXPECT_EQ(read.pr->ExitMacro(), u"Out");
    EXPECT_FALSE(read.pr->OwnHelpText());
    EXPECT_EQ(read.pr->HelpText(), u"MyEntry");
    EXPECT_TRUE(read.pr->OwnStatusText());
    EXPECT_EQ(read.pr->StatusText(), u"Shown");
    // The unknown child is skipped with the unsupported-element warning, and nothing else warns.
    ASSERT_EQ(read.warnings->Count(), 1);
    EXPECT_EQ(read.warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);

    FfDataRead defaults = ReadFfData(u"<w:enabled/>");
    EXPECT_TRUE(defaults.pr->Enabled());
    EXPECT_EQ(defaults.pr->Name(), u"");
    EXPECT_THROW(ReadFfData(u"<w:enabled w:val=\"maybe\"/>"), InvalidOperationException);
}

TEST(DocxFfDataReaderTest, TextInputSettingsAreKeptAsWritten) {
    struct Case {
        std::u16string type;
        Fields::TextFormFieldType expected;
    };
    for (const Case& c : {Case{u"currentTime", Fields::TextFormFieldType::CurrentTime},
                          Case{u"calculated", Fields::TextFormFieldType::Calculated},
                          Case{u"bogus", Fields::TextFormFieldType::Regular}}) {
        FfDataRead read = ReadFfData(u"<w:textInput><w:type w:val=\"" + c.type +
                                     u"\"/><w:default w:val=\"dflt\"/><w:maxLength w:val=\"40000\"/>"
                                     u"<w:format w:val=\"UPPERCASE\"/></w:textInput>");
        EXPECT_EQ(read.pr->TextInputType(), c.expected);
        EXPECT_EQ(read.pr->TextInputDefault(), u"dflt");
        EXPECT_EQ(read.pr->TextInputMaxLength(), 40000);
        EXPECT_EQ(read.pr->TextInputFormat(), u"UPPERCASE");
    }
    EXPECT_EQ(ReadFfData(u"<w:textInput><w:maxLength/></w:textInput>").pr->TextInputMaxLength(), 0);
}

TEST(DocxFfDataReaderTest, CheckBoxSizeFollowsDocumentOrder) {
    FfDataRead fixed = ReadFfData(u"<w:checkBox><w:size w:val=\"20\"/><w:default/></w:checkBox>");
    EXPECT_FALSE(fixed.pr->CheckBoxSizeAuto());
    EXPECT_EQ(fixed.pr->CheckBoxSizeHalfPoints(), 20);
    EXPECT_TRUE(fixed.pr->CheckBoxDefault());
    EXPECT_FALSE(fixed.pr->HasCheckBoxChecked());

    FfDataRead again =
        ReadFfData(u"<w:checkBox><w:size w:val=\"28\"/><w:sizeAuto/><w:checked w:val=\"0\"/></w:checkBox>");
    EXPECT_TRUE(again.pr->CheckBoxSizeAuto());
    EXPECT_EQ(again.pr->CheckBoxSizeHalfPoints(), 28);
    EXPECT_TRUE(again.pr->HasCheckBoxChecked());
    EXPECT_FALSE(again.pr->CheckBoxChecked());
}

TEST(DocxFfDataReaderTest, DropDownItemsInOrder) {
    FfDataRead read = ReadFfData(
        u"<w:ddList><w:result w:val=\"2\"/><w:listEntry w:val=\"one\"/><w:listEntry w:val=\"\"/>"
        u"<w:listEntry w:val=\"three\"/><w:default w:val=\"1\"/></w:ddList><w:name w:val=\"late\"/>");
    EXPECT_EQ(std::vector<String>(read.pr->DropDownItems().begin(), read.pr->DropDownItems().end()),
              (std::vector<String>{u"one", u"", u"three"}));
    EXPECT_TRUE(read.pr->HasDropDownResult());
    EXPECT_EQ(read.pr->DropDownResult(), 2);
    EXPECT_EQ(read.pr->DropDownDefault(), 1);
    // Reading goes on after the list.
    EXPECT_EQ(read.pr->Name(), u"late");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
