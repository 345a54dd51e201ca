#include "model/document/SaveInfo.h"

#include <gtest/gtest.h>

#include "base/storage/MemoryStorage.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel {
namespace {

TEST(SaveInfoTest, GathersObjectsNamespacesAndConvertedEquationsForTheWriter) {
    auto doc = MakeRef<Document>();
    auto options = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Rtf);
    SaveInfo info(*doc, nullptr, String(), *options);
    EXPECT_FALSE(info.HasEmbeddedOleObjects());
    auto first = MakeRef<Ss::MemoryStorage>();
    auto second = MakeRef<Ss::MemoryStorage>();
    info.AddToObjectPool(12, first);
    info.AddToObjectPool(3, second);
    info.AddToObjectPool(12, second);
    ASSERT_EQ(info.ObjectPool().size(), 2u);
    EXPECT_EQ(info.ObjectPool().begin()->first, u"_12");  // sorted by name, not by number
    EXPECT_EQ(info.ObjectPool().at(String(u"_12")).Get(), second.Get());
    EXPECT_TRUE(info.HasEmbeddedOleObjects());

    EXPECT_EQ(info.AddXmlNamespace(u"urn:b", false), 1);
    EXPECT_EQ(info.AddXmlNamespace(u"urn:a", true), 2);
    EXPECT_EQ(info.AddXmlNamespace(u"urn:b", true), 1);
    EXPECT_TRUE(info.IsSmartTagNamespace(1));
    EXPECT_TRUE(info.IsSmartTagNamespace(2));
    EXPECT_FALSE(info.IsSmartTagNamespace(3));
    EXPECT_FALSE(info.IsSmartTagNamespace(0));
    EXPECT_EQ(info.XmlNamespaces().begin()->first, u"urn:a");

    auto shape = MakeRef<Drawing::Shape>(doc.Get());
    EXPECT_EQ(info.GetOriginalOfficeMath(shape.Get()), nullptr);
    EXPECT_FALSE(info.HasRange(nullptr));
}

}  // namespace
}  // namespace Quiren::Tarnel
