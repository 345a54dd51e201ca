// The markers paired by an annotation id (comment, editable-range and move-range markers) and the
// comments themselves.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {

class INodeWithAnnotationId {
public:
    virtual ~INodeWithAnnotationId() = default;
    [[nodiscard]] virtual int32_t IdInternal() const noexcept = 0;
    virtual void SetIdInternal(int32_t value) noexcept = 0;
    [[nodiscard]] virtual int32_t ParentIdInternal() const noexcept = 0;
    virtual void SetParentIdInternal(int32_t value) noexcept = 0;
};

// The markers' form: the id is their Id; they have no parent id (-1, writes ignored).
class AnnotationIdMarker : public INodeWithAnnotationId {
public:
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    void SetId(int32_t value) noexcept { id_ = value; }
    // INodeWithAnnotationId:
    [[nodiscard]] int32_t IdInternal() const noexcept override { return id_; }
    void SetIdInternal(int32_t value) noexcept override { id_ = value; }
    [[nodiscard]] int32_t ParentIdInternal() const noexcept override { return -1; }
    void SetParentIdInternal(int32_t) noexcept override {}

protected:
    explicit AnnotationIdMarker(int32_t id) noexcept : id_(id) {}

private:
    int32_t id_;
};

}  // namespace Quiren::Tarnel
