// The list members of the document root and the picture-bullet factory seam, defined here because
// the list model sits above the node tree.
#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabelUpdater.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel {

Lists::ListCollection* DocumentBase::Lists() const noexcept {
    return static_cast<Lists::ListCollection*>(lists_.Get());
}

OwnedObject* DocumentBase::NewLists() {
    return new Tarnel::Lists::ListCollection(this, this);
}

void Document::UpdateListLabels() {
    Lists::ListLabelUpdater::UpdateListLabels(*this);
}

OwnedObject* DocumentBase::CloneLists(DocumentBase* copy, INodeCloningListener* cloningListener) const {
    return Lists()->Clone(copy, copy, cloningListener);
}

}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

namespace {

// Until the shape model registers itself: no placeholder bullets, marking does nothing.
class NoPictureBulletFactory final : public IPictureBulletFactory {
public:
    Ref<Node> CreatePlaceholderPictureBullet(DocumentBase*) override {
        throw NotSupportedException(u"Picture bullets are not supported yet.");
    }
    void MarkAsPictureBullet(Node*) override {}
    Ref<Node> ImportPictureBullet(Node&, DocumentBase&) override { return nullptr; }
};

IPictureBulletFactory*& RegisteredFactory() noexcept {
    static IPictureBulletFactory* factory = nullptr;
    return factory;
}

}  // namespace

void SetPictureBulletFactory(IPictureBulletFactory* factory) noexcept {
    RegisteredFactory() = factory;
}

IPictureBulletFactory& PictureBulletFactory() noexcept {
    static NoPictureBulletFactory none;
    IPictureBulletFactory* factory = RegisteredFactory();
    return factory ? *factory : none;
}

}  // namespace Quiren::Tarnel::Lists

namespace Quiren::Tarnel {

void DocumentBase::ReplaceListStyleIstd(StyleType type, int32_t oldIstd, int32_t newIstd) {
    Lists::ListCollection* lists = Lists();
    if (type == StyleType::List) {
        for (const Ref<Lists::ListDef>& definition : lists->ListDefs())
            if (definition->ListStyleIstd() == oldIstd)
                definition->SetListStyleIstd(newIstd == Style::kNil ? Lists::ListDef::kNoListIstd : newIstd);
        return;
    }
    if (type != StyleType::Paragraph)
        return;
    auto follow = [&](Lists::ListLevel* level) {
        if (level && level->ParaStyleIstd() == oldIstd)
            level->SetParaStyleIstd(newIstd);
    };
    for (const Ref<Lists::ListDef>& definition : lists->ListDefs())
        for (const Ref<Lists::ListLevel>& level : *definition->Levels())
            follow(level.Get());
    for (const Ref<Lists::List>& list : *lists)
        for (const Ref<Lists::ListLevelOverride>& o : *list->Overrides())
            follow(o->ListLevel());
}

}  // namespace Quiren::Tarnel
