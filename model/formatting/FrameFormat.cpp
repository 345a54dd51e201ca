#include "model/formatting/FrameFormat.h"

#include "base/core/Exceptions.h"
#include "drawing/placement/WrapType.h"
#include "model/formatting/DropCapPosition.h"
#include "model/formatting/Height.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/ParaPr.h"

namespace Quiren::Tarnel {

namespace {

int32_t IntOf(const IParaAttrSource& source, int32_t key) {
    return source.FetchParaAttr(key).AsInt32();
}

template <typename E>
E EnumOf(const IParaAttrSource& source, int32_t key) {
    return source.FetchParaAttr(key).AsEnum<E>();
}

Ref<Tarnel::Height> HeightOf(const IParaAttrSource& source) {
    return source.FetchParaAttr(ParaPr::kFrameHeight).Cast<Tarnel::Height>();
}

double Points(int32_t twips) {
    return twips / 20.0;
}

}  // namespace

Ref<FrameFormat> FrameFormat::Create(IParaAttrSource* paragraph) {
    if (!paragraph)
        throw ArgumentNullException(u"paragraph");
    return Ref<FrameFormat>(new FrameFormat(paragraph));
}

Tarnel::HeightRule FrameFormat::HeightRule() const {
    return HeightOf(*paragraph_)->Rule();
}
double FrameFormat::Height() const {
    return Points(HeightOf(*paragraph_)->Value());
}
double FrameFormat::HorizontalDistanceFromText() const {
    return Points(IntOf(*paragraph_, ParaPr::kFrameHorizontalDistanceFromText));
}
double FrameFormat::HorizontalPosition() const {
    return Points(IntOf(*paragraph_, ParaPr::kFrameLeft));
}
Drawing::RelativeHorizontalPosition FrameFormat::RelativeHorizontalPosition() const {
    return EnumOf<Drawing::RelativeHorizontalPosition>(*paragraph_, ParaPr::kFrameRelativeHorizontalPosition);
}
Drawing::RelativeVerticalPosition FrameFormat::RelativeVerticalPosition() const {
    return EnumOf<Drawing::RelativeVerticalPosition>(*paragraph_, ParaPr::kFrameRelativeVerticalPosition);
}
double FrameFormat::VerticalDistanceFromText() const {
    return Points(IntOf(*paragraph_, ParaPr::kFrameVerticalDistanceFromText));
}
double FrameFormat::VerticalPosition() const {
    return Points(IntOf(*paragraph_, ParaPr::kFrameTop));
}
double FrameFormat::Width() const {
    return Points(IntOf(*paragraph_, ParaPr::kFrameWidth));
}
Drawing::VerticalAlignment FrameFormat::VerticalAlignment() const {
    return EnumOf<Drawing::VerticalAlignment>(*paragraph_, ParaPr::kFrameVerticalAlignment);
}
Drawing::HorizontalAlignment FrameFormat::HorizontalAlignment() const {
    return EnumOf<Drawing::HorizontalAlignment>(*paragraph_, ParaPr::kFrameHorizontalAlignment);
}

bool FrameFormat::HasHorizontalRule(const IParaAttrSource& source) {
    if (IntOf(source, ParaPr::kFrameLeft) > 0)
        return true;
    const auto alignment = EnumOf<Drawing::HorizontalAlignment>(source, ParaPr::kFrameHorizontalAlignment);
    if (alignment != Drawing::HorizontalAlignment::None && alignment != Drawing::HorizontalAlignment::Left)
        return true;
    return EnumOf<Drawing::RelativeHorizontalPosition>(source, ParaPr::kFrameRelativeHorizontalPosition) !=
           Drawing::RelativeHorizontalPosition::Column;
}

bool FrameFormat::HasVerticalRule(const IParaAttrSource& source) {
    if (IntOf(source, ParaPr::kFrameTop) > 0)
        return true;
    const auto alignment = EnumOf<Drawing::VerticalAlignment>(source, ParaPr::kFrameVerticalAlignment);
    if (alignment != Drawing::VerticalAlignment::None && alignment != Drawing::VerticalAlignment::Inline)
        return true;
    const auto relative =
        EnumOf<Drawing::RelativeVerticalPosition>(source, ParaPr::kFrameRelativeVerticalPosition);
    return relative != Drawing::RelativeVerticalPosition::Margin &&
           relative != Drawing::RelativeVerticalPosition::Page;
}

bool FrameFormat::IsFloatingCore(const IParaAttrSource& source) {
    if (HasHorizontalRule(source) || HasVerticalRule(source))
        return true;
    if (HeightOf(source)->Value() > 0 || IntOf(source, ParaPr::kFrameWidth) > 0)
        return true;
    return EnumOf<Drawing::WrapType>(source, ParaPr::kFrameWrapType) != Drawing::WrapType::Inline ||
           EnumOf<DropCapPosition>(source, ParaPr::kDropCapPosition) != DropCapPosition::None;
}

}  // namespace Quiren::Tarnel
