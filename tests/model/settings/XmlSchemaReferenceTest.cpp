#include "model/settings/XmlSchemaReference.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/settings/DocPr.h"
#include "model/settings/XmlNamespace.h"

namespace Quiren::Tarnel::Settings {
namespace {

std::vector<String> Uris(const XmlSchemaReferenceCollection& schemas) {
    std::vector<String> uris;
    for (const auto& schema : schemas)
        uris.push_back(schema->Uri());
    return uris;
}

TEST(XmlSchemaReferenceTest, KeepsSchemasInOrdinalUriOrder) {
    XmlSchemaReferenceCollection schemas;
    schemas.Add(u"b", u"b.xsd");
    schemas.Add(u"a", String());
    schemas.Add(u"B", u"upper.xsd");  // case matters: a separate schema
    EXPECT_EQ(Uris(schemas), (std::vector<String>{u"B", u"a", u"b"}));
    EXPECT_TRUE((*(schemas.begin() + 1))->Location().IsNull());
}

TEST(XmlSchemaReferenceTest, RefusesDuplicateAndEmptyUris) {
    XmlSchemaReferenceCollection schemas;
    schemas.Add(u"a", u"x");
    try {
        schemas.Add(u"a", u"y");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Document already has attached schema with such Uri.");
    }
    for (const String& bad : {String(), String(u"")}) {
        try {
            schemas.Add(bad, u"y");
            FAIL();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
            EXPECT_EQ(e.ParamName(), u"uri");
        }
        EXPECT_THROW((void)XmlNamespace::Create(bad, u"m", u"l", u"s"), ArgumentException);
    }
    EXPECT_EQ(schemas.Count(), 1);
}

TEST(XmlSchemaReferenceTest, SettingsStartEmptyAndCloneBothCollections) {
    DocPr settings(nullptr);
    EXPECT_EQ(settings.AttachedSchemas().Count(), 0);
    EXPECT_EQ(settings.AttachedSchemaLibrary().Count(), 0);
    settings.AttachedSchemas().Add(u"urn:b", u"b.xsd");
    settings.AttachedSchemas().Add(u"urn:a", u"a.xsd");
    settings.AttachedSchemaLibrary().Add(XmlNamespace::Create(u"urn:a", u"m.xml", u"XSD", u"a.xsd"));
    settings.AttachedSchemaLibrary().Add(XmlNamespace::Create(u"urn:a", u"m2.xml", String(), String()));

    std::unique_ptr<DocPr> copy(settings.Clone(nullptr));
    EXPECT_EQ(Uris(copy->AttachedSchemas()), (std::vector<String>{u"urn:a", u"urn:b"}));
    ASSERT_EQ(copy->AttachedSchemaLibrary().Count(), 2);
    auto source = settings.AttachedSchemaLibrary().begin();
    for (const auto& ns : copy->AttachedSchemaLibrary()) {
        EXPECT_NE(ns.Get(), source->Get());
        EXPECT_EQ(ns->Uri(), (*source)->Uri());
        EXPECT_EQ(ns->ManifestLocation(), (*source)->ManifestLocation());
        EXPECT_EQ(ns->SchemaLanguage(), (*source)->SchemaLanguage());
        EXPECT_EQ(ns->SchemaLocation(), (*source)->SchemaLocation());
        ++source;
    }
    copy->AttachedSchemaLibrary().Clear();
    copy->AttachedSchemas().Clear();
    EXPECT_EQ(settings.AttachedSchemaLibrary().Count(), 2);
    EXPECT_EQ(settings.AttachedSchemas().Count(), 2);
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
