#include "base/xml/XslTransform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "base/core/Exceptions.h"
#include "base/xml/XmlPullReader.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

std::string Stylesheet(const std::string& body, const std::string& extraNamespaces = "") {
    return "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'" +
           extraNamespaces + "><xsl:output method='text'/>" + body + "</xsl:stylesheet>";
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

TEST(XslTransformTest, SortsWithXslt1) {
    XslTransform transform;
    transform.Load(Stylesheet(
        "<xsl:template match='/'><xsl:for-each select='l/i'><xsl:sort select='@k' data-type='number' "
        "order='descending'/><xsl:value-of select='.'/>;</xsl:for-each></xsl:template>"));
    EXPECT_EQ("c;a;b;", transform.Transform("<l><i k='2'>a</i><i k='1'>b</i><i k='10'>c</i></l>"));
    EXPECT_EQ("", transform.Transform("<l/>"));  // reusable

    std::string input = "<l><i k='1'>x</i></l>";
    Ref<MemoryStream> inputStream = MemoryStream::Create();
    inputStream->Write(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
    Ref<MemoryStream> output = transform.Transform(*inputStream);
    EXPECT_EQ(0, output->Position());
    EXPECT_EQ(2, output->Length());  // "x;"
}

TEST(XslTransformTest, RefusesReadingOtherDocuments) {
    std::string path = testing::TempDir() + "XslTransformTest.secret.xml";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("<s>SECRET</s>", file);
    std::fclose(file);
    for (const std::string& uri : {path, "file://" + path, std::string("http://127.0.0.1:9/x.xml")}) {
        SCOPED_TRACE(uri);
        XslTransform transform;
        transform.Load(Stylesheet("<xsl:template match='/'><xsl:value-of select=\"document('" + uri +
                                  "')\"/></xsl:template>"));
        EXPECT_THROW(static_cast<void>(transform.Transform("<a/>")), XmlException);
    }
    XslTransform self;
    self.Load(Stylesheet(
        "<xsl:template match='/'><xsl:value-of select=\"count(document('')/*)\"/></xsl:template>"));
    EXPECT_EQ("1", self.Transform("<a/>"));
    std::remove(path.c_str());
}

TEST(XslTransformTest, RefusesWritingFiles) {
    std::string path = testing::TempDir() + "XslTransformTest.written.txt";
    std::remove(path.c_str());
    XslTransform transform;
    transform.Load(Stylesheet("<xsl:template match='/'><exsl:document href='" + path +
                                  "' method='text'>x</exsl:document></xsl:template>",
                              " xmlns:exsl='http://exslt.org/common' extension-element-prefixes='exsl'"));
    EXPECT_THROW(static_cast<void>(transform.Transform("<a/>")), XmlException);
    EXPECT_FALSE(Exists(path));
}

TEST(XslTransformTest, ReportsBadStylesheetsAndMissingLoad) {
    XslTransform transform;
    EXPECT_THROW(static_cast<void>(transform.Transform("<a/>")), InvalidOperationException);
    EXPECT_THROW(transform.Load("<not-a-stylesheet/>"), XmlException);
    EXPECT_THROW(transform.Load("<broken"), XmlException);
}
