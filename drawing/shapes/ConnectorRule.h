// Which two shapes a connector joins and at which connection sites. Readers fill the references
// (VML identifiers with their leading '#'); after the read the shape identifiers are resolved from
// them, and writers use the identifiers.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class ConnectorRule final : public Object {
public:
    ConnectorRule() = default;
    // A rule of the binary format, which names the shapes by id.
    ConnectorRule(int32_t startShapeId, int32_t endShapeId, int32_t startConnectionSite,
                  int32_t endConnectionSite) noexcept
        : startShapeId_(startShapeId),
          endShapeId_(endShapeId),
          startConnectionSite_(startConnectionSite),
          endConnectionSite_(endConnectionSite) {}

    [[nodiscard]] const String& StartShapeRef() const noexcept { return startShapeRef_; }
    void SetStartShapeRef(String value) noexcept { startShapeRef_ = std::move(value); }
    [[nodiscard]] const String& EndShapeRef() const noexcept { return endShapeRef_; }
    void SetEndShapeRef(String value) noexcept { endShapeRef_ = std::move(value); }
    [[nodiscard]] int32_t StartShapeId() const noexcept { return startShapeId_; }
    void SetStartShapeId(int32_t value) noexcept { startShapeId_ = value; }
    [[nodiscard]] int32_t EndShapeId() const noexcept { return endShapeId_; }
    void SetEndShapeId(int32_t value) noexcept { endShapeId_ = value; }
    [[nodiscard]] int32_t StartConnectionSite() const noexcept { return startConnectionSite_; }
    void SetStartConnectionSite(int32_t value) noexcept { startConnectionSite_ = value; }
    [[nodiscard]] int32_t EndConnectionSite() const noexcept { return endConnectionSite_; }
    void SetEndConnectionSite(int32_t value) noexcept { endConnectionSite_ = value; }

private:
    String startShapeRef_ = String(u"");
    String endShapeRef_ = String(u"");
    int32_t startShapeId_ = 0;
    int32_t endShapeId_ = 0;
    int32_t startConnectionSite_ = 0;
    int32_t endConnectionSite_ = 0;
};

}  // namespace Quiren::Tarnel::Drawing
