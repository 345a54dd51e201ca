// Importing lists between documents through an import context, and picture bullets made by a
// registered factory.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "base/core/Exceptions.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/editing/ImportContext.h"
#include "model/lists/IListImportContext.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/ListCollection.h"

namespace Quiren::Tarnel::Lists {
namespace {

class FakeBulletFactory : public IPictureBulletFactory {
public:
    FakeBulletFactory() { SetPictureBulletFactory(this); }
    ~FakeBulletFactory() override { SetPictureBulletFactory(nullptr); }
    Ref<Node> CreatePlaceholderPictureBullet(DocumentBase* document) override {
        return MakeRef<Drawing::Shape>(document);
    }
    void MarkAsPictureBullet(Node*) override { ++marked; }
    Ref<Node> ImportPictureBullet(Node&, DocumentBase& destination) override {
        ++imported;
        return MakeRef<Drawing::Shape>(&destination);
    }
    int32_t marked = 0;
    int32_t imported = 0;
};

class TestContext : public IListImportContext {
public:
    TestContext(Document& src, Document& dst, bool keepSourceNumbering)
        : src_(src), dst_(dst), keepSourceNumbering_(keepSourceNumbering) {}
    DocumentBase* SrcDoc() const override { return &src_; }
    DocumentBase* DstDoc() const override { return &dst_; }
    std::optional<int32_t> GetImported(IdMap map, int32_t srcId) const override {
        auto it = maps_.find({map, srcId});
        return it == maps_.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    void SetImported(IdMap map, int32_t srcId, int32_t dstId) override { maps_[{map, srcId}] = dstId; }
    bool HasImportedValue(IdMap map, int32_t dstId) const override {
        for (const auto& [key, value] : maps_)
            if (key.first == map && value == dstId)
                return true;
        return false;
    }
    bool CanReuseListDefId(int32_t id) const override { return !keepSourceNumbering_ && id != nonReusable_; }
    void SetNonReusableListDefId(int32_t id) override { nonReusable_ = id; }
    bool IsImported(const Style*) const override { return false; }
    Style* ImportStyle(Style*) override { return nullptr; }
    int32_t CopyStyle(Style*) override { return 0x2FFF; }

private:
    Document& src_;
    Document& dst_;
    bool keepSourceNumbering_;
    int32_t nonReusable_ = -1;
    std::map<std::pair<IdMap, int32_t>, int32_t> maps_;
};

TEST(ListImportTest, OneContextImportsEachListOnceAndSharesDefinitions) {
    auto src = MakeRef<Document>();
    auto dst = MakeRef<Document>();
    List* a = src->Lists()->Add(ListTemplate::NumberDefault);
    List* b = src->Lists()->AddList(a->ListDef());
    TestContext context(*src, *dst, true);
    int32_t first = dst->Lists()->ImportList(context, a->ListId());
    EXPECT_EQ(dst->Lists()->ImportList(context, a->ListId()), first);
    int32_t second = dst->Lists()->ImportList(context, b->ListId());
    EXPECT_NE(second, first);
    EXPECT_EQ(dst->Lists()->Count(), 2);
    EXPECT_EQ(dst->Lists()->ListDefCount(), 1);
    EXPECT_TRUE(dst->Lists()->GetListByListId(first)->HasSameTemplate(dst->Lists()->GetListByListId(second)));
    EXPECT_EQ(dst->Lists()->ImportList(context, 99), 0);
}

TEST(ListImportTest, EqualListsAreReusedUnlessTheSourceNumberingIsKept) {
    auto src = MakeRef<Document>();
    auto dst = MakeRef<Document>();
    List* source = src->Lists()->Add(ListTemplate::NumberDefault);
    List* existing = dst->Lists()->Add(ListTemplate::NumberDefault);
    ASSERT_EQ(existing->ListDefId(), source->ListDefId());

    TestContext reuse(*src, *dst, false);
    EXPECT_EQ(dst->Lists()->ImportList(reuse, source->ListId()), existing->ListId());
    EXPECT_EQ(dst->Lists()->Count(), 1);

    TestContext keep(*src, *dst, true);
    int32_t imported = dst->Lists()->ImportList(keep, source->ListId());
    EXPECT_NE(imported, existing->ListId());
    EXPECT_NE(dst->Lists()->GetListByListId(imported)->ListDefId(), existing->ListDefId());
    EXPECT_EQ(dst->Lists()->ListDefCount(), 2);
}

TEST(ListImportTest, PictureBulletsAreImportedOncePerContext) {
    FakeBulletFactory factory;
    auto src = MakeRef<Document>();
    auto dst = MakeRef<Document>();
    List* first = src->Lists()->Add(ListTemplate::BulletDefault);
    first->ListLevels()->Item(0)->CreatePictureBullet();
    List* second = src->Lists()->Add(ListTemplate::BulletDefault);
    second->ListLevels()->Item(0)->SetPictureBulletId(0);
    ASSERT_TRUE(second->ListLevels()->Item(0)->HasPictureBullet());

    TestContext context(*src, *dst, true);
    int32_t a = dst->Lists()->ImportList(context, first->ListId());
    int32_t b = dst->Lists()->ImportList(context, second->ListId());
    EXPECT_EQ(factory.imported, 1);
    EXPECT_EQ(dst->Lists()->PictureBulletCount(), 1);
    EXPECT_TRUE(dst->Lists()->GetListByListId(a)->ListLevels()->Item(0)->HasPictureBullet());
    EXPECT_EQ(dst->Lists()->GetListByListId(b)->ListLevels()->Item(0)->PictureBulletId(), 0);
}

TEST(ListImportTest, PictureBulletsAreCreatedAndDeleted) {
    FakeBulletFactory factory;
    auto doc = MakeRef<Document>();
    ListLevel* level = doc->Lists()->Add(ListTemplate::NumberDefault)->ListLevels()->Item(0);
    level->DeletePictureBullet();
    EXPECT_EQ(level->NumberStyle(), NumberStyle::Arabic);
    level->CreatePictureBullet();
    EXPECT_TRUE(level->HasPictureBullet());
    EXPECT_EQ(level->NumberStyle(), NumberStyle::Bullet);
    EXPECT_EQ(factory.marked, 1);
    level->DeletePictureBullet();
    EXPECT_FALSE(level->HasPictureBullet());
    EXPECT_EQ(level->NumberFormat(), String(u"\xF0B7"));
    EXPECT_EQ(level->RunPr()->NameAscii(), String(u"Symbol"));
    EXPECT_EQ(doc->Lists()->PictureBulletCount(), 1);

    auto other = MakeRef<Document>();
    auto foreign = MakeRef<Drawing::Shape>(other.Get());
    EXPECT_THROW(doc->Lists()->AddPictureBullet(foreign.Get()), ArgumentException);
    EXPECT_THROW(doc->Lists()->AddPictureBullet(nullptr), ArgumentNullException);
}

TEST(ListImportTest, TheEditingImportContextCarriesTheListMaps) {
    auto src = MakeRef<Document>();
    auto dst = MakeRef<Document>();
    List* source = src->Lists()->Add(ListTemplate::NumberDefault);
    List* existing = dst->Lists()->Add(ListTemplate::NumberDefault);

    ImportContext context(src.Get(), dst.Get(), ImportFormatMode::UseDestinationStyles);
    ImportContextLists lists(context);
    EXPECT_EQ(dst->Lists()->ImportList(lists, source->ListId()), existing->ListId());
    EXPECT_EQ(context.ImportedListIds().at(source->ListId()), existing->ListId());

    ImportContext keeping(src.Get(), dst.Get(), ImportFormatMode::UseDestinationStyles);
    keeping.SetKeepSourceNumbering(true);
    ImportContextLists keptLists(keeping);
    EXPECT_NE(dst->Lists()->ImportList(keptLists, source->ListId()), existing->ListId());

    // Copying a list of another document imports it: never onto the same definition id.
    List* copy = dst->Lists()->AddCopy(source);
    EXPECT_EQ(copy->Document(), dst.Get());
    EXPECT_NE(copy->ListDefId(), source->ListDefId());
    EXPECT_TRUE(copy->Equals(source));
    EXPECT_EQ(copy->ListDef()->ListStyleIstd(), ListDef::kNoListIstd);
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
