// The read-only view of a paragraph's text frame, and the tests that decide from paragraph
// attributes whether a paragraph is a frame. Every value is the paragraph's resolved one
// (FetchParaAttr). The view borrows its source; the caller keeps the source alive.
#pragma once

#include "base/core/Object.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "model/formatting/HeightRule.h"

namespace Quiren::Tarnel {

class IParaAttrSource;

class FrameFormat : public Object {
public:
    // A null source raises ArgumentNullException naming "paragraph".
    static Ref<FrameFormat> Create(IParaAttrSource* paragraph);

    // Lengths in points.
    [[nodiscard]] Tarnel::HeightRule HeightRule() const;
    [[nodiscard]] double Height() const;
    [[nodiscard]] double HorizontalDistanceFromText() const;
    [[nodiscard]] double HorizontalPosition() const;
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const;
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const;
    [[nodiscard]] double VerticalDistanceFromText() const;
    [[nodiscard]] double VerticalPosition() const;
    [[nodiscard]] double Width() const;
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const;
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const;
    [[nodiscard]] bool IsFrame() const { return IsFloatingCore(*paragraph_); }

    // A horizontal placement of its own: a left position, an alignment other than None or
    // Left, or a position not measured from the column.
    [[nodiscard]] static bool HasHorizontalRule(const IParaAttrSource& source);
    // A top position, an alignment other than None or Inline, or a position measured from
    // something other than the margin or the page.
    [[nodiscard]] static bool HasVerticalRule(const IParaAttrSource& source);
    // A placement rule, a height or width, a wrap type or a drop cap makes a frame.
    [[nodiscard]] static bool IsFloatingCore(const IParaAttrSource& source);

private:
    explicit FrameFormat(IParaAttrSource* paragraph) noexcept : paragraph_(paragraph) {}

    IParaAttrSource* paragraph_;  // not owned
};

}  // namespace Quiren::Tarnel
