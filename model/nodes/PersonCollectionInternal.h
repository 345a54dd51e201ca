// The people of a document (the comment authors with their identity provider), in file order.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

// One person. IdentityProvider: 0 none, 1 Active Directory, 2 Windows Live (file tokens "None",
// "AD", "Windows Live").
class PersonInternal : public Object {
public:
    String Author;
    int32_t IdentityProvider = 0;
    String UserId;

    [[nodiscard]] Ref<PersonInternal> Clone() const {
        auto copy = MakeRef<PersonInternal>();
        copy->Author = Author;
        copy->IdentityProvider = IdentityProvider;
        copy->UserId = UserId;
        return copy;
    }
};

// Owned by its document (see OwnedObject).
class PersonCollectionInternal : public OwnedObject {
public:
    explicit PersonCollectionInternal(const Object* owner) noexcept : OwnedObject(owner) {}

    void Add(Ref<PersonInternal> person) { persons_.push_back(std::move(person)); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(persons_.size()); }
    [[nodiscard]] auto begin() const noexcept { return persons_.begin(); }
    [[nodiscard]] auto end() const noexcept { return persons_.end(); }

    // A copy owned by `newOwner`, holding a clone of every person in order.
    [[nodiscard]] PersonCollectionInternal* Clone(const Object* newOwner) const {
        auto* copy = new PersonCollectionInternal(newOwner);
        for (const Ref<PersonInternal>& person : persons_)
            copy->Add(person->Clone());
        return copy;
    }

private:
    std::vector<Ref<PersonInternal>> persons_;
};

}  // namespace Quiren::Tarnel
