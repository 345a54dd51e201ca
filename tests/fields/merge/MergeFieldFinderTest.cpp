#include "fields/merge/MergeFieldFinder.h"

#include <gtest/gtest.h>

#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Fields {
namespace {

// Appends a field of the type with the code and, when given, a result.
FieldStart* AppendField(Paragraph* paragraph, FieldType type, const char16_t* code, const char16_t* result) {
    DocumentBase* doc = paragraph->Document();
    auto start = MakeRef<FieldStart>(doc, type);
    paragraph->AppendChild(start.Get());
    paragraph->AppendChild(MakeRef<Tarnel::Run>(doc, String(std::u16string_view(code))).Get());
    if (result) {
        paragraph->AppendChild(MakeRef<FieldSeparator>(doc, type).Get());
        paragraph->AppendChild(MakeRef<Tarnel::Run>(doc, String(std::u16string_view(result))).Get());
    }
    paragraph->AppendChild(MakeRef<FieldEnd>(doc, type, result != nullptr).Get());
    return start.Get();
}

TEST(MergeFieldFinderTest, TheFieldNameIsTheFirstArgumentOfTheCode) {
    struct Case {
        const char16_t* code;
        const char16_t* name;
    };
    for (Case c : {Case{u" MERGEFIELD  Name \\* MERGEFORMAT ", u"Name"},
                   Case{u"MERGEFIELD \"First Name\"", u"First Name"}, Case{u" MERGEFIELD ", u""},
                   Case{u"MERGEFIELD \"open", u"open"}}) {
        EXPECT_EQ(MergeFieldFinder::GetFieldName(String(std::u16string_view(c.code))),
                  String(std::u16string_view(c.name)));
    }
}

TEST(MergeFieldFinderTest, FindsByNameIgnoringCaseAndPassesOverAFieldWithAnotherInItsCode) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    // A merge field whose code holds another field is passed over.
    FieldStart* outer = AppendField(paragraph, FieldType::FieldMergeField, u" MERGEFIELD City ", nullptr);
    paragraph->InsertAfter(MakeRef<FieldStart>(doc.Get(), FieldType::FieldDate).Get(), outer);
    FieldStart* plain = AppendField(paragraph, FieldType::FieldMergeField, u" MERGEFIELD City ", u"«City»");
    AppendField(paragraph, FieldType::FieldMergeField, u" MERGEFIELD Other ", u"«Other»");

    Ref<Field> found = MergeFieldFinder::FindMergeField(doc.Get(), u"CITY");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Start(), plain);
    EXPECT_EQ(MergeFieldFinder::FindMergeField(doc.Get(), u"none"), nullptr);
    // From a node after the field, the search starts over at the document start.
    EXPECT_EQ(MergeFieldFinder::FindMergeFieldFromNode(paragraph->LastChild(), u"city")->Start(), plain);
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
