// The run attribute source as the border and shading values it holds reach it: an inherited
// border or shading stored under a run key reads what the source inherits. The adapter must live
// as long as the attributes it serves, so its owner is the attributes' owner (a cached facade, or
// a paragraph for its mark), never a facade made anew on each read.
#pragma once

#include <cstdint>
#include <span>

#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"

namespace Quiren::Tarnel {

class RunAttrSourceAdapter final : public IBorderAttrSource, public IShadingAttrSource {
public:
    // `source` is not owned and not null.
    explicit RunAttrSourceAdapter(IRunAttrSource* source) noexcept : source_(source) {}
    RunAttrSourceAdapter(const RunAttrSourceAdapter&) = delete;
    RunAttrSourceAdapter& operator=(const RunAttrSourceAdapter&) = delete;

    // IBorderAttrSource: a run has a single border, so no border types.
    AttrValue GetDirectBorderAttr(int32_t key) const override { return source_->GetDirectRunAttr(key); }
    AttrValue FetchInheritedBorderAttr(int32_t key) const override {
        return source_->FetchInheritedRunAttr(key);
    }
    void SetBorderAttr(int32_t key, AttrValue value) override { source_->SetRunAttr(key, std::move(value)); }
    std::span<const BorderTypeKey> PossibleBorderKeys() const override { return {}; }
    // IShadingAttrSource:
    AttrValue FetchInheritedShadingAttr(int32_t key) const override {
        return source_->FetchInheritedRunAttr(key);
    }

private:
    IRunAttrSource* source_;  // not owned: the adapter's owner keeps it
};

}  // namespace Quiren::Tarnel
