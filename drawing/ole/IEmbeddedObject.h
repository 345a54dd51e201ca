// The data of an object embedded in a shape (an OLE storage, an embedded package part or an ActiveX
// control) behind one interface, so that readers, writers and the shape's OLE view need not know
// which form they hold.
//
// FIXME: only the object's identity is here; the storage and package forms, saving for the user
// and the control classes come with the OLE layer.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class IEmbeddedObject : public Object {
public:
    // The ActiveX control name of the object, or null.
    [[nodiscard]] virtual String GetName() const = 0;
    // A number naming the object within its document; writers name its storage or part after it.
    [[nodiscard]] virtual int32_t Id() const = 0;
    virtual void SetId(int32_t value) = 0;
    // The object holds no data.
    [[nodiscard]] virtual bool IsEmpty() const = 0;
};

}  // namespace Quiren::Tarnel::Drawing
