#include "formats/wordml/DocxNamespaces.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/wordml/DocxRelationshipTypes.h"

namespace Quiren::Tarnel::WordML {
namespace {

using OpcPackaging::OpcPackage;
using OpcPackaging::OpcPackagePart;

TEST(DocxNamespacesTest, BothFormsAndConversion) {
    DocxNamespaces strict(true);
    DocxNamespaces transitional(false);
    EXPECT_TRUE(strict.Main().EndsWith(u"/ooxml/wordprocessingml/main"));
    EXPECT_TRUE(transitional.Main().EndsWith(u"/wordprocessingml/2006/main"));
    EXPECT_EQ(strict.Main(), DocxNamespaces::ToIsoStrict(transitional.Main()));
    EXPECT_EQ(transitional.Main(), DocxNamespaces::ToIsoTransitional(strict.Main()));
    EXPECT_EQ(strict.MarkupCompatibility(), transitional.MarkupCompatibility());

    for (const char16_t* uri : {u"urn:unknown", u""}) {
        EXPECT_EQ(String(std::u16string_view(uri)),
                  DocxNamespaces::ToIsoStrict(String(std::u16string_view(uri))));
    }
    EXPECT_EQ(strict.Main(), DocxNamespaces::ToIsoStrict(strict.Main()));
    EXPECT_TRUE(DocxNamespaces::ToIsoTransitional(String()).IsNull());
    String upper = transitional.Main().ToUpperInvariant();
    EXPECT_EQ(upper, DocxNamespaces::ToIsoStrict(upper));
    EXPECT_THROW((void)DocxNamespaces::GetNamespace(static_cast<DocxNamespace>(41), false),
                 IndexOutOfRangeException);
}

TEST(DocxNamespacesTest, EveryRowIsFilledAndUniqueInItsForm) {
    for (bool isStrict : {false, true}) {
        for (int32_t i = 0; i < DocxNamespaces::kCount; ++i) {
            String uri = DocxNamespaces::GetNamespace(static_cast<DocxNamespace>(i), isStrict);
            ASSERT_FALSE(uri.IsEmpty());
            for (int32_t j = 0; j < i; ++j)
                EXPECT_NE(uri, DocxNamespaces::GetNamespace(static_cast<DocxNamespace>(j), isStrict)) << i;
        }
        for (int32_t i = 0; i < DocxRelationshipTypes::kCount; ++i) {
            String type = DocxRelationshipTypes::GetType(static_cast<DocxRelationshipType>(i), isStrict);
            ASSERT_FALSE(type.IsEmpty());
            for (int32_t j = 0; j < i; ++j)
                EXPECT_NE(type,
                          DocxRelationshipTypes::GetType(static_cast<DocxRelationshipType>(j), isStrict))
                    << i;
        }
    }
}

TEST(DocxNamespacesTest, MembershipLists) {
    DocxNamespaces ns(false);
    EXPECT_TRUE(DocxNamespaces::IsWord2010Namespace(ns.MarkupCompatibility()));
    EXPECT_TRUE(DocxNamespaces::IsWord2010Namespace(ns.W14Markup()));
    EXPECT_FALSE(DocxNamespaces::IsWord2010Namespace(ns.W15Markup()));
    EXPECT_FALSE(DocxNamespaces::IsWord2010Namespace(String()));
    EXPECT_TRUE(DocxNamespaces::IsWord2016Namespace(ns.ChartEx5()));
    EXPECT_FALSE(DocxNamespaces::IsWord2016Namespace(ns.W16Markup()));
    EXPECT_TRUE(DocxNamespaces::IsWellKnownNamespace(ns.Math()));
    EXPECT_FALSE(DocxNamespaces::IsWellKnownNamespace(DocxNamespaces(true).Math()));
    EXPECT_TRUE(DocxNamespaces::IsWellKnownNamespace(u"urn:schemas-microsoft-com:vml"));
}

TEST(DocxRelationshipTypesTest, StrictNamesThatDifferBeyondThePath) {
    DocxRelationshipTypes strict(true);
    DocxRelationshipTypes transitional(false);
    EXPECT_TRUE(transitional.Styles().EndsWith(u"/officeDocument/2006/relationships/styles"));
    EXPECT_TRUE(strict.Styles().EndsWith(u"/ooxml/officeDocument/relationships/styles"));
    EXPECT_TRUE(strict.MailMergeRecipientData().EndsWith(u"/mailMergeRecipientData"));
    EXPECT_TRUE(transitional.MailMergeRecipientData().EndsWith(u"/recipientData"));
    EXPECT_TRUE(strict.ExtendedProperties().EndsWith(u"/extendedProperties"));
    EXPECT_EQ(strict.CoreProperties(), transitional.CoreProperties());
    EXPECT_EQ(strict.Vba(), transitional.Vba());
    EXPECT_TRUE(transitional.SaveThroughXslt().EndsWith(u"/transform"));
    EXPECT_EQ(DocxRelationshipTypes::GetType(DocxRelationshipType::ChartStyle, false),
              DocxNamespaces::GetNamespace(DocxNamespace::DrawingMLChartStyle, false));
    EXPECT_EQ(DocxRelationshipTypes::GetType(DocxRelationshipType::ChartColorStyle, true),
              DocxNamespaces::GetNamespace(DocxNamespace::DrawingMLChartColorStyle, true));
}

// A DOCX written by an independent word processor uses our transitional "w" and "r" namespaces
// and our styles relationship type.
TEST(DocxNamespacesTest, AgreeWithADocxFromAnIndependentWordProcessor) {
    Quiren::Testing::ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    std::string text = folder.File("letter.txt");
    FILE* file = std::fopen(text.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("Namespaces judged.\n", file);
    std::fclose(file);
    bool converted = Quiren::Testing::RunJudge({"soffice", "--headless",
                                                "-env:UserInstallation=file://" + folder.Path() + "/profile",
                                                "--convert-to", "docx", "--outdir", folder.Path(), text});
    if (!converted || !std::filesystem::exists(folder.File("letter.docx")))
        GTEST_SKIP() << "soffice could not make the fixture";
    ByteArray bytes = Quiren::Testing::ReadFile(folder.File("letter.docx"));
    Ref<MemoryStream> stream = MemoryStream::Create(bytes);
    OpcPackage package(*stream);

    DocxRelationshipTypes types(false);
    OpcPackagePart* document = package.FetchPartByRelationshipType(nullptr, types.OfficeDocument());
    ASSERT_NE(nullptr, document);
    EXPECT_NE(nullptr, package.FetchPartByRelationshipType(document, types.Styles()));

    Xml::AnyXmlReader reader(document->GetStream());
    DocxNamespaces namespaces(false);
    EXPECT_EQ(namespaces.Main(), reader.LookupNamespace(u"w"));
    EXPECT_EQ(namespaces.Relationships(), reader.LookupNamespace(u"r"));
    EXPECT_EQ(namespaces.Main(), reader.NamespaceURI());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
