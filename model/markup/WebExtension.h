// A web add-in a document carries: where it comes from, its settings and what document content it
// is bound to. Plain records that the package readers fill and the writers write.
#pragma once

#include <cstdint>
#include <utility>

#include "base/collections/List.h"
#include "base/core/Exceptions.h"
#include "base/core/FieldProperty.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/webextensions/TaskPaneDockState.h"
#include "model/webextensions/WebExtensionBindingType.h"
#include "model/webextensions/WebExtensionStoreType.h"

namespace Quiren::Tarnel::WebExtensions {

// The items of a web extension collection, in order of addition.
template <typename T>
class BaseWebExtensionCollection : public Object {
public:
    using Enumerator = typename Collections::List<Ref<T>>::Enumerator;

    BaseWebExtensionCollection() : items_(MakeRef<Collections::List<Ref<T>>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] Ref<T> Item(int32_t index) const { return items_->Item(index); }
    // A null item raises the argument-null error.
    void Add(const Ref<T>& item) {
        if (!item)
            throw ArgumentNullException(u"item");
        items_->Add(item);
    }
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    Ref<Collections::List<Ref<T>>> items_;
};

// Where an add-in comes from.
class WebExtensionReference final : public Object {
    QUIREN_FIELD_PROPERTY(String, Id, String())
    QUIREN_FIELD_PROPERTY(String, Version, String())
    QUIREN_FIELD_PROPERTY(String, Store, String())
    QUIREN_FIELD_PROPERTY(WebExtensionStoreType, StoreType, WebExtensionStoreType::SPCatalog)
};

class WebExtensionReferenceCollection final : public BaseWebExtensionCollection<WebExtensionReference> {};

// One named setting of an add-in.
class WebExtensionProperty final : public Object {
    QUIREN_FIELD_PROPERTY(String, Name, String())
    QUIREN_FIELD_PROPERTY(String, Value, String())
};

class WebExtensionPropertyCollection final : public BaseWebExtensionCollection<WebExtensionProperty> {};

// A region of the document an add-in is bound to.
class WebExtensionBinding final : public Object {
    QUIREN_FIELD_PROPERTY(String, Id, String())
    QUIREN_FIELD_PROPERTY(String, AppRef, String())
    QUIREN_FIELD_PROPERTY(WebExtensionBindingType, BindingType, WebExtensionBindingType::Matrix)
};

class WebExtensionBindingCollection final : public BaseWebExtensionCollection<WebExtensionBinding> {};

// FIXME: the snapshot picture joins once pictures have a model.
class WebExtension final : public Object {
    QUIREN_FIELD_PROPERTY(String, Id, String())
    QUIREN_FIELD_PROPERTY(bool, IsFrozen, false)

public:
    [[nodiscard]] WebExtensionReference* Reference() const noexcept { return reference_.Get(); }
    [[nodiscard]] WebExtensionReferenceCollection* AlternateReferences() const noexcept {
        return alternateReferences_.Get();
    }
    [[nodiscard]] WebExtensionPropertyCollection* Properties() const noexcept { return properties_.Get(); }
    [[nodiscard]] WebExtensionBindingCollection* Bindings() const noexcept { return bindings_.Get(); }

private:
    Ref<WebExtensionReference> reference_ = MakeRef<WebExtensionReference>();
    Ref<WebExtensionReferenceCollection> alternateReferences_ = MakeRef<WebExtensionReferenceCollection>();
    Ref<WebExtensionPropertyCollection> properties_ = MakeRef<WebExtensionPropertyCollection>();
    Ref<WebExtensionBindingCollection> bindings_ = MakeRef<WebExtensionBindingCollection>();
};

// A task pane of the window and the add-in shown in it.
class TaskPane final : public Object {
    QUIREN_FIELD_PROPERTY(TaskPaneDockState, DockState, TaskPaneDockState::Right)
    QUIREN_FIELD_PROPERTY(bool, IsVisible, false)
    QUIREN_FIELD_PROPERTY(bool, IsLocked, false)
    QUIREN_FIELD_PROPERTY(double, Width, 0)
    QUIREN_FIELD_PROPERTY(int32_t, Row, 0)

public:
    [[nodiscard]] WebExtensions::WebExtension* WebExtension() const noexcept { return webExtension_.Get(); }

private:
    Ref<WebExtensions::WebExtension> webExtension_ = MakeRef<WebExtensions::WebExtension>();
};

class TaskPaneCollection final : public BaseWebExtensionCollection<TaskPane> {};

}  // namespace Quiren::Tarnel::WebExtensions
