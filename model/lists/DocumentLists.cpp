// The list members of the document root and the picture-bullet factory seam, defined here because
// the list model sits above the node tree.
#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/lists/IPictureBulletFactory.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLabelUpdater.h"
#include "model/nodes/DocumentBase.h"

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
